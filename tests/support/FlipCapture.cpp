/*
 * Wraps SDL_Flip so that, while a FlipCapture is active, each flip is counted and the screen is
 * copied just before the real flip runs. The capture state is file-wide, so only one FlipCapture
 * may be active at a time.
 */
#include "support/FlipCapture.h"

#include <cassert>

extern "C" int __real_SDL_Flip(SDL_Surface* screen);

namespace {
bool captureActive = false;
int flips = 0;
SDL_Surface* lastFrame = nullptr;
}

extern "C" int __wrap_SDL_Flip(SDL_Surface* screen)
{
    if (captureActive) {
        ++flips;
        // The previous copy is freed before the new one is made, so only the newest frame is held.
        SDL_FreeSurface(lastFrame);
        lastFrame = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
    }
    return __real_SDL_Flip(screen);
}

FlipCapture::FlipCapture()
{
    assert(!captureActive);
    captureActive = true;
    flips = 0;
}

FlipCapture::~FlipCapture()
{
    captureActive = false;
    SDL_FreeSurface(lastFrame);
    lastFrame = nullptr;
}

int FlipCapture::FlipCount() const
{
    return flips;
}

SDL_Surface* FlipCapture::LastFrame() const
{
    return lastFrame;
}

SDL_Color FlipCapture::PixelAt(int x, int y) const
{
    return PixelOf(lastFrame, x, y);
}

SDL_Color PixelOf(SDL_Surface* surface, int x, int y)
{
    SDL_LockSurface(surface);
    // pitch is in bytes, so the row is found on a byte pointer before it is read as 16-bit pixels;
    // x then counts pixels, not bytes.
    const Uint16* row = reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    const Uint16 value = row[x];
    SDL_UnlockSurface(surface);
    SDL_Color colour {};
    SDL_GetRGB(value, surface->format, &colour.r, &colour.g, &colour.b);
    return colour;
}
