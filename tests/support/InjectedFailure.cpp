/*
 * Wraps SDL_DisplayFormat and zoomSurface through the linker's __wrap_ and __real_ names. Each
 * InjectedFailure sets the flag for its call for as long as it lives, and while the flag is set
 * the wrapper returns null instead of calling SDL.
 */
#include "support/InjectedFailure.h"

#include <SDL/SDL.h>

extern "C" {
SDL_Surface* __real_SDL_DisplayFormat(SDL_Surface* surface);
SDL_Surface* __real_zoomSurface(SDL_Surface* source, double zoomX, double zoomY, int smooth);
}

namespace {
bool displayFormatFails = false;
bool zoomFails = false;

bool& FlagOf(InjectedFailure::Call call)
{
    return call == InjectedFailure::Call::DisplayFormat ? displayFormatFails : zoomFails;
}
}

extern "C" SDL_Surface* __wrap_SDL_DisplayFormat(SDL_Surface* surface)
{
    if (!displayFormatFails)
        return __real_SDL_DisplayFormat(surface);
    // An error text is set so code that reports SDL_GetError has a message; the zoom wrapper sets
    // none.
    SDL_SetError("Out of memory");
    return nullptr;
}

extern "C" SDL_Surface* __wrap_zoomSurface(SDL_Surface* source, double zoomX, double zoomY, int smooth)
{
    return zoomFails ? nullptr : __real_zoomSurface(source, zoomX, zoomY, smooth);
}

InjectedFailure::InjectedFailure(Call call)
    : call(call)
{
    FlagOf(call) = true;
}

InjectedFailure::~InjectedFailure()
{
    FlagOf(call) = false;
}
