/*
 * Plays the song on the play field each frame and watches for two ways out. Holding SELECT for 16
 * frames in a row pops this screen and the result screen beneath it, which returns to the title.
 * Otherwise, 31 frames after the music manager reports the music finished, the field's counts go
 * to RatingState and a single pop uncovers that screen. Init loads the sounds and Pause frees
 * them; Resume and Cleanup go through these two.
 */
#include "Game/PlayState.h"

#include "Game/Confirmation.h"
#include "Game/RatingState.h"
#include "ToolKit/InputModule.h"
#include "ToolKit/MusicManager.h"
#include "ToolKit/SfxManager.h"
#include "ToolKit/SoundModuleWrapper.h"
#include "ToolKit/StateManager.h"
#include "ToolKit/Timer.h"

namespace {

// A release on any frame sets the count back to 0.
constexpr Uint32 SelectFramesToLeave = 16;
// Counted from the first frame on which the music reads as finished; the 31st such frame ends the
// song.
constexpr Uint32 FramesAfterMusic = 31;

}

PlayState::PlayState()
    : selectHeldFrames(0)
    , backSound(nullptr)
    , startSound(nullptr)
    , musicFinishedFrames(0)
{
}

PlayState::~PlayState() = default;

bool PlayState::SelectSong(const std::string&, int)
{
    playField.SetSongFiles("./Songs/Vem (Old Skool Mix)/vemtrack.ogg", "./Songs/Vem (Old Skool Mix)/vemtrack.dwi",
        "./Songs/Vem (Old Skool Mix)/vemtrack-bg.jpg");
    playField.difficulty = 1;
    return true;
}

void PlayState::Init(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    backSound = sound->sfxManager->CreateChunk("./Sounds/Common back.ogg");
    startSound = sound->sfxManager->CreateChunk("./Sounds/Common start.ogg");
    // Reset here so that each entry, Resume included, waits the full 31 frames again.
    musicFinishedFrames = 0;
    playField.Load(gfx, sound);
}

void PlayState::Pause(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    playField.Unload(gfx, sound);
    sound->sfxManager->FreeChunk(backSound);
    sound->sfxManager->FreeChunk(startSound);
}

void PlayState::Resume(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    Init(gfx, sound);
}

void PlayState::Cleanup(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    Pause(gfx, sound);
}

void PlayState::Update(GfxModuleWrapper* gfx, SoundModuleWrapper* sound, InputModule* input, StateManager* states)
{
    const Uint32 buttons = input->buttons;
    playField.Update(gfx, sound, input);

    if (!(buttons & Buttons::Select)) {
        selectHeldFrames = 0;
    } else if (++selectHeldFrames >= SelectFramesToLeave) {
        sound->sfxManager->PlayChunk(backSound, 0);
        Timer::Delay(ConfirmationHaltMs);
        // Off the play screen and off the result screen beneath it.
        states->PopState();
        states->PopState();
        return;
    }

    if (!sound->musicManager->IsMusicFinished())
        return;
    if (++musicFinishedFrames < FramesAfterMusic)
        return;
    sound->sfxManager->PlayChunk(startSound, 0);
    Timer::Delay(ConfirmationHaltMs);
    // The results are set before the pop, so the result screen already holds this song's numbers
    // when it is uncovered.
    RatingState::GetSingletonPtr()->SetResults(playField.maxCombo, playField.missingCount, playField.booCount,
        playField.goodCount, playField.greatCount, playField.perfectCount, playField.marvelousCount, playField.score,
        playField.ClearedFlag());
    states->PopState();
}
