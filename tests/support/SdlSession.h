#pragma once
// Starts SDL for a test the way the kernel does: the 320 x 240, 16-bit video
// mode with the console's flags, SDL_ttf, and on request the 11025 Hz mono
// mixer. Everything is shut down again when the session ends.
#include <SDL/SDL.h>

class SdlSession {
public:
    explicit SdlSession(bool withAudio = false);
    ~SdlSession();

    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    SDL_Surface* screen;
    bool audioOpen;
};
