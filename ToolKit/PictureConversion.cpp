#include "ToolKit/PictureConversion.h"

#include "ToolKit/SurfaceWrapper.h"

#include <SDL/SDL_rotozoom.h>

#include <cmath>

namespace {

// zoomSurface rounds the zoomed size to the nearest pixel, but a side must be
// cut towards zero: 500 pixels zoomed by 320/500 in single precision make
// 319. Asking for the factor that lands exactly on the cut size gives that
// size; which pixels are sampled depends only on the two sizes.
double FactorForCutSize(int length, double factor)
{
    double cut = std::trunc(length * std::fabs(factor));
    if (!(cut >= 1))
        cut = 1;
    return std::copysign(cut / length, factor);
}

}

Uint32 KeyColourOf(const SDL_PixelFormat* format)
{
    return SDL_MapRGB(format, 255, 0, 255);
}

void SetKeyColour(SDL_Surface* surface)
{
    SDL_SetColorKey(surface, SDL_SRCCOLORKEY | SDL_RLEACCEL, KeyColourOf(surface->format));
}

SDL_Surface* ScreenLikeSurface(const SDL_Surface* screen, int width, int height)
{
    const SDL_PixelFormat* format = screen->format;
    return SDL_CreateRGBSurface(SDL_HWSURFACE | SDL_HWPALETTE, width, height, format->BitsPerPixel,
                                format->Rmask, format->Gmask, format->Bmask, format->Amask);
}

SDL_Surface* DisplayCopy(SDL_Surface* original)
{
    SDL_Surface* copy = SDL_DisplayFormat(original);
    SDL_FreeSurface(original);
    return copy;
}

SDL_Surface* KeyedDisplayCopy(SDL_Surface* original)
{
    SetKeyColour(original);
    return DisplayCopy(original);
}

void ZoomPicture(SurfaceWrapper& cell, double zoomX, double zoomY, ZoomKeying keying)
{
    SDL_Surface* source = cell.surface;
    if (!source)
        return;
    // The zoom widens a 16-bit source to 32 bits through a blit that would
    // skip the key-coloured pixels and leave them black, which no key then
    // matches. Without the key they are copied as they are; the source is
    // released right after anyway.
    SDL_SetColorKey(source, 0, 0);
    SDL_Surface* zoomed = zoomSurface(source, FactorForCutSize(source->w, zoomX),
                                      FactorForCutSize(source->h, zoomY), SMOOTHING_OFF);
    cell.Release();
    if (!zoomed)
        return;
    cell.surface = keying == ZoomKeying::KeepKeyColour ? KeyedDisplayCopy(zoomed) : DisplayCopy(zoomed);
}

void DrawPicture(SDL_Surface* picture, SDL_Surface* target, Sint16 x, Sint16 y, SDL_Rect* source)
{
    if (!picture || !target)
        return;
    SDL_Rect where = { x, y, 0, 0 };
    SDL_BlitSurface(picture, source, target, &where);
}
