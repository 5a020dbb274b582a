/*
 * Shows two splash pictures on layers 3 and 2 while music plays through the music manager. Once
 * the frame counter passes 60, Update moves the upper layer left and the lower layer right by the
 * same step. It pops when the lower layer's x passes 330. Pause goes through Cleanup, which frees
 * the pictures and stops and frees the music; Resume goes through Init.
 */
#include "Game/SplashPageState.h"

#include "ToolKit/BGManager.h"
#include "ToolKit/GfxModuleWrapper.h"
#include "ToolKit/MusicManager.h"
#include "ToolKit/SoundModuleWrapper.h"
#include "ToolKit/StateManager.h"
#include "ToolKit/SurfaceManager.h"

namespace {

constexpr Uint32 StillFrames = 60;
constexpr int SlideStep = 4;
constexpr int SlideEndX = 330;

}

SplashPageState::SplashPageState()
    : upperLayer(nullptr)
    , lowerLayer(nullptr)
    , firstPicture(nullptr)
    , secondPicture(nullptr)
    , frameCounter(0)
{
}

SplashPageState::~SplashPageState() = default;

void SplashPageState::Init(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    firstPicture = gfx->surfaceManager->CreateSurface("./Backgrounds/Splash1.png");
    secondPicture = gfx->surfaceManager->CreateSurface("./Backgrounds/Splash2.png");
    upperLayer = gfx->bgManager->GetLayer(3);
    lowerLayer = gfx->bgManager->GetLayer(2);
    if (upperLayer)
        upperLayer->surface = firstPicture;
    if (lowerLayer)
        lowerLayer->surface = secondPicture;
    sound->musicManager->LoadMusic("./Sounds/RiviroDovidov music.ogg");
    sound->musicManager->Play(1);
}

void SplashPageState::Pause(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    Cleanup(gfx, sound);
}

void SplashPageState::Resume(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    Init(gfx, sound);
}

void SplashPageState::Cleanup(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    gfx->surfaceManager->FreeSurface(firstPicture);
    gfx->surfaceManager->FreeSurface(secondPicture);
    gfx->bgManager->ClearLayer(upperLayer);
    gfx->bgManager->ClearLayer(lowerLayer);
    sound->musicManager->Stop();
    sound->musicManager->FreeMusic();
}

void SplashPageState::Update(GfxModuleWrapper*, SoundModuleWrapper*, InputModule*, StateManager* states)
{
    // Calls 1 to 61 see a counter of 0 to 60 and hold still; from call 62 on, each frame slides
    // both layers 4 pixels. If either layer is missing, nothing moves.
    if (frameCounter > StillFrames && upperLayer && lowerLayer) {
        upperLayer->x -= SlideStep;
        lowerLayer->x += SlideStep;
    }
    frameCounter += 1;
    // Starting from x 0, the lower layer passes 330 after 83 slides, at 332.
    if (lowerLayer && lowerLayer->x > SlideEndX)
        states->PopState();
}
