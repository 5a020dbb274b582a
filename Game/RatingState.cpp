/*
 * Shows the results of the last song over the ranking background. SetResults turns the counts into
 * eight decimal strings and keeps a cleared flag; both stay in the object across pauses. Update
 * draws the strings in a column on every frame and puts the Cleared or Failed picture on layer 1
 * according to that flag. Init takes the pictures, sound and font, and Pause gives them back;
 * Resume and Cleanup go through these two. B plays the start sound, waits, and pops the screen.
 */
#include "Game/RatingState.h"

#include "Game/Confirmation.h"

#include "ToolKit/BGManager.h"
#include "ToolKit/FontManager.h"
#include "ToolKit/GfxModuleWrapper.h"
#include "ToolKit/InputModule.h"
#include "ToolKit/SfxManager.h"
#include "ToolKit/SoundModuleWrapper.h"
#include "ToolKit/StateManager.h"
#include "ToolKit/SurfaceManager.h"
#include "ToolKit/Timer.h"

#include <sstream>

namespace {

SDL_Color white = { 255, 255, 255, 255 };
std::string fontPath = "./Fonts/adlibn.ttf";

constexpr int NumbersRightEdge = 215;
// Line i is drawn at y = 8 + 29 * i, so marvelous is at 8 and the score (i = 7) at 211.
constexpr int FirstLineY = 8;
constexpr int LineSpacing = 29;

// Base-ten text of a count: 1234 gives "1234".
std::string DecimalText(Uint32 value)
{
    std::ostringstream text;
    text << static_cast<unsigned long>(value);
    return text.str();
}

}

// resultLines starts as eight empty strings, so Update can index all eight before SetResults first
// runs.
RatingState::RatingState()
    : background(nullptr)
    , clearedPicture(nullptr)
    , failedPicture(nullptr)
    , backgroundLayer(nullptr)
    , verdictLayer(nullptr)
    , startSound(nullptr)
    , font(nullptr)
    , resultLines(8)
    // Before the first song no result has been seen; show the song as
    // cleared rather than claim a failure.
    , cleared(1)
{
}

RatingState::~RatingState() = default;

void RatingState::SetResults(Uint32 maxCombo, Uint32 missing, Uint32 boo, Uint32 good, Uint32 great,
    Uint32 perfect, Uint32 marvelous, Uint32 score, Uint8 clearedFlag)
{
    // The indices follow the drawing order from top to bottom, not the order of the arguments.
    resultLines[6] = DecimalText(maxCombo);
    resultLines[5] = DecimalText(missing);
    resultLines[4] = DecimalText(boo);
    resultLines[3] = DecimalText(good);
    resultLines[2] = DecimalText(great);
    resultLines[1] = DecimalText(perfect);
    resultLines[0] = DecimalText(marvelous);
    resultLines[7] = DecimalText(score);
    // Any nonzero flag shows the Cleared picture.
    cleared = clearedFlag;
}

void RatingState::Init(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    background = gfx->surfaceManager->CreateSurface("./Backgrounds/Ranking.png");
    clearedPicture = gfx->surfaceManager->CreateSurface("./Graphics/Cleared.png");
    failedPicture = gfx->surfaceManager->CreateSurface("./Graphics/Failed.png");
    backgroundLayer = gfx->bgManager->GetLayer(0);
    verdictLayer = gfx->bgManager->GetLayer(1);
    gfx->bgManager->ClearLayer(backgroundLayer);
    gfx->bgManager->ClearLayer(verdictLayer);
    if (verdictLayer) {
        // The verdict picture sits 10 pixels in from the top-left corner.
        verdictLayer->x = 10;
        verdictLayer->y = 10;
    }
    if (backgroundLayer)
        backgroundLayer->surface = background;
    startSound = sound->sfxManager->CreateChunk("./Sounds/Common start.ogg");
    font = gfx->fontManager->CreateFont(std::string(fontPath), 20);
}

void RatingState::Pause(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    // The layers are cleared while the surfaces they show still exist.
    gfx->bgManager->ClearLayer(backgroundLayer);
    gfx->bgManager->ClearLayer(verdictLayer);
    gfx->surfaceManager->FreeSurface(background);
    gfx->surfaceManager->FreeSurface(failedPicture);
    gfx->surfaceManager->FreeSurface(clearedPicture);
    sound->sfxManager->FreeChunk(startSound);
    gfx->fontManager->FreeFont(font);
}

void RatingState::Resume(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    Init(gfx, sound);
}

void RatingState::Cleanup(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    Pause(gfx, sound);
}

void RatingState::Update(GfxModuleWrapper* gfx, SoundModuleWrapper* sound, InputModule* input, StateManager* states)
{
    for (std::size_t line = 0; line < resultLines.size(); ++line) {
        gfx->fontManager->RenderTextColor(font, NumbersRightEdge, FirstLineY + LineSpacing * static_cast<int>(line),
            resultLines[line], &white, 1);
    }
    // The picture is chosen on every frame, so a SetResults made while the screen is covered shows
    // as soon as it is back.
    if (verdictLayer)
        verdictLayer->surface = cleared ? clearedPicture : failedPicture;

    if (!IsNewlyPressed(*input, Buttons::B))
        return;
    sound->sfxManager->PlayChunk(startSound, 0);
    Timer::Delay(ConfirmationHaltMs);
    states->PopState();
}
