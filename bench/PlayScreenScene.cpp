/*
 * Builds a play-screen scene in its own Kernel from pictures made in memory, then draws it frame
 * by frame. Pictures and sprites are cells taken from the kernel's managers, and nothing here
 * frees them. The font is freed through the kernel's font manager, so the destructor frees it
 * before it deletes the kernel.
 */
#include "PlayScreenScene.h"

#include "ToolKit/BGManager.h"
#include "ToolKit/FontManager.h"
#include "ToolKit/GfxModuleWrapper.h"
#include "ToolKit/Kernel.h"
#include "ToolKit/SpriteManager.h"
#include "ToolKit/SurfaceManager.h"

#include <string>

namespace {

// The font comes from the host system's font directory, not from the game's run/ files.
const char* const textFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A cell of the image pool holding a picture prepared as loaded pictures
// are: colour-keyed with run-length acceleration, in the display format.
// keyedBorder leaves a frame of the key colour around the filled middle.
SurfaceWrapper* MakePicture(Kernel& kernel, int width, int height, Uint8 r, Uint8 g, Uint8 b, int keyedBorder = 0)
{
    // 16-bit 5-6-5 colour masks with no alpha mask.
    SDL_Surface* made = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 16, 0xF800, 0x07E0, 0x001F, 0);
    const Uint32 key = SDL_MapRGB(made->format, 255, 0, 255);
    SDL_FillRect(made, nullptr, key);
    // For a 124 × 32 picture with border 2, the painted middle is at (2, 2) and is 120 × 28.
    SDL_Rect middle { static_cast<Sint16>(keyedBorder), static_cast<Sint16>(keyedBorder),
        static_cast<Uint16>(width - 2 * keyedBorder), static_cast<Uint16>(height - 2 * keyedBorder) };
    SDL_FillRect(made, &middle, SDL_MapRGB(made->format, r, g, b));
    SDL_SetColorKey(made, SDL_SRCCOLORKEY | SDL_RLEACCEL, key);
    SurfaceWrapper* cell = kernel.gfx->surfaceManager->GetFreeWrapper();
    // SDL_DisplayFormat returns a new surface, so the 16-bit original is freed right after.
    cell->surface = SDL_DisplayFormat(made);
    SDL_FreeSurface(made);
    return cell;
}

Sprite* PlaceSprite(Kernel& kernel, SurfaceWrapper* picture, int layer, int x, int y, Uint16 width, Uint16 height,
    Uint32 numFrames)
{
    Sprite* sprite = kernel.gfx->spriteManager->GetFreeSprite();
    sprite->surface = picture;
    sprite->layer = layer;
    sprite->x = x;
    sprite->y = y;
    sprite->frameRect.w = width;
    sprite->frameRect.h = height;
    sprite->numFrames = numFrames;
    sprite->frameDelay = 4;
    sprite->delayCounter = 4;
    sprite->loop = true;
    return sprite;
}

}

PlayScreenScene::PlayScreenScene(unsigned movingArrows)
    : kernel(new Kernel(320, 240, 16, ScreenFlags, 5, 128, 30, 16, 4, 4))
    , font(nullptr)
    , frame(0)
{
    GfxModuleWrapper* gfx = kernel->gfx;
    font = gfx->fontManager->CreateFont(textFont, 18);
    gfx->bgManager->GetLayer(0)->surface = MakePicture(*kernel, 320, 240, 40, 60, 120);
    // Border 40 leaves a 240 × 160 filled middle inside a see-through frame.
    gfx->bgManager->GetLayer(4)->surface = MakePicture(*kernel, 320, 240, 90, 90, 90, 40);

    const int columns[4] = { 90, 125, 160, 195 };
    for (int column : columns)
        PlaceSprite(*kernel, MakePicture(*kernel, 124, 32, 200, 200, 200, 2), 0, column, 35, 31, 32, 4);
    PlaceSprite(*kernel, MakePicture(*kernel, 320, 28, 0, 200, 80), 2, 0, 0, 320, 28, 1);
    PlaceSprite(*kernel, MakePicture(*kernel, 320, 28, 10, 10, 10), 3, 160, 0, 320, 28, 1);
    PlaceSprite(*kernel, MakePicture(*kernel, 84, 12, 250, 200, 0, 1), 4, 18, 198, 84, 12, 1);

    // One picture is shared by every moving arrow: 16 × 31 = 496 pixels wide for 16 frames.
    SurfaceWrapper* step = MakePicture(*kernel, 496, 32, 220, 60, 60, 3);
    for (unsigned i = 0; i < movingArrows; ++i)
        arrows.push_back(PlaceSprite(*kernel, step, 1, columns[i % 4], 0, 31, 32, 16));
}

PlayScreenScene::~PlayScreenScene()
{
    kernel->gfx->fontManager->FreeFont(font);
    delete kernel;
}

void PlayScreenScene::DrawFrame()
{
    ++frame;
    for (std::size_t i = 0; i < arrows.size(); ++i)
        arrows[i]->y = 239 - static_cast<int>((frame * 2 + i * 23) % 263);
    FontManager* fonts = kernel->gfx->fontManager;
    fonts->RenderText(font, 315, 212, std::to_string(frame * 25), 255, 255, 255, 1);
    fonts->RenderText(font, 115, 212, std::to_string(frame % 50), 255, 255, 255, 1);
    kernel->Render();
}
