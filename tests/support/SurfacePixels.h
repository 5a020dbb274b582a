#pragma once
// Reads pixels of surfaces for tests that check what was drawn.
#include <SDL/SDL.h>

#include <vector>

// The raw value of pixel (x, y), whatever the surface's depth.
Uint32 PixelAt(SDL_Surface* surface, int x, int y);

// Every pixel's raw value, row by row.
std::vector<Uint32> AllPixels(SDL_Surface* surface);

// The columns, first and last, that hold a pixel other than background;
// {-1, -1} when there is none.
struct ColumnSpan {
    int first;
    int last;
    bool operator==(const ColumnSpan&) const = default;
};
ColumnSpan ColumnsOtherThan(SDL_Surface* surface, Uint32 background);

// Paints vertical stripes of several colours, so that any pixel drawn over
// them changes what AllPixels reads.
void FillWithStripes(SDL_Surface* surface);
