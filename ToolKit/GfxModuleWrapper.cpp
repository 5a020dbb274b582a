#include "ToolKit/GfxModuleWrapper.h"

#include "ToolKit/Log.h"

// The image pool comes first: it makes the BlankSurface that every new layer
// and sprite shows.
GfxModuleWrapper::GfxModuleWrapper(unsigned numLayers, unsigned numSprites, unsigned numFonts, SDL_Surface* screen)
    : surfaceManager(nullptr)
    , bgManager(nullptr)
    , spriteManager(nullptr)
    , fontManager(nullptr)
    , numLayers(numLayers)
{
    ErrLog << "<< Creating a GfxModuleWrapper >>\n";
    surfaceManager = new SurfaceManager(SurfacePoolSize);
    bgManager = new BGManager(numLayers);
    spriteManager = new SpriteManager(numLayers, numSprites);
    fontManager = new FontManager(numFonts, screen);
    ErrLog << "<< Created a GfxModuleWrapper >>\n";
}

// The layers go before the image pool; the sprites after it, without touching
// the cells they point at.
GfxModuleWrapper::~GfxModuleWrapper()
{
    ErrLog << "<< Destroying a GfxModuleWrapper >>\n";
    delete bgManager;
    delete surfaceManager;
    delete spriteManager;
    delete fontManager;
    ErrLog << "<< Destroyed a GfxModuleWrapper >>\n";
}
