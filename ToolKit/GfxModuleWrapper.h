#pragma once
// The graphics module as the kernel and the states see it: it makes and owns
// the image pool, the background layers, the sprites and the fonts with the
// text overlay. The kernel makes it once the video mode is set and destroys
// it before SDL_ttf and SDL shut down.
#include "ToolKit/BGManager.h"
#include "ToolKit/FontManager.h"
#include "ToolKit/SpriteManager.h"
#include "ToolKit/SurfaceManager.h"

// The image pool's size is the module's own; the kernel does not set it.
constexpr unsigned SurfacePoolSize = 128;

class GfxModuleWrapper {
public:
    GfxModuleWrapper(unsigned numLayers, unsigned numSprites, unsigned numFonts, SDL_Surface* screen);
    ~GfxModuleWrapper();

    GfxModuleWrapper(const GfxModuleWrapper&) = delete;
    GfxModuleWrapper& operator=(const GfxModuleWrapper&) = delete;

    SurfaceManager* surfaceManager;
    BGManager* bgManager;
    SpriteManager* spriteManager;
    FontManager* fontManager;
    Uint32 numLayers;
};
