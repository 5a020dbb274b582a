#pragma once
// Owns the game's one music stream and its volume. A screen loads a file and
// plays it when it starts, and stops and frees it when it ends; the play state
// asks once per frame whether the stream has finished. Lives inside the
// sound module, entirely within the mixer's open period.
#include <SDL/SDL_mixer.h>

#include <atomic>
#include <string>

// True while no stream is playing or paused: at start, after a stream has
// played to its end, and after Stop, Rewind or FreeMusic. The mixer's audio
// thread sets it through the finished hook while the main thread reads and
// writes it, so it is a lock-free atomic; nothing else is published through
// it, so relaxed ordering suffices.
extern std::atomic<bool> MusicFinished;

class MusicManager {
public:
    MusicManager();
    ~MusicManager();

    MusicManager(const MusicManager&) = delete;
    MusicManager& operator=(const MusicManager&) = delete;

    // Frees any loaded stream, then loads the file without starting it.
    void LoadMusic(const std::string& file);
    void FreeMusic();
    // Plays the loaded stream from its beginning, loops times through (1: once).
    void Play(int loops);
    // Halts the stream; it stays loaded.
    void Stop();
    void Pause();
    void Resume();
    // Sets the stream back to its beginning and halts it.
    void Rewind();
    void VolumeUp();
    void VolumeDown();
    bool IsMusicFinished() const;

    // Called by the mixer on its audio thread, under its lock, when the
    // stream ends by itself: it only stores the flag.
    static void OnMusicFinished();

    Mix_Music* music;
    int volume;

private:
    // Whether a stream is loaded; logs the refusal that every operation on
    // the stream writes when none is.
    bool HasStream() const;
};
