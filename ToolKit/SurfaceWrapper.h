#pragma once
// One cell of the image pool: a handle to at most one picture in the screen's
// pixel format. Layers, sprites and screens keep the cell, never the picture
// inside it, because loading or zooming replaces the picture under the same
// handle. The cell owns its picture and releases it when it is destroyed.
#include <SDL/SDL.h>

class SurfaceWrapper {
public:
    SurfaceWrapper() = default;
    ~SurfaceWrapper() { Release(); }

    SurfaceWrapper(const SurfaceWrapper&) = delete;
    SurfaceWrapper& operator=(const SurfaceWrapper&) = delete;

    // Frees the picture, if any; the cell then holds none.
    void Release()
    {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }

    SDL_Surface* surface = nullptr;
};

// The process-wide cell whose one key-coloured pixel draws nothing; cleared
// layers and sprites show it. The image pool makes it and destroys it, so it
// is null outside the pool's life.
extern SurfaceWrapper* BlankSurface;

// Blits the picture of cell (the source rectangle of it, or all of it when
// source is null) onto target with its top-left corner at (x, y). A null
// cell, a cell holding no picture, or a null target draws nothing.
void DrawSurfaceWrapper(const SurfaceWrapper* cell, SDL_Surface* target, Sint16 x, Sint16 y, SDL_Rect* source);
