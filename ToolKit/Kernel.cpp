/*
 * Brings the libraries up in dependency order, then once per frame composes the screen back to
 * front: each background layer followed by its sprites, then the frame-rate line and the text
 * overlay, before flipping and clearing for the next frame. A failed start-up step clears ok and
 * returns, leaving the later pointers null.
 */
#include "ToolKit/Kernel.h"

#include "Platform/Blitter.h"
#include "ToolKit/BGManager.h"
#include "ToolKit/FPSCounter.h"
#include "ToolKit/FontManager.h"
#include "ToolKit/GfxModuleWrapper.h"
#include "ToolKit/InputModule.h"
#include "ToolKit/Log.h"
#include "ToolKit/SoundModuleWrapper.h"
#include "ToolKit/SpriteManager.h"
#include "ToolKit/SurfaceManager.h"
#include "ToolKit/Timer.h"

#include <SDL/SDL_mixer.h>
#include <SDL/SDL_ttf.h>

#include <cstdlib>
#include <string>

namespace {

void QuitSdl() { SDL_Quit(); }
void QuitTtf() { TTF_Quit(); }
void CloseMixer() { Mix_CloseAudio(); }

// Screen positions are 16-bit in SDL's rectangles; larger values wrap.
Sint16 ScreenCoordinate(int value)
{
    // The narrowing is modular, so 70000 becomes 4464 and -1 stays -1.
    return static_cast<Sint16>(static_cast<Uint16>(static_cast<unsigned>(value)));
}

}

Kernel::Kernel(int width, int height, int bpp, Uint32 flags, unsigned numLayers, unsigned numSprites,
    unsigned fps, unsigned numSfxChunks, unsigned numMixChannels, unsigned numFonts)
    : screen(nullptr)
    , ok(true)
    , input(nullptr)
    , gfx(nullptr)
    , sound(nullptr)
    , msPerFrame(1000 / fps)
    , timer(nullptr)
    , fpsCounter(nullptr)
    , fpsFont(nullptr)
{
    ErrLog << "<< Creating the Kernel >>\n";
    // Zero layers is changed to one so the managers still get a layer, but ok is cleared.
    if (numLayers == 0) {
        ErrLog << "Error: number of Layers is 0 - Changing it to 1\n";
        numLayers = 1;
        ok = false;
    }
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        ErrLog << "Failed to initialise SDL Video: " << SDL_GetError() << "\n";
        ok = false;
        return;
    }
    // Each shutdown is registered just after its library starts.
    std::atexit(QuitSdl);
    screen = SDL_SetVideoMode(width, height, bpp, flags);
    if (!screen) {
        ErrLog << "Failed to initialise the screen surface: " << SDL_GetError() << "\n";
        ok = false;
        return;
    }
    if (TTF_Init() < 0) {
        ok = false;
        return;
    }
    std::atexit(QuitTtf);
    // The modules come after the screen, because the font manager sizes its text overlay from it.
    input = new InputModule();
    gfx = new GfxModuleWrapper(numLayers, numSprites, numFonts, screen);
    timer = new Timer();
    fpsCounter = new FPSCounter();
    ErrLog << "Framerate capped at " << fps << "fps (" << msPerFrame << " ms per frame)\n";
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    // Frequency 11025 Hz, signed 16-bit little-endian samples, mono, 256-sample buffer.
    if (Mix_OpenAudio(11025, AUDIO_S16LSB, 1, 256) < 0) {
        ErrLog << "Failed to set audio mixer: " << SDL_GetError() << "\n";
        ok = false;
        return;
    }
    std::atexit(CloseMixer);
    sound = new SoundModuleWrapper(numSfxChunks, numMixChannels);
    // If the font cannot be opened, fpsFont stays null and each Render logs the frame-rate line
    // instead of drawing it.
    fpsFont = gfx->fontManager->CreateFont("./Fonts/adlibn.ttf", 12);
    ErrLog << "<< Created the Kernel >>\n";
}

Kernel::~Kernel()
{
    ErrLog << "<< Destroying Kernel >>\n";
    // The fps font's cell goes back to the pool before the pool is destroyed.
    if (gfx)
        gfx->fontManager->FreeFont(fpsFont);
    if (screen)
        SDL_FreeSurface(screen);
    // The modules are deleted before the library shutdowns below, so their fonts close while
    // SDL_ttf still runs.
    delete input;
    delete gfx;
    delete sound;
    delete timer;
    delete fpsCounter;
    Mix_CloseAudio();
    TTF_Quit();
    SDL_Quit();
    ErrLog << "<< Destroyed Kernel >>\n";
}

void Kernel::DrawLayers()
{
    SpriteManager* sprites = gfx->spriteManager;
    sprites->RebuildLayerLists();
    const std::vector<BGLayer*>& layers = gfx->bgManager->layers;
    // Each layer is drawn and then the sprites listed for it, so a sprite covers its own layer and
    // those behind it, and later layers cover it.
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const BGLayer* layer = layers[index];
        DrawSurfaceWrapper(layer->surface, screen, ScreenCoordinate(layer->x), ScreenCoordinate(layer->y), nullptr);
        for (Sprite* sprite : sprites->layerLists[index]) {
            // The source rectangle moves one frame width per frame number: frame 3 of 16-wide
            // frames starts at x 48.
            sprite->frameRect.x = ScreenCoordinate(static_cast<int>(sprite->frame * sprite->frameRect.w));
            DrawSurfaceWrapper(sprite->surface, screen, ScreenCoordinate(sprite->x), ScreenCoordinate(sprite->y), &sprite->frameRect);
        }
    }
}

void Kernel::Render()
{
    DrawLayers();
    FontManager* fonts = gfx->fontManager;
    // Shows the count published at the last whole second.
    fonts->RenderText(fpsFont, 1, 1, "FPS: " + std::to_string(fpsCounter->fps), 255, 255, 255, 0);
    fonts->DrawTextSurface(screen);
    Platform::WaitForBlitterIdle();
    SDL_Flip(screen);
    // After a double-buffered flip the back buffer holds an older frame, so it is blanked before
    // the next frame draws.
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    // Refills and reopens the overlay for the next frame's text.
    fonts->ClearTextSurface();
    fpsCounter->Update();
}

void Kernel::CapFrameRate()
{
    // This lap spans everything since the previous cap; at 60 fps msPerFrame is 16, so 10 ms
    // elapsed sleeps 6.
    const Uint32 elapsed = timer->Lap();
    if (elapsed < msPerFrame)
        Timer::Delay(msPerFrame - elapsed);
    // Restarts the lap after the sleep, so the sleep is not counted in the next frame.
    timer->Lap();
}
