/*
 * Reads raw pixel values out of SDL surfaces of any depth and paints a test pattern; each public
 * reader locks the surface around its reads, and AllPixels takes one lock for the whole surface
 * rather than one per pixel.
 */
#include "support/SurfacePixels.h"

#include <cstring>

namespace {

Uint32 ReadPixel(const SDL_Surface* surface, int x, int y)
{
    // Rows are pitch bytes apart, which can be more than width times depth: on a 16-bit surface
    // with pitch 640, pixel (3, 2) starts at byte 2*640+6 = 1286.
    const Uint8* at = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch
        + x * surface->format->BytesPerPixel;
    switch (surface->format->BytesPerPixel) {
    case 1:
        return *at;
    case 2: {
        Uint16 value;
        // memcpy reads the value without assuming the address is aligned for Uint16.
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    case 3:
        return static_cast<Uint32>(at[0]) | static_cast<Uint32>(at[1]) << 8 | static_cast<Uint32>(at[2]) << 16;
    default: {
        Uint32 value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    }
}

}

Uint32 PixelAt(SDL_Surface* surface, int x, int y)
{
    SDL_LockSurface(surface);
    Uint32 value = ReadPixel(surface, x, y);
    SDL_UnlockSurface(surface);
    return value;
}

std::vector<Uint32> AllPixels(SDL_Surface* surface)
{
    std::vector<Uint32> pixels;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            pixels.push_back(ReadPixel(surface, x, y));
    SDL_UnlockSurface(surface);
    return pixels;
}

ColumnSpan ColumnsOtherThan(SDL_Surface* surface, Uint32 background)
{
    ColumnSpan span = { -1, -1 };
    std::vector<Uint32> pixels = AllPixels(surface);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] == background)
            continue;
        // Pixels run row by row, so the column is the index modulo the width: width 4, index 9
        // gives column 1.
        int column = static_cast<int>(i % static_cast<std::size_t>(surface->w));
        if (span.first < 0 || column < span.first)
            span.first = column;
        if (column > span.last)
            span.last = column;
    }
    return span;
}

void FillWithStripes(SDL_Surface* surface)
{
    for (int x = 0; x < surface->w; ++x) {
        SDL_Rect column = { static_cast<Sint16>(x), 0, 1, static_cast<Uint16>(surface->h) };
        // The Uint8 cast wraps the shade, so x = 37 gives 259 mod 256 = 3.
        auto shade = static_cast<Uint8>(x * 7);
        SDL_FillRect(surface, &column, SDL_MapRGB(surface->format, shade, static_cast<Uint8>(255 - shade), 40));
    }
}
