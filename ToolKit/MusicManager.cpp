/*
 * Handles one music stream at a time through SDL_mixer. The finished flag is cleared only by Play
 * and is set by the mixer's hook, Stop, Rewind and FreeMusic, so IsMusicFinished stays true until
 * a stream is actually started. LoadMusic installs the hook and FreeMusic removes it.
 */
#include "ToolKit/MusicManager.h"

#include "ToolKit/Log.h"
#include "ToolKit/VolumeStep.h"

std::atomic<bool> MusicFinished(true);

// The hook runs on the audio thread, which must never wait on a lock.
static_assert(std::atomic<bool>::is_always_lock_free);
static_assert(sizeof(MusicFinished) == 1);

// Volume starts at 64, half of SDL_mixer's 0 to 128 range.
MusicManager::MusicManager()
    : music(nullptr)
    , volume(64)
{
    ErrLog << "<< Creating a Music Manager >>\n";
    ErrLog << "<< Created a Music Manager >>\n";
}

MusicManager::~MusicManager()
{
    ErrLog << "<< Destroying a Music Manager >>\n";
    // Frees only a loaded stream, so shutdown logs no refusal.
    if (music)
        FreeMusic();
    ErrLog << "<< Destroyed a Music Manager >>\n";
}

void MusicManager::LoadMusic(const std::string& file)
{
    ErrLog << "Loading new Music file: " << file << "\n";
    // A stream already loaded is halted and freed first, which also sets the flag.
    if (music)
        FreeMusic();
    music = Mix_LoadMUS(file.c_str());
    if (!music) {
        ErrLog << "Error loading Music file\n";
        return;
    }
    // Applies the kept volume to the mixer's music.
    Mix_VolumeMusic(volume);
    // The hook is installed with each successful load.
    Mix_HookMusicFinished(OnMusicFinished);
    ErrLog << "Loaded Music file\n";
}

void MusicManager::FreeMusic()
{
    ErrLog << "Freeing the Music stream\n";
    if (!music) {
        ErrLog << "No Music Stream to be freed\n";
        return;
    }
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    music = nullptr;
    // Set here, so a freed stream reads as finished whether or not the hook ran.
    MusicFinished.store(true, std::memory_order_relaxed);
    Mix_HookMusicFinished(nullptr);
    ErrLog << "Freeed the Music stream\n";
}

void MusicManager::Play(int loops)
{
    ErrLog << "Playing the Music stream\n";
    // With no stream it returns without touching the flag, so IsMusicFinished keeps its last
    // value.
    if (!HasStream())
        return;
    // Cleared before the start, so that a stream ending within the first
    // mixing buffer cannot have its hook call overwritten.
    MusicFinished.store(false, std::memory_order_relaxed);
    Mix_PlayMusic(music, loops);
}

void MusicManager::Stop()
{
    ErrLog << "Stopping the Music stream\n";
    if (!HasStream())
        return;
    Mix_HaltMusic();
    // Stop sets the flag itself rather than waiting on the hook.
    MusicFinished.store(true, std::memory_order_relaxed);
}

void MusicManager::Pause()
{
    ErrLog << "Pausing the Music stream\n";
    if (!HasStream())
        return;
    Mix_PauseMusic();
}

void MusicManager::Resume()
{
    ErrLog << "Resuming the Music stream\n";
    if (!HasStream())
        return;
    Mix_ResumeMusic();
}

void MusicManager::Rewind()
{
    ErrLog << "Rewind the Music stream\n";
    if (!HasStream())
        return;
    Mix_RewindMusic();
    // Halting after the rewind leaves the stream stopped at its start; the flag is then set as in
    // Stop.
    Mix_HaltMusic();
    MusicFinished.store(true, std::memory_order_relaxed);
}

void MusicManager::VolumeUp()
{
    // The mixer is told only when StepVolumeUp returns true.
    if (StepVolumeUp(volume))
        Mix_VolumeMusic(volume);
}

void MusicManager::VolumeDown()
{
    if (StepVolumeDown(volume))
        Mix_VolumeMusic(volume);
}

bool MusicManager::HasStream() const
{
    if (music)
        return true;
    ErrLog << "No Music stream\n";
    return false;
}

bool MusicManager::IsMusicFinished() const
{
    return MusicFinished.load(std::memory_order_relaxed);
}

void MusicManager::OnMusicFinished()
{
    MusicFinished.store(true, std::memory_order_relaxed);
}
