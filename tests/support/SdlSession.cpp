/*
 * Brings up SDL video, SDL_ttf and, on request, the mixer when made, and shuts them down again in
 * reverse order when destroyed.
 */
#include "support/SdlSession.h"

#include <SDL/SDL_mixer.h>
#include <SDL/SDL_ttf.h>

SdlSession::SdlSession(bool withAudio)
    : screen(nullptr)
    , audioOpen(false)
{
    SDL_Init(SDL_INIT_VIDEO);
    screen = SDL_SetVideoMode(320, 240, 16, 0x60000001);
    TTF_Init();
    if (withAudio) {
        SDL_InitSubSystem(SDL_INIT_AUDIO);
        // audioOpen records success, so the destructor closes only a mixer that opened.
        audioOpen = Mix_OpenAudio(11025, AUDIO_S16LSB, 1, 256) == 0;
    }
}

SdlSession::~SdlSession()
{
    if (audioOpen)
        Mix_CloseAudio();
    TTF_Quit();
    SDL_Quit();
}
