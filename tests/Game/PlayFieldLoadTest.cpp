// Loading a song into the play field: the scroll speed, start position and
// sync buffer worked out from the chart's tempo and gap, the pictures, sprites
// and font it borrows from the pools, and giving all of it back on Unload so
// that the next Load starts afresh.
#include "support/PlayFieldRig.h"
#include "support/RowName.h"
#include "support/SoundFixtures.h"
#include "support/SurfacePixels.h"

#include "ToolKit/MusicManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>

namespace {

struct WorkedValues {
    const char* name;
    const char* bpm;
    unsigned gap;
    std::int32_t scrollSpeed;
    const char* speedLine;
    const char* distanceLine;
    std::int32_t start;
    std::int32_t firstEntry;
    // Every entry k is start + entryStep x (k + 1); 0 where the tempo's
    // distance per interval is not a whole number of raw units.
    std::int32_t entryStep;
    // Where the chart's first step stands at the start, in whole pixels.
    int firstStepBelowRow;
};

void PrintTo(const WorkedValues& row, std::ostream* out) { *out << row.name; }

class PlayFieldWorkedValues : public testing::TestWithParam<WorkedValues> {
protected:
    PlayFieldRig rig;
};

TEST_P(PlayFieldWorkedValues, SpeedStartAndSyncBufferFollowTheTempoAndGap)
{
    const WorkedValues& row = GetParam();

    // A single left arrow, whose distance below the row at the start is checked last.
    rig.Load(ChartText(row.bpm, row.gap, "4"));

    EXPECT_EQ(rig.field.scrollSpeed.raw, row.scrollSpeed);
    EXPECT_EQ(rig.field.songPosition.raw, row.start);
    // Ninety entries, one per 2000-ms interval. The size is asserted first so that the loop below
    // stays in range.
    ASSERT_EQ(rig.field.syncBuffer.size(), 90u);
    EXPECT_EQ(rig.field.syncBuffer[0].raw, row.firstEntry);
    // Entries are checked one by one only where the step is whole. At 95 BPM, 101.333 pixels are
    // 25941.33 raw, so only the first entry, 25941, is compared.
    if (row.entryStep != 0) {
        for (std::int32_t k = 0; k < 90; ++k)
            EXPECT_EQ(rig.field.syncBuffer[k].raw, row.start + row.entryStep * (k + 1)) << "entry " << k;
    }
    // Load starts reading the sync buffer from its first entry with no time spent in it.
    EXPECT_EQ(rig.field.syncIndex, 0u);
    EXPECT_EQ(rig.field.syncElapsed, 0u);
    EXPECT_EQ(rig.DistanceOf(0), row.firstStepBelowRow);
}

TEST_P(PlayFieldWorkedValues, LogsTheSpeedTheBufferSizeAndTheDistancePerInterval)
{
    const WorkedValues& row = GetParam();

    rig.Load(ChartText(row.bpm, row.gap, "4"));

    const auto lines = rig.log.Lines();
    // Counts exact matches, so each line must be logged once and not twice.
    const auto logged = [&lines](const std::string& line) {
        return std::count(lines.begin(), lines.end(), line);
    };
    EXPECT_EQ(logged(std::string("Scroll Speed in Ms: ") + row.speedLine), 1);
    EXPECT_EQ(logged("Size of the Sync Buffer: 90"), 1);
    EXPECT_EQ(logged(std::string("DistancePerInterval: ") + row.distanceLine + " every 2000 ms"), 1);
}

// With a gap, the start is minus the speed times the gap: 500 ms × 16 = −8000 raw. A gap of
// 200000000 ms would give −3200000000, beyond a 32-bit int, so the start stays at INT_MIN and the
// first step stands 2^31 / 256 = 8388608 pixels below the row.
INSTANTIATE_TEST_SUITE_P(Tempos, PlayFieldWorkedValues,
    testing::Values(
        WorkedValues { "At120Bpm", "120", 0, 16, "0.0625", "128", 0, 32768, 32768, 0 },
        WorkedValues { "At150Bpm", "150", 0, 20, "0.078125", "160", 0, 40960, 40960, 0 },
        // 12.97 raw units per millisecond, cut to 12.
        WorkedValues { "At95BpmTheSpeedIsTruncated", "95", 0, 12, "0.046875", "101.333", 0, 25941, 0, 0 },
        // The first step starts 31.25 pixels below the row, 32 whole pixels by
        // the arithmetic shift.
        WorkedValues { "At120BpmWithAGapOf500", "120", 500, 16, "0.0625", "128", -8000, 24768, 32768, 32 },
        WorkedValues { "AGapTooLargeSaturatesTheStart", "120", 200000000, 16, "0.0625", "128", INT_MIN,
            INT_MIN + 32768, 32768, 8388608 }),
    RowName());

// Load takes 31 pictures, 20 sprites and 1 font. Unload must hand every one back, drop the music
// so that MusicFinished is set, blank layers 0 and 4, and empty the field's lists.
TEST(PlayFieldLoading, BorrowsThePicturesSpritesFontAndMusicAndGivesThemAllBack)
{
    PlayFieldRig rig;
    // Free counts before Load, compared both after Load and after Unload.
    const std::size_t freePictures = rig.gfx.surfaceManager->FreeCount();
    const std::size_t freeSprites = rig.FreeSprites();
    const std::size_t freeFonts = rig.gfx.fontManager->FreeCount();

    rig.Load(ChartText("120", 0, "4268"), SoundFixtures::LongTone());

    EXPECT_EQ(rig.gfx.surfaceManager->FreeCount(), freePictures - 31);
    EXPECT_EQ(rig.FreeSprites(), freeSprites - 20);
    EXPECT_EQ(rig.gfx.fontManager->FreeCount(), freeFonts - 1);
    EXPECT_NE(rig.field.font, nullptr);
    EXPECT_NE(rig.sound.musicManager->music, nullptr);
    EXPECT_FALSE(MusicFinished.load());

    // One frame with nothing pressed brings the four arrows into view, so their sprites are
    // borrowed and must be returned as well.
    rig.Frame(0, 33);
    rig.Unload();

    EXPECT_EQ(rig.gfx.surfaceManager->FreeCount(), freePictures);
    EXPECT_EQ(rig.FreeSprites(), freeSprites);
    EXPECT_EQ(rig.gfx.fontManager->FreeCount(), freeFonts);
    EXPECT_EQ(rig.sound.musicManager->music, nullptr);
    EXPECT_TRUE(MusicFinished.load());
    EXPECT_EQ(rig.gfx.bgManager->GetLayer(0)->surface, BlankSurface);
    EXPECT_EQ(rig.gfx.bgManager->GetLayer(4)->surface, BlankSurface);
    EXPECT_TRUE(rig.field.surfaces.empty());
    EXPECT_TRUE(rig.field.sprites.empty());
    EXPECT_TRUE(rig.field.notes.empty());
}

// Slots 0 to 30 hold 31 distinct pictures and slots 31 to 39 stay null. Unload logs "Wrapper is
// NULL" once for each of those nine.
TEST(PlayFieldLoading, FillsThirtyOneImageSlotsAndLeavesTheLastNineNull)
{
    PlayFieldRig rig;

    rig.Load(ChartText("120", 0, "4"));

    ASSERT_EQ(rig.field.surfaces.size(), 40u);
    std::set<SurfaceWrapper*> distinct;
    for (unsigned slot = 0; slot <= 30; ++slot) {
        EXPECT_NE(rig.Slot(slot), nullptr) << "slot " << slot;
        distinct.insert(rig.Slot(slot));
    }
    EXPECT_EQ(distinct.size(), 31u);
    for (unsigned slot = 31; slot < 40; ++slot)
        EXPECT_EQ(rig.Slot(slot), nullptr) << "slot " << slot;

    // Clearing the log first leaves only Unload's lines to count.
    rig.log.Clear();
    rig.Unload();

    const auto lines = rig.log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Wrapper is NULL"), 9);
}

// Slot 0 is the song background, zoomed to 320×240 to within a pixel. Slot 21 goes on the
// foreground layer 4.
TEST(PlayFieldLoading, ShowsTheSongBackgroundZoomedOnLayerZeroAndTheForegroundOnLayerFour)
{
    PlayFieldRig rig;

    rig.Load(ChartText("120", 0, "4"));

    ASSERT_EQ(rig.field.songLayer, rig.gfx.bgManager->GetLayer(0));
    ASSERT_EQ(rig.field.foregroundLayer, rig.gfx.bgManager->GetLayer(4));
    EXPECT_EQ(rig.field.songLayer->surface, rig.Slot(0));
    EXPECT_EQ(rig.field.foregroundLayer->surface, rig.Slot(21));
    const SDL_Surface* background = rig.Slot(0)->surface;
    ASSERT_NE(background, nullptr);
    EXPECT_NEAR(background->w, 320, 1);
    EXPECT_NEAR(background->h, 240, 1);
}

// The expected picture slot, position, layer, frame size and frame count for the sprite at index
// in the field's sprite list.
struct FixedSprite {
    unsigned index;
    unsigned slot;
    int x;
    int y;
    int layer;
    int width;
    int height;
    Uint32 numFrames;
};

// Sprites 0 to 3 are the four target arrows, 35 pixels apart at y 35, each a strip of four 31×32
// frames. Sprites 4 and 5 are 320×28 bars on layers 2 and 3, and sprite 6 is the grade sprite
// showing slot 30. All of them start on frame 0 and do not loop.
TEST(PlayFieldLoading, SetsUpTheTargetArrowsHealthBarsAndGradeSprite)
{
    const FixedSprite table[] = {
        { 0, 1, 90, 35, 0, 31, 32, 4 },
        { 1, 2, 125, 35, 0, 31, 32, 4 },
        { 2, 3, 160, 35, 0, 31, 32, 4 },
        { 3, 4, 195, 35, 0, 31, 32, 4 },
        { 4, 23, 0, 0, 2, 320, 28, 1 },
        { 5, 22, 160, 0, 3, 320, 28, 1 },
        { 6, 30, 18, 198, 4, 84, 12, 1 },
    };
    PlayFieldRig rig;

    rig.Load(ChartText("120", 0, "4"));

    ASSERT_EQ(rig.field.sprites.size(), 20u);
    for (const FixedSprite& expected : table) {
        SCOPED_TRACE("sprite " + std::to_string(expected.index));
        const Sprite* sprite = rig.field.sprites[expected.index];
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->surface, rig.Slot(expected.slot));
        EXPECT_EQ(sprite->x, expected.x);
        EXPECT_EQ(sprite->y, expected.y);
        EXPECT_EQ(sprite->layer, expected.layer);
        EXPECT_EQ(sprite->frameRect.w, expected.width);
        EXPECT_EQ(sprite->frameRect.h, expected.height);
        EXPECT_EQ(sprite->numFrames, expected.numFrames);
        EXPECT_EQ(sprite->frame, 0u);
        EXPECT_EQ(sprite->frameDelay, 1u);
        EXPECT_EQ(sprite->delayCounter, 1u);
        EXPECT_FALSE(sprite->loop);
        EXPECT_FALSE(sprite->finished);
    }
    // The other thirteen sprites are taken at Load but left blank on layer 0.
    for (unsigned index = 7; index < 20; ++index) {
        const Sprite* spare = rig.field.sprites[index];
        ASSERT_NE(spare, nullptr);
        EXPECT_EQ(spare->surface, BlankSurface) << "sprite " << index;
        EXPECT_EQ(spare->layer, 0) << "sprite " << index;
    }
}

// The score, health, multiplier and counters of a failed song are still readable after Unload. The
// second Load must reset every one of them and borrow exactly as many pictures and sprites as the
// first.
TEST(PlayFieldLoading, ResultsStayAfterUnloadAndTheNextLoadResetsThem)
{
    PlayFieldRig rig;
    const std::string chart = ChartText("120", 0, "46");
    rig.Load(chart, SoundFixtures::LongTone());
    // Taken after the first Load, so these are the free counts with one song's pictures and
    // sprites out.
    const std::size_t picturesTaken = rig.gfx.surfaceManager->FreeCount();
    const std::size_t spritesTaken = rig.FreeSprites();
    // A Boo at health 2 fails the song; the right arrow then retires unjudged.
    rig.field.health = 2;
    rig.PlaceNote(0, 10);
    rig.Frame(Buttons::A);
    rig.PlaceNote(1, -25);
    rig.Frame();
    ASSERT_EQ(rig.field.multiplier, 0);

    rig.Unload();

    EXPECT_EQ(rig.field.score, 1u);
    EXPECT_EQ(rig.field.health, 0);
    EXPECT_EQ(rig.field.multiplier, 0);
    EXPECT_EQ(rig.field.booCount, 1u);
    EXPECT_EQ(rig.field.missingCount, 1u);

    // Reloading the same chart must also restart the music, which Mix_PlayingMusic reports.
    rig.Load(chart, SoundFixtures::LongTone());

    EXPECT_EQ(rig.field.score, 0u);
    EXPECT_EQ(rig.field.health, 150);
    EXPECT_EQ(rig.field.multiplier, 1);
    EXPECT_EQ(rig.field.combo, 0u);
    EXPECT_EQ(rig.field.maxCombo, 0u);
    EXPECT_EQ(rig.field.missingCount, 0u);
    EXPECT_EQ(rig.field.booCount, 0u);
    EXPECT_EQ(rig.field.goodCount, 0u);
    EXPECT_EQ(rig.field.greatCount, 0u);
    EXPECT_EQ(rig.field.perfectCount, 0u);
    EXPECT_EQ(rig.field.marvelousCount, 0u);
    EXPECT_EQ(rig.field.songPosition.raw, 0);
    EXPECT_EQ(rig.field.syncIndex, 0u);
    EXPECT_EQ(rig.field.syncElapsed, 0u);
    EXPECT_EQ(rig.BlackBar()->x, 160);
    EXPECT_EQ(rig.GradePicture(), rig.Slot(30));
    EXPECT_EQ(rig.field.notes.size(), 2u);
    EXPECT_EQ(rig.gfx.surfaceManager->FreeCount(), picturesTaken);
    EXPECT_EQ(rig.FreeSprites(), spritesTaken);
    EXPECT_NE(rig.sound.musicManager->music, nullptr);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

// Ten arrows in view take ten sprites beyond the field's own 20. Running two songs checks that
// Unload returns the arrows' sprites too, so the second song starts from the same pool.
TEST(PlayFieldLoading, LeavingWhileArrowsAreInViewGivesBackTheirSprites)
{
    PlayFieldRig rig;
    const std::size_t freeSprites = rig.FreeSprites();
    // Ten arrows 16 pixels apart, all in view at once.
    const std::string chart = ChartText("120", 0, "4286428642");

    for (int song = 0; song < 2; ++song) {
        SCOPED_TRACE("song " + std::to_string(song + 1));
        rig.Load(chart);
        rig.Frame(0, 33);
        // 20 sprites for the field's own use and one for each of the ten arrows in view.
        EXPECT_EQ(rig.FreeSprites(), freeSprites - 20 - 10);

        rig.Unload();

        EXPECT_EQ(rig.FreeSprites(), freeSprites);
    }
}

// Draws the layers and their sprites as the render pass does, onto the screen.
void DrawLayersAndSprites(GfxModuleWrapper& gfx, SDL_Surface* screen)
{
    gfx.spriteManager->RebuildLayerLists();
    // Layers are drawn in index order, each background at 0,0 and then that layer's sprites, so a
    // higher layer covers a lower one.
    for (unsigned layer = 0; layer < gfx.bgManager->layers.size(); ++layer) {
        const BGLayer* background = gfx.bgManager->layers[layer];
        DrawSurfaceWrapper(background->surface, screen, 0, 0, nullptr);
        for (Sprite* sprite : gfx.spriteManager->layerLists[layer]) {
            // Frames sit side by side in the picture, so frame n starts at n times the frame
            // width. For example, frame 3 of a 31-wide target arrow starts at x 93.
            sprite->frameRect.x = static_cast<Sint16>(sprite->frame * sprite->frameRect.w);
            DrawSurfaceWrapper(sprite->surface, screen, static_cast<Sint16>(sprite->x), static_cast<Sint16>(sprite->y),
                &sprite->frameRect);
        }
    }
}

// Whether the song's own files loaded, and what the result screen is told.
struct SongFilesCase {
    // chartExists picks between writing chartText and passing a path that does not exist;
    // musicExists likewise picks the long tone or a missing file. cleared is the value ClearedFlag
    // must give.
    const char* name;
    bool chartExists;
    const char* chartText;
    bool musicExists;
    Uint8 cleared;
};

void PrintTo(const SongFilesCase& row, std::ostream* out) { *out << row.name; }

class PlayFieldSongFiles : public testing::TestWithParam<SongFilesCase> { };

// One frame with nothing pressed leaves the song unfailed, so only the files decide the flag.
TEST_P(PlayFieldSongFiles, DecideWhetherAnUnfailedSongCountsAsCleared)
{
    const SongFilesCase& row = GetParam();
    PlayFieldRig rig;
    rig.LoadFiles(row.chartExists ? rig.charts.Write(row.chartText) : rig.charts.MissingFile(),
        row.musicExists ? SoundFixtures::LongTone() : rig.charts.Directory() + "/missing.ogg");
    rig.Frame(0, 33);

    EXPECT_EQ(rig.field.multiplier, 1);
    EXPECT_EQ(rig.field.ClearedFlag(), row.cleared);
}

// A chart that loads but is empty, or has no steps at the difficulty played, still clears. In
// these rows a missing chart or missing music gives 0.
INSTANTIATE_TEST_SUITE_P(Songs, PlayFieldSongFiles,
    testing::Values(SongFilesCase { "ChartAndMusicLoaded", true, "#BPM:120;#SINGLE:BASIC:1:4;", true, 1 },
        SongFilesCase { "ChartWithoutStepsAtTheDifficulty", true, "#BPM:120;#SINGLE:MANIAC:8:4;", true, 1 },
        SongFilesCase { "EmptyChart", true, "", true, 1 },
        SongFilesCase { "ChartMissing", false, "", true, 0 },
        SongFilesCase { "MusicMissing", true, "#BPM:120;#SINGLE:BASIC:1:4;", false, 0 },
        SongFilesCase { "BothMissing", false, "", false, 0 }),
    RowName());

// Both files load, but health −1 fails the song in its first frame, so the flag is 0.
TEST(PlayFieldLoading, ASongFailedByItsHealthIsFailedWithAllItsFiles)
{
    PlayFieldRig rig;
    rig.Load(ChartText("120", 0, "4"), SoundFixtures::LongTone());
    rig.field.health = -1;
    rig.Frame(0, 33);
    EXPECT_EQ(rig.field.ClearedFlag(), 0);
}

// This rig has 128 sprites and no play-screen pictures or font. Every picture slot and the font
// stay null, and no pictures leave the pool.
TEST(PlayFieldLoading, MissingPicturesAndFontLeaveNullHandlesThatDrawNothing)
{
    PlayFieldRig rig(128, PlayScreenFiles::Nothing);
    const std::size_t freeSprites = rig.FreeSprites();

    rig.Load(ChartText("120", 0, "4"));

    EXPECT_EQ(rig.gfx.surfaceManager->FreeCount(), SurfacePoolSize);
    for (unsigned slot = 0; slot < 40; ++slot)
        EXPECT_EQ(rig.Slot(slot), nullptr) << "slot " << slot;
    EXPECT_EQ(rig.field.font, nullptr);
    EXPECT_EQ(rig.field.songLayer->surface, nullptr);
    EXPECT_EQ(rig.field.foregroundLayer->surface, nullptr);
    for (unsigned index = 0; index < 7; ++index)
        EXPECT_EQ(rig.field.sprites[index]->surface, nullptr) << "sprite " << index;

    // The arrow comes into view and is graded; nothing on screen changes.
    rig.PlaceNote(0, 0);
    rig.Frame(Buttons::A);
    EXPECT_EQ(rig.field.marvelousCount, 1u);
    ASSERT_NE(rig.field.notes[0].sprite, nullptr);
    EXPECT_EQ(rig.field.notes[0].sprite->surface, nullptr);
    // The stripes make any drawn pixel show up as a change.
    FillWithStripes(rig.session.screen);
    const auto before = AllPixels(rig.session.screen);
    DrawLayersAndSprites(rig.gfx, rig.session.screen);
    EXPECT_EQ(AllPixels(rig.session.screen), before);

    rig.Unload();
    EXPECT_EQ(rig.FreeSprites(), freeSprites);
    EXPECT_EQ(rig.gfx.surfaceManager->FreeCount(), SurfacePoolSize);
}

}
