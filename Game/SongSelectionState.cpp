/*
 * Shows the song selection picture on layer 0 and waits for a choice. B asks PlayState to select
 * the song, which always succeeds; the screen then plays the start sound, waits, and pushes the
 * play screen above itself. The lower face button plays the back sound and pops this screen. Init
 * takes the resources and Pause frees them; Resume and Cleanup reuse these two.
 */
#include "Game/SongSelectionState.h"

#include "Game/Confirmation.h"
#include "Game/PlayState.h"
#include "ToolKit/BGManager.h"
#include "ToolKit/GfxModuleWrapper.h"
#include "ToolKit/InputModule.h"
#include "ToolKit/SfxManager.h"
#include "ToolKit/SoundModuleWrapper.h"
#include "ToolKit/StateManager.h"
#include "ToolKit/SurfaceManager.h"
#include "ToolKit/Timer.h"

SongSelectionState::SongSelectionState()
    : background(nullptr)
    , backgroundLayer(nullptr)
    , backSound(nullptr)
    , startSound(nullptr)
{
}

SongSelectionState::~SongSelectionState() = default;

void SongSelectionState::Init(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    background = gfx->surfaceManager->CreateSurface("./Backgrounds/SongSelect.png");
    backgroundLayer = gfx->bgManager->GetLayer(0);
    gfx->bgManager->ClearLayer(backgroundLayer);
    if (backgroundLayer)
        backgroundLayer->surface = background;
    backSound = sound->sfxManager->CreateChunk("./Sounds/Common back.ogg");
    startSound = sound->sfxManager->CreateChunk("./Sounds/Common start.ogg");
}

void SongSelectionState::Pause(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    gfx->bgManager->ClearLayer(backgroundLayer);
    gfx->surfaceManager->FreeSurface(background);
    sound->sfxManager->FreeChunk(backSound);
    sound->sfxManager->FreeChunk(startSound);
}

void SongSelectionState::Resume(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    Init(gfx, sound);
}

void SongSelectionState::Cleanup(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    Pause(gfx, sound);
}

void SongSelectionState::Update(GfxModuleWrapper*, SoundModuleWrapper* sound, InputModule* input, StateManager* states)
{
    // The song is chosen first; the sound and the push follow only if that call returns true.
    if (IsNewlyPressed(*input, Buttons::B) && PlayState::GetSingletonPtr()->SelectSong("", 0)) {
        sound->sfxManager->PlayChunk(startSound, 0);
        Timer::Delay(ConfirmationHaltMs);
        states->PushState(PlayState::GetSingletonPtr());
    }
    // While the lower face button is held, the back sound and the wait repeat on every frame, but
    // the pop happens only on the frame the button goes down.
    if (!(input->buttons & Buttons::LowerFace))
        return;
    sound->sfxManager->PlayChunk(backSound, 0);
    Timer::Delay(ConfirmationHaltMs);
    if (!(input->previousButtons & Buttons::LowerFace))
        states->PopState();
}
