#pragma once
// The engine object: starts SDL's video, the screen mode, SDL_ttf and the
// mixer, owns the input, graphics and sound modules, draws every frame and
// caps the frame rate. main makes one and reads ok afterwards; a kernel that
// is not ok is never used. The destructor gives everything back and shuts
// the libraries down.
#include <SDL/SDL.h>

class InputModule;
class GfxModuleWrapper;
class SoundModuleWrapper;
class Timer;
class FPSCounter;
class FontWrapper;

// Hardware surface, hardware palette, double buffer.
constexpr Uint32 ScreenFlags = 0x60000001;

class Kernel {
public:
    Kernel(int width, int height, int bpp, Uint32 flags, unsigned numLayers, unsigned numSprites,
        unsigned fps, unsigned numSfxChunks, unsigned numMixChannels, unsigned numFonts);
    ~Kernel();

    Kernel(const Kernel&) = delete;
    Kernel& operator=(const Kernel&) = delete;

    // Draws the layers with their sprites, the frame rate and the text
    // overlay, flips, and readies the back buffer and overlay for the next frame.
    void Render();
    // Sleeps out what is left of the frame period since the previous cap.
    void CapFrameRate();

    SDL_Surface* screen;
    bool ok;
    InputModule* input;
    GfxModuleWrapper* gfx;
    SoundModuleWrapper* sound;
    Uint32 msPerFrame;
    Timer* timer;
    FPSCounter* fpsCounter;
    FontWrapper* fpsFont;

private:
    void DrawLayers();
};
