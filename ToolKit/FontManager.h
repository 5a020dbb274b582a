#pragma once
// The fixed pool of fonts and the text overlay. During a frame, users draw
// lines of text into the overlay `TextSurface`, a screen-sized picture that
// holds the key colour everywhere else; the render pass draws it over
// everything and then calls ClearTextSurface for the next frame. The overlay
// belongs to this manager, not to the image pool; when it cannot be made,
// TextSurface holds no picture and text draws nowhere.
#include "ToolKit/FontWrapper.h"
#include "ToolKit/ResourcePool.h"
#include "ToolKit/SurfaceWrapper.h"

#include <string>

class FontManager : public ResourcePool<FontWrapper> {
public:
    FontManager(unsigned count, SDL_Surface* screen);
    ~FontManager();

    FontManager(const FontManager&) = delete;
    FontManager& operator=(const FontManager&) = delete;

    // Takes the front free cell with the font opened into it; null when no
    // cell is free or the font fails, and the cell then stays at the front.
    FontWrapper* CreateFont(const std::string& fileName, int pointSize);
    // Opens another font into a taken cell, which holds none if it fails.
    void LoadFont(FontWrapper* font, const std::string& fileName, int pointSize);
    void ClearFont(FontWrapper* font);
    void ClearAllFonts();
    // Gives a taken cell back, behind every free one. A cell given back twice
    // is queued twice: holders give back what they hold, once.
    void FreeFont(FontWrapper* font);
    void FreeAllFonts();

    // Draws one line in one solid colour into the overlay, its top at y and
    // its left edge at x - alignment x its width: alignment 0 puts the left
    // edge at x, 1 the right edge just before x. A null cell or a cell
    // holding no font logs the text as invalid; an empty text draws nothing.
    void RenderText(FontWrapper* font, int x, int y, const std::string& text, Uint8 red, Uint8 green, Uint8 blue,
                    int alignment);
    void RenderTextColor(FontWrapper* font, int x, int y, const std::string& text, const SDL_Color* colour,
                         int alignment);
    // Refills the overlay with the key colour.
    void ClearTextSurface();
    // Draws the overlay over target at (0, 0), as the render pass does once
    // a frame. Draw it through here: between clearings it is kept open for
    // the text (see FontManager.cpp), and SDL refuses to blit it open.
    void DrawTextSurface(SDL_Surface* target);

    SurfaceWrapper* TextSurface;

private:
    void OpenTextSurface();
    void CloseTextSurface();

    bool textSurfaceOpen;
};
