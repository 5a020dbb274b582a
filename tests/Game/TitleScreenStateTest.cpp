// The title menu: "start" and "quit" with a bar behind the chosen one, up
// and down to choose, B to confirm with the start sound and an 800 ms halt.
#include "Game/PlayState.h"
#include "Game/RatingState.h"
#include "Game/TitleScreenState.h"

#include "ToolKit/BGManager.h"
#include "ToolKit/SpriteManager.h"
#include "support/GameCopy.h"
#include "support/GameRun.h"
#include "support/RecordedState.h"
#include "support/RecordingState.h"
#include "support/RowName.h"
#include "support/TextOverlay.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The values title.selection takes for the two menu entries.
constexpr int Start = 0;
constexpr int Quit = 1;

// Only the title is pushed. The rating and play states are built but not pushed, and the
// B-on-start test expects these very objects to be the ones the title pushes.
class TitleScreenStateTest : public ::testing::Test {
protected:
    TitleScreenStateTest()
    {
        run.states.PushState(&title);
        journal.clear();
    }

    GameWithLongMenuSounds game;
    GameRun run { game.directory };
    Journal journal;
    Recorded<TitleScreenState> title { "Title", journal };
    Recorded<RatingState> rating { "Rating", journal };
    Recorded<PlayState> play { "Play", journal };
};

// The bar is a one-frame 128×21 sprite on sprite layer 0 at (100, 119), behind the "start" entry,
// which is the initial selection.
TEST_F(TitleScreenStateTest, InitShowsThePictureAndTheBarOnStart)
{
    ASSERT_NE(title.titlePicture, nullptr);
    ASSERT_NE(title.selectorPicture, nullptr);
    ASSERT_NE(title.selector, nullptr);
    EXPECT_EQ(run.Gfx()->bgManager->GetLayer(0)->surface, title.titlePicture);
    EXPECT_EQ(title.selector->surface, title.selectorPicture);
    EXPECT_EQ(title.selector->x, 100);
    EXPECT_EQ(title.selector->y, 119);
    EXPECT_EQ(title.selector->layer, 0);
    EXPECT_EQ(title.selector->numFrames, 1u);
    EXPECT_EQ(title.selector->frameRect.w, 128);
    EXPECT_EQ(title.selector->frameRect.h, 21);
    EXPECT_EQ(title.selection, Start);
    EXPECT_NE(title.bigFont, nullptr);
    EXPECT_NE(title.smallFont, nullptr);
    EXPECT_NE(title.changeSound, nullptr);
    EXPECT_NE(title.startSound, nullptr);
}

TEST_F(TitleScreenStateTest, CoveredItKeepsOnlyItsPictureOnLayerZero)
{
    // The pointer is kept because covering gives the sprite back to the pool, while the test still
    // needs to inspect it.
    Sprite* selector = title.selector;
    RecordingState cover("Cover", journal);
    run.states.PushState(&cover);
    EXPECT_EQ(run.Gfx()->bgManager->GetLayer(0)->surface, title.titlePicture);
    ASSERT_NE(title.titlePicture->surface, nullptr);
    // The bar's sprite went back to the pool and came out cleared.
    EXPECT_EQ(selector->surface, BlankSurface);
    // The bar's picture wrapper survives the cover, but its pixels are gone.
    EXPECT_EQ(title.selectorPicture->surface, nullptr);
}

TEST_F(TitleScreenStateTest, DrawsItsThreeTextsWhereTheLayoutPutsThem)
{
    // Each text with its point size, left x, and the top and bottom rows that bound its ink on the
    // screen.
    struct Text {
        const char* text;
        int pointSize;
        int x;
        int y;
        int bottom;
    };
    const Text texts[] = { { "Stepora", 32, 20, 40, 110 }, { "start", 12, 130, 120, 137 }, { "quit", 12, 139, 140, 160 } };
    std::vector<ColumnSpan> drawn;
    // Runs after the title's update, so it reads what that frame drew. For each text it takes the
    // columns of ink between its top and bottom rows.
    title.afterUpdate = [&](GfxModuleWrapper* gfx) {
        for (const Text& text : texts)
            drawn.push_back(OverlayColumns(gfx, text.y, text.bottom));
    };
    run.Frame();
    ASSERT_EQ(drawn.size(), std::size(texts));
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Text& text = texts[i];
        // The columns the font file would ink for the same text, size and x, to compare against
        // what was drawn.
        const ColumnSpan expected = ExpectedInkColumns("./Fonts/drvinyl.ttf", text.pointSize, text.text, text.x, 0);
        // A span starting at -1 means no ink, which would make the comparison meaningless.
        ASSERT_NE(expected.first, -1) << "the font draws no ink for " << text.text;
        EXPECT_EQ(drawn[i], expected) << text.text;
    }
}

// The selection changes on the pressing frame, but the bar's y moves between 119 and 139 only on
// the next frame.
TEST_F(TitleScreenStateTest, TheBarMovesOneFrameAfterTheSelection)
{
    run.SetButtons(Buttons::Down);
    run.Frame();
    EXPECT_EQ(title.selection, Quit);
    EXPECT_EQ(title.selector->y, 119);
    run.SetButtons(0);
    run.Frame();
    EXPECT_EQ(title.selector->y, 139);

    run.SetButtons(Buttons::Up);
    run.Frame();
    EXPECT_EQ(title.selection, Start);
    EXPECT_EQ(title.selector->y, 139);
    run.SetButtons(0);
    run.Frame();
    EXPECT_EQ(title.selector->y, 119);
}

struct StillCase {
    const char* name;
    int selection;
    Uint32 buttons;
};

std::ostream& operator<<(std::ostream& out, const StillCase& row) { return out << row.name; }

class TitleStaysSilent : public TitleScreenStateTest, public ::testing::WithParamInterface<StillCase> { };

// Presses that lead nowhere leave the selection unchanged, play no sound, cause no halt and keep
// the title on top. Up on the first entry and down on the last do not wrap, the diagonal up-left
// bit is not read as Up, and A is not read as B.
TEST_P(TitleStaysSilent, WhenThePressLeadsNowhere)
{
    title.selection = GetParam().selection;
    Mix_HaltChannel(-1);
    run.SetButtons(GetParam().buttons);
    run.Frame();
    EXPECT_EQ(title.selection, GetParam().selection);
    EXPECT_TRUE(SoundingChunks().empty());
    EXPECT_EQ(run.HaltCount(800), 0u);
    EXPECT_EQ(run.Top(), &title);
}

INSTANTIATE_TEST_SUITE_P(Presses, TitleStaysSilent,
    ::testing::Values(StillCase { "UpOnStart", Start, Buttons::Up },
        StillCase { "DownOnQuit", Quit, Buttons::Down },
        StillCase { "UpLeftIsNotUp", Quit, Buttons::UpLeft },
        StillCase { "AIsNotB", Start, Buttons::A }),
    RowName());

// A held direction moves the bar only on the frame it is first pressed, so four held frames give
// one move and one change sound.
TEST_F(TitleScreenStateTest, DownHeldMovesTheBarOnceWithOneSound)
{
    Mix_HaltChannel(-1);
    run.SetButtons(Buttons::Down);
    run.Frames(4);
    EXPECT_EQ(title.selection, Quit);
    EXPECT_EQ(SoundingCount(title.changeSound), 1);
}

// Ending on Quit with two sounds shows Up is handled before Down in the same frame: Up moves to
// Start, then Down moves back. Handling Down first would have done nothing on Quit and ended on
// Start with one sound.
TEST_F(TitleScreenStateTest, UpAndDownTogetherOnQuitGoToStartAndBackWithTwoSounds)
{
    title.selection = Quit;
    Mix_HaltChannel(-1);
    run.SetButtons(Buttons::Up | Buttons::Down);
    run.Frame();
    EXPECT_EQ(title.selection, Quit);
    EXPECT_EQ(SoundingCount(title.changeSound), 2);
}

// B on Start pauses the title, pushes the rating screen, pauses it, then pushes play on top, so
// the result screen is uncovered when the song ends. The built-in song's music, chart and
// background files are all passed on.
TEST_F(TitleScreenStateTest, BOnStartPushesTheResultScreenAndThenThePlayScreen)
{
    run.SetButtons(Buttons::B);
    run.Frame();
    EXPECT_EQ(journal, (Journal { "Title.Update", "Title.Pause", "Rating.Init", "Rating.Pause", "Play.Init" }));
    EXPECT_EQ(run.states.stack,
        (std::deque<GameStateModule::GameState*> { &title, &rating, &play }));
    EXPECT_EQ(run.HaltCount(800), 1u);
    EXPECT_EQ(play.playField.musicFile, "./Songs/Vem (Old Skool Mix)/vemtrack.ogg");
    EXPECT_EQ(play.playField.chartFile, "./Songs/Vem (Old Skool Mix)/vemtrack.dwi");
    EXPECT_EQ(play.playField.backgroundFile, "./Songs/Vem (Old Skool Mix)/vemtrack-bg.jpg");
    EXPECT_EQ(play.playField.difficulty, 1);
}

// Quit pops the only state, leaving an empty stack, and clears layer 0 to the blank surface, still
// after the 800 ms halt.
TEST_F(TitleScreenStateTest, BOnQuitPopsTheLastState)
{
    title.selection = Quit;
    run.SetButtons(Buttons::B);
    run.Frame();
    EXPECT_EQ(journal, (Journal { "Title.Update", "Title.Cleanup" }));
    EXPECT_TRUE(run.states.stack.empty());
    EXPECT_EQ(run.HaltCount(800), 1u);
    EXPECT_EQ(run.Gfx()->bgManager->GetLayer(0)->surface, BlankSurface);
}

// Down is read before B in the same update, so the selection moves to Quit and B then quits.
TEST_F(TitleScreenStateTest, DownAndBTogetherOnStartQuit)
{
    run.SetButtons(Buttons::Down | Buttons::B);
    run.Frame();
    EXPECT_EQ(journal, (Journal { "Title.Update", "Title.Cleanup" }));
    EXPECT_TRUE(run.states.stack.empty());
}

// B already held on uncovering plays the start sound and halts on each frame, but pushes nothing.
// After a release frame, a fresh press acts: a fourth halt, and play is on top.
TEST_F(TitleScreenStateTest, BHeldWhenUncoveredHaltsOnEveryFrameWithoutActing)
{
    run.CoverAndUncover(Buttons::B);
    ASSERT_EQ(run.Top(), &title);
    journal.clear();
    Mix_HaltChannel(-1);

    run.Frames(3);

    EXPECT_EQ(journal, Repeated("Title.Update", 3));
    EXPECT_EQ(run.HaltCount(800), 3u);
    EXPECT_EQ(SoundingCount(title.startSound), 3);

    run.SetButtons(0);
    run.Frame();
    EXPECT_EQ(run.HaltCount(800), 3u);
    run.SetButtons(Buttons::B);
    run.Frame();
    EXPECT_EQ(run.HaltCount(800), 4u);
    EXPECT_EQ(run.Top(), &play);
}

// Two rounds show the reset to Start happens on every resume, not only the first, with the bar's
// sprite and picture loaded again.
TEST_F(TitleScreenStateTest, EveryResumeChoosesStartAndTheBarFollowsNextFrame)
{
    for (int round = 0; round < 2; ++round) {
        title.selection = Quit;
        run.SetButtons(0);
        run.Frame();
        ASSERT_EQ(title.selector->y, 139);

        run.CoverAndUncover(0);

        EXPECT_EQ(title.selection, Start);
        ASSERT_NE(title.selector, nullptr);
        EXPECT_EQ(title.selector->y, 119);
        EXPECT_EQ(title.selector->surface, title.selectorPicture);
        EXPECT_EQ(run.Gfx()->bgManager->GetLayer(0)->surface, title.titlePicture);
        EXPECT_NE(title.selectorPicture->surface, nullptr);
    }
}

TEST(TitleScreenStateWithoutFreeSprites, WorksWithoutItsBar)
{
    GameRun run;
    // Takes sprites until the pool returns null, so the title finds no sprite for its bar.
    while (run.Gfx()->spriteManager->GetFreeSprite()) { }
    TitleScreenState title;
    PlayState play;
    RatingState rating;
    run.states.PushState(&title);
    // Without a bar, moving the selection and quitting still work.
    ASSERT_EQ(title.selector, nullptr);

    run.SetButtons(Buttons::Down);
    run.Frame();
    EXPECT_EQ(title.selection, Quit);
    run.SetButtons(Buttons::B);
    run.Frame();
    EXPECT_TRUE(run.states.stack.empty());
}

// With an empty directory the pictures are null, but a sprite is still taken for the bar, with a
// null surface.
TEST(TitleScreenStateWithoutItsFiles, HandsNullPicturesToItsLayerAndBar)
{
    EmptyGameDirectory nothing;
    GameRun run(nothing.path);
    TitleScreenState title;
    PlayState play;
    RatingState rating;
    run.states.PushState(&title);

    EXPECT_EQ(title.titlePicture, nullptr);
    EXPECT_EQ(run.Gfx()->bgManager->GetLayer(0)->surface, nullptr);
    ASSERT_NE(title.selector, nullptr);
    EXPECT_EQ(title.selector->surface, nullptr);
    run.SetButtons(Buttons::Down);
    // Two frames are needed because the bar follows the selection one frame late.
    run.Frames(2);
    EXPECT_EQ(title.selector->y, 139);
    run.SetButtons(Buttons::B);
    run.Frame();
    EXPECT_TRUE(run.states.stack.empty());
    EXPECT_EQ(run.HaltCount(800), 1u);
}

}
