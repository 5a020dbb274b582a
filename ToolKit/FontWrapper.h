#pragma once
// One cell of the font pool: a handle to at most one open TrueType font. The
// cell owns its font and closes it when it is destroyed, so the pool must go
// before SDL_ttf shuts down.
#include <SDL/SDL_ttf.h>

class FontWrapper {
public:
    FontWrapper() = default;
    ~FontWrapper() { Close(); }

    FontWrapper(const FontWrapper&) = delete;
    FontWrapper& operator=(const FontWrapper&) = delete;

    // Closes the font, if any; the cell then holds none.
    void Close()
    {
        if (font)
            TTF_CloseFont(font);
        font = nullptr;
    }

    TTF_Font* font = nullptr;
};
