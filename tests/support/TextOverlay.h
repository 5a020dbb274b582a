#pragma once
// Reads what the screens have drawn into the text overlay during a frame,
// before the render pass draws the overlay and empties it.
#include "ToolKit/FontManager.h"
#include "ToolKit/GfxModuleWrapper.h"
#include "support/SurfacePixels.h"

#include <SDL/SDL_ttf.h>

#include <string>
#include <vector>

// The first and last column, within rows top to bottom (both included), that
// hold a pixel other than the overlay's key colour; {-1, -1} when none does.
inline ColumnSpan OverlayColumns(GfxModuleWrapper* gfx, int top, int bottom)
{
    SDL_Surface* overlay = gfx->fontManager->TextSurface->surface;
    const Uint32 key = overlay->format->colorkey;
    // The overlay is run-length encoded: every lock decodes it, so it is
    // read whole, under one lock.
    const std::vector<Uint32> pixels = AllPixels(overlay);
    ColumnSpan span = { -1, -1 };
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < overlay->w; ++x) {
            if (pixels[static_cast<std::size_t>(y * overlay->w + x)] == key)
                continue;
            if (span.first < 0 || x < span.first)
                span.first = x;
            if (x > span.last)
                span.last = x;
        }
    }
    return span;
}

// The columns that the ink of one line of text takes when the font manager
// draws it at x with the alignment (0: left edge at x, 1: right edge just
// before x): the line is rendered here with the same font, and the columns
// of its glyphs' ink are moved to where its picture lands. Glyphs have side
// bearings, so the ink need not reach the edges of the picture.
inline ColumnSpan ExpectedInkColumns(const std::string& fontFile, int pointSize, const std::string& text, int x,
    int alignment)
{
    ColumnSpan span = { -1, -1 };
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pointSize);
    if (!font)
        return span;
    const SDL_Color white = { 255, 255, 255, 255 };
    SDL_Surface* line = TTF_RenderText_Solid(font, text.c_str(), white);
    TTF_CloseFont(font);
    if (!line)
        return span;
    // A solid rendering is 8-bit: colour 0 is the see-through background.
    const ColumnSpan ink = ColumnsOtherThan(line, 0);
    const int left = x - alignment * line->w;
    SDL_FreeSurface(line);
    if (ink.first < 0)
        return span;
    return { left + ink.first, left + ink.last };
}
