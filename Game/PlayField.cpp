/*
 * Loads and unloads the play of one song. Load fills numbered picture slots and the fixed sprites,
 * takes the font, works out the scroll speed, the starting position and the sync table from the
 * chart header, reads the arrows of the chosen difficulty, resets the score and counts, then
 * starts the music. SetSongFiles and difficulty must be set before Load, because Load reads them.
 * Unload stops and frees the music, then gives back every picture, sprite, layer and font,
 * including the sprites still lent to arrows.
 */
#include "Game/PlayField.h"

#include "Game/DwiFile.h"
#include "Game/PlayFieldLayout.h"
#include "ToolKit/BGManager.h"
#include "ToolKit/FontManager.h"
#include "ToolKit/GfxModuleWrapper.h"
#include "ToolKit/InputModule.h"
#include "ToolKit/Log.h"
#include "ToolKit/MusicManager.h"
#include "ToolKit/SoundModuleWrapper.h"
#include "ToolKit/SpriteManager.h"
#include "ToolKit/SurfaceManager.h"

using namespace PlayFieldLayout;

namespace {

struct ImageFile {
    unsigned slot;
    const char* path;
};

// Loaded in this order, after the background and the foreground: the image
// pool hands out its cells first in, first out, so the order decides which
// cells the pictures occupy.
constexpr ImageFile gameplayImages[] = {
    { 1, "./Graphics/LeftArrowPress.png" },
    { 2, "./Graphics/DownArrowPress.png" },
    { 3, "./Graphics/UpArrowPress.png" },
    { 4, "./Graphics/RightArrowPress.png" },
    { 5, "./Graphics/LeftStep.png" },
    { 6, "./Graphics/DownStep.png" },
    { 7, "./Graphics/UpStep.png" },
    { 8, "./Graphics/RightStep.png" },
    { 9, "./Graphics/LeftHoldHead.png" },
    { 10, "./Graphics/LeftHoldBody.png" },
    { 11, "./Graphics/LeftHoldEnd.png" },
    { 12, "./Graphics/DownHoldHead.png" },
    { 13, "./Graphics/DownHoldBody.png" },
    { 14, "./Graphics/DownHoldEnd.png" },
    { 15, "./Graphics/UpHoldHead.png" },
    { 16, "./Graphics/UpHoldBody.png" },
    { 17, "./Graphics/UpHoldEnd.png" },
    { 18, "./Graphics/RightHoldHead.png" },
    { 19, "./Graphics/RightHoldBody.png" },
    { 20, "./Graphics/RightHoldEnd.png" },
    { 24, "./Graphics/Rating_Marvelous.png" },
    { 25, "./Graphics/Rating_Perfect.png" },
    { 26, "./Graphics/Rating_Great.png" },
    { 27, "./Graphics/Rating_Good.png" },
    { 28, "./Graphics/Rating_Boo.png" },
    { 29, "./Graphics/Rating_Missing.png" },
    { 30, "./Graphics/Rating_Blank.png" },
    { 22, "./Graphics/BlackHealthBar.png" },
    { 23, "./Graphics/ColouredHealthBar.png" },
};

struct SpriteSetup {
    unsigned slot;
    int x;
    int y;
    int layer;
    Uint16 width;
    Uint16 height;
    Uint32 numFrames;
};

// Sprites 0 to 6: the four target arrows, the two health bars and the grade.
// The black bar's x is set from the health.
constexpr SpriteSetup fixedSprites[] = {
    { 1, ColumnX[0], TargetRowY, 0, 31, 32, 4 },
    { 2, ColumnX[1], TargetRowY, 0, 31, 32, 4 },
    { 3, ColumnX[2], TargetRowY, 0, 31, 32, 4 },
    { 4, ColumnX[3], TargetRowY, 0, 31, 32, 4 },
    { ColouredBarSlot, 0, 0, 2, 320, 28, 1 },
    { BlackBarSlot, 0, 0, 3, 320, 28, 1 },
    { BlankGradeSlot, 18, 198, 4, 84, 12, 1 },
};

}

// Members are initialised in the order they are declared, and notes comes before firstLiveNote, so
// the iterator starts as the end of an empty list. syncBuffer starts as SyncBufferSize zero
// entries.
PlayField::PlayField()
    : songLayer(nullptr)
    , foregroundLayer(nullptr)
    , difficulty(0)
    , syncBuffer(SyncBufferSize)
    , syncElapsed(0)
    , syncIndex(0)
    , firstLiveNote(notes.end())
    , font(nullptr)
    , score(0)
    , health(0)
    , multiplier(0)
    , combo(0)
    , maxCombo(0)
    , missingCount(0)
    , booCount(0)
    , goodCount(0)
    , greatCount(0)
    , perfectCount(0)
    , marvelousCount(0)
    , songFilesLoaded(false)
{
}

PlayField::~PlayField() = default;

void PlayField::SetSongFiles(const std::string& music, const std::string& chart, const std::string& background)
{
    musicFile = music;
    chartFile = chart;
    backgroundFile = background;
}

void PlayField::Load(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    // Slots that no file loads into stay null. With 40 slots, slots 31 to 39 are never filled.
    surfaces.assign(ImageSlotCount, nullptr);
    font = gfx->fontManager->CreateFont("./Fonts/adlibn.ttf", 18);
    LoadPictures(gfx);

    sprites.assign(FixedSpriteCount, nullptr);
    for (Sprite*& sprite : sprites)
        sprite = gfx->spriteManager->GetFreeSprite();
    // Set before SetUpFixedSprites, which places the black bar at health + 10, so it starts at
    // 160.
    health = 150;
    SetUpFixedSprites();

    const bool headerRead = ComputeScrolling(chartFile);
    syncElapsed = 0;
    syncIndex = 0;
    notes.clear();
    // A difficulty code other than 1 to 3 matches only a chart with an empty name.
    const bool stepsRead = DwiFile::ParseSteps(notes, chartFile, difficulty) == 1;

    multiplier = 1;
    // Taken only after ParseSteps, because reserving room may move the list and invalidate any
    // earlier iterator.
    firstLiveNote = notes.begin();
    marvelousCount = 0;
    score = 0;
    combo = 0;
    maxCombo = 0;
    missingCount = 0;
    booCount = 0;
    goodCount = 0;
    greatCount = 0;
    perfectCount = 0;

    sound->musicManager->LoadMusic(musicFile);
    // The music is checked after LoadMusic. A song with any of the three missing counts as Failed
    // in ClearedFlag.
    songFilesLoaded = headerRead && stepsRead && sound->musicManager->music;
    sound->musicManager->Play(1);
    // Loading took time that is not song time: the clock starts with the music.
    timer.Lap();
}

void PlayField::LoadPictures(GfxModuleWrapper* gfx)
{
    SurfaceManager* pictures = gfx->surfaceManager;
    surfaces[BackgroundSlot] = pictures->CreateSurface(backgroundFile);
    surfaces[ForegroundSlot] = pictures->CreateSurface("./Backgrounds/InGameForeground.png");

    songLayer = gfx->bgManager->GetLayer(0);
    gfx->bgManager->ClearLayer(songLayer);
    if (songLayer) {
        songLayer->surface = surfaces[BackgroundSlot];
        songLayer->ScaleTo(320, 240);
    }
    foregroundLayer = gfx->bgManager->GetLayer(4);
    gfx->bgManager->ClearLayer(foregroundLayer);
    if (foregroundLayer)
        foregroundLayer->surface = surfaces[ForegroundSlot];

    for (const ImageFile& image : gameplayImages)
        surfaces[image.slot] = pictures->CreateSurface(image.path);
}

void PlayField::SetUpFixedSprites()
{
    for (unsigned index = 0; index < std::size(fixedSprites); ++index) {
        Sprite* sprite = sprites[index];
        // An exhausted sprite pool leaves the sprite out: nothing to show it with.
        if (!sprite)
            continue;
        const SpriteSetup& setup = fixedSprites[index];
        sprite->surface = surfaces[setup.slot];
        sprite->x = index == BlackBarSprite ? health + 10 : setup.x;
        sprite->y = setup.y;
        sprite->layer = setup.layer;
        sprite->frameRect.w = setup.width;
        sprite->frameRect.h = setup.height;
        sprite->numFrames = setup.numFrames;
        sprite->frame = 0;
        sprite->frameDelay = 1;
        sprite->delayCounter = 1;
        sprite->loop = false;
        sprite->finished = false;
    }
}

bool PlayField::ComputeScrolling(const std::string& chart)
{
    DwiHeader header {};
    const bool headerRead = DwiFile::ParseHeader(&header, chart) == 1;

    // A beat is a quarter of a 128-pixel whole note, so 32 pixels. At 150 bpm (raw 38400), 150 ×
    // 32 / 60000 gives 0.08 px/ms. The fixed-point speed keeps only raw 20, which is 0.078125.
    const double pixelsPerMs = static_cast<double>(header.bpm) * (1.0 / 256.0) * 128.0 * 0.25 / 60.0 / 1000.0;
    scrollSpeed = FixedPoint::FromDouble(pixelsPerMs);
    ErrLog << "Scroll Speed in Ms: " << static_cast<double>(scrollSpeed.ToFloat()) << "\n";

    // The chart starts below the target row by the distance the gap covers. A gap of 1000 ms at
    // 0.078125 px/ms starts at -78.125 (raw -20000).
    songPosition = FixedPoint::FromDouble(0.0 - scrollSpeed.ToDouble() * static_cast<double>(header.gap));
    // Uses the unrounded speed, so the sync points undo the drift of the rounded scrollSpeed. At
    // 0.08 px/ms this is 160 pixels per interval.
    const double distancePerInterval = pixelsPerMs * 2000.0;
    ErrLog << "Size of the Sync Buffer: " << SyncBufferSize << "\n";
    ErrLog << "DistancePerInterval: " << distancePerInterval << " every " << SyncIntervalMs << " ms\n";

    // Entry k is where the chart should be after k + 1 intervals. With the numbers above, entry 0
    // is -78.125 + 160 = 81.875.
    for (unsigned k = 0; k < SyncBufferSize; ++k)
        syncBuffer[k] = songPosition + FixedPoint::FromDouble(distancePerInterval * (k + 1));
    return headerRead;
}

Uint8 PlayField::ClearedFlag() const
{
    // multiplier is set to 1 by Load and drops to 0 once health falls below zero, so the result is
    // 1 only for a loaded song whose health never went below zero.
    return songFilesLoaded ? multiplier : 0;
}

void PlayField::Unload(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    sound->musicManager->Stop();
    sound->musicManager->FreeMusic();

    for (SurfaceWrapper* picture : surfaces)
        gfx->surfaceManager->FreeSurface(picture);
    surfaces.clear();
    for (Sprite* sprite : sprites)
        gfx->spriteManager->FreeSprite(sprite);
    sprites.clear();

    gfx->bgManager->ClearLayer(songLayer);
    gfx->bgManager->ClearLayer(foregroundLayer);
    gfx->fontManager->FreeFont(font);

    // Arrow sprites come from the same sprite pool but are not in sprites, so they are returned
    // here one by one.
    for (Note& note : notes) {
        if (note.sprite) {
            gfx->spriteManager->FreeSprite(note.sprite);
            note.sprite = nullptr;
        }
    }
    notes.clear();
    // Clearing notes invalidates the old iterator, so it is reset to the end of the empty list.
    firstLiveNote = notes.end();
}
