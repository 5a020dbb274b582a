#include "ToolKit/FontManager.h"

#include "ToolKit/Log.h"
#include "ToolKit/PictureConversion.h"

namespace {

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
    DrawPicture(rendered, TextSurface->surface, static_cast<Sint16>(left), static_cast<Sint16>(y), nullptr);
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
    if (overlay)
        SDL_FillRect(overlay, nullptr, KeyColourOf(overlay->format));
}
