#include "ToolKit/FontManager.h"

#include "ToolKit/Log.h"
#include "ToolKit/PictureConversion.h"

#include <algorithm>

// The overlay carries a run-length-encoded colour key, so that its blit over
// the screen skips the empty areas quickly. SDL re-encodes such a surface
// whenever it is unlocked, and every blit into it and every fill locks and
// unlocks it: drawn naively, each line of text and each clearing would decode
// and re-encode the whole screen-sized overlay. Instead the overlay is kept
// locked, decoded, from its clearing until the render pass draws it, the text
// is copied into its pixels as SDL's own blit would draw it, and it is encoded
// once a frame. This saves roughly half of the render pass's instructions;
// the overlay's flags, colour key and pixels stay what they would be.

namespace {

// Copies the pixels of a line rendered by SDL_ttf (8 bits a pixel, palette,
// colour-keyed background) into the locked 16-bit overlay at (x, y), clipped
// as SDL_BlitSurface clips.
void CopyRenderedText(SDL_Surface* text, SDL_Surface* overlay, Sint16 x, Sint16 y)
{
    const SDL_Rect& clip = overlay->clip_rect;
    const int left = std::max<int>(x, clip.x);
    const int top = std::max<int>(y, clip.y);
    const int right = std::min<int>(x + text->w, clip.x + clip.w);
    const int bottom = std::min<int>(y + text->h, clip.y + clip.h);
    if (left >= right || top >= bottom)
        return;

    const SDL_Palette* palette = text->format->palette;
    Uint16 colours[256];
    for (int index = 0; index < palette->ncolors; ++index) {
        const SDL_Color& colour = palette->colors[index];
        colours[index] = static_cast<Uint16>(SDL_MapRGB(overlay->format, colour.r, colour.g, colour.b));
    }
    const bool keyed = text->flags & SDL_SRCCOLORKEY;
    const Uint32 key = text->format->colorkey;

    SDL_LockSurface(text);
    for (int row = top; row < bottom; ++row) {
        const Uint8* source = static_cast<const Uint8*>(text->pixels) + (row - y) * text->pitch + (left - x);
        Uint16* target = reinterpret_cast<Uint16*>(static_cast<Uint8*>(overlay->pixels) + row * overlay->pitch) + left;
        for (int column = left; column < right; ++column, ++source, ++target) {
            if (!keyed || *source != key)
                *target = colours[*source];
        }
    }
    SDL_UnlockSurface(text);
}

bool CanCopyRenderedText(const SDL_Surface* text, const SDL_Surface* overlay)
{
    return text->format->BytesPerPixel == 1 && text->format->palette && overlay->format->BytesPerPixel == 2;
}

SDL_Surface* MakeOverlay(const SDL_Surface* screen)
{
    SDL_Surface* overlay = ScreenLikeSurface(screen, screen->w, screen->h);
    if (!overlay)
        return nullptr;
    overlay = DisplayCopy(overlay);
    if (overlay)
        SetKeyColour(overlay);
    return overlay;
}

bool OpenFont(FontWrapper& cell, const std::string& fileName, int pointSize)
{
    cell.font = TTF_OpenFont(fileName.c_str(), pointSize);
    if (!cell.font)
        ErrLog << "Error loading Font\n";
    return cell.font != nullptr;
}

}

FontManager::FontManager(unsigned count, SDL_Surface* screen)
    : ResourcePool<FontWrapper>(count)
    , TextSurface(new SurfaceWrapper())
    , textSurfaceOpen(false)
{
    ErrLog << "<< Creating a Font Manager of " << count << " Fonts >>\n";
    ErrLog << "Creating the Text Surface\n";
    TextSurface->surface = MakeOverlay(screen);
    ClearTextSurface();
    ErrLog << "<< Created a Font Manager >>\n";
}

FontManager::~FontManager()
{
    ErrLog << "<< Destroying a Font Manager >>\n";
    DeleteCells();
    CloseTextSurface();
    delete TextSurface;
    TextSurface = nullptr;
    ErrLog << "<< Destroyed a Font Manager >>\n";
}

FontWrapper* FontManager::CreateFont(const std::string& fileName, int pointSize)
{
    ErrLog << "Creating a Font from filename: " << fileName << " of pt size " << pointSize << "\n";
    FontWrapper* cell = FrontFreeCell();
    if (!cell) {
        ErrLog << "No free fonts left\n";
        return nullptr;
    }
    if (!OpenFont(*cell, fileName, pointSize))
        return nullptr;
    ErrLog << "Created a Font\n";
    return TakeFrontFreeCell();
}

void FontManager::LoadFont(FontWrapper* font, const std::string& fileName, int pointSize)
{
    ErrLog << "Loading a new Font from filename: " << fileName << " of pt size " << pointSize << "\n";
    if (!font) {
        ErrLog << "Font Wrapper not valid\n";
        return;
    }
    font->Close();
    if (OpenFont(*font, fileName, pointSize))
        ErrLog << "Loaded a new Font from filename: " << fileName << "\n";
}

void FontManager::ClearFont(FontWrapper* font)
{
    ErrLog << "Clearing a Font\n";
    if (!font) {
        ErrLog << "Font Wrapper not valid\n";
        return;
    }
    font->Close();
    ErrLog << "Cleared a Font\n";
}

void FontManager::ClearAllFonts()
{
    ErrLog << "Clearing all Fonts\n";
    for (FontWrapper* cell : pool)
        cell->Close();
    ErrLog << "Cleared all Fonts\n";
}

void FontManager::FreeFont(FontWrapper* font)
{
    ErrLog << "Freeing a Font\n";
    if (font) {
        font->Close();
        QueueAtBack(font);
    } else {
        ErrLog << "Font Wrapper not valid\n";
    }
    ErrLog << "Freeed a Font\n";
}

void FontManager::FreeAllFonts()
{
    ErrLog << "Freeing all Fonts\n";
    FreeEveryCell([](FontWrapper& cell) { cell.Close(); });
    ErrLog << "Freeed all Fonts\n";
}

void FontManager::RenderText(FontWrapper* font, int x, int y, const std::string& text, Uint8 red, Uint8 green,
                             Uint8 blue, int alignment)
{
    if (!font || !font->font) {
        ErrLog << text << " : cannot be written due to invalid Font\n";
        return;
    }
    SDL_Color colour = { red, green, blue, 0 };
    SDL_Surface* rendered = TTF_RenderText_Solid(font->font, text.c_str(), colour);
    if (!rendered)
        return;
    // SDL keeps rectangle positions in 16 bits; a line placed beyond them
    // wraps around as it does on the console.
    long long left = x - static_cast<long long>(alignment) * rendered->w;
    SDL_Surface* overlay = TextSurface->surface;
    if (overlay && CanCopyRenderedText(rendered, overlay)) {
        OpenTextSurface();
        CopyRenderedText(rendered, overlay, static_cast<Sint16>(left), static_cast<Sint16>(y));
    } else {
        CloseTextSurface();
        DrawPicture(rendered, overlay, static_cast<Sint16>(left), static_cast<Sint16>(y), nullptr);
    }
    SDL_FreeSurface(rendered);
}

void FontManager::RenderTextColor(FontWrapper* font, int x, int y, const std::string& text, const SDL_Color* colour,
                                  int alignment)
{
    RenderText(font, x, y, text, colour->r, colour->g, colour->b, alignment);
}

void FontManager::ClearTextSurface()
{
    SDL_Surface* overlay = TextSurface->surface;
    if (!overlay)
        return;
    OpenTextSurface();
    SDL_FillRect(overlay, nullptr, KeyColourOf(overlay->format));
}

void FontManager::DrawTextSurface(SDL_Surface* target)
{
    CloseTextSurface();
    DrawSurfaceWrapper(TextSurface, target, 0, 0, nullptr);
}

void FontManager::OpenTextSurface()
{
    if (textSurfaceOpen || !TextSurface->surface)
        return;
    SDL_LockSurface(TextSurface->surface);
    textSurfaceOpen = true;
}

void FontManager::CloseTextSurface()
{
    if (!textSurfaceOpen)
        return;
    SDL_UnlockSurface(TextSurface->surface);
    textSurfaceOpen = false;
}
