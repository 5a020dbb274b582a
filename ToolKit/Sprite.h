#pragma once
// One pooled sprite: a frame of a horizontal strip of equal frames, held in a
// borrowed image-pool cell, drawn at (x, y) among the sprites of its layer.
// Users set the fields directly; the SpriteManager advances the animation by
// one step per rendered frame, and the render pass sets frameRect.x to
// frame x frameRect.w before it draws.
#include "ToolKit/SurfaceWrapper.h"

class Sprite {
public:
    // One animation step: every frameDelay steps the frame moves on (unless
    // paused); past the last frame it starts again (loop) or rests on the
    // last one with finished set. Counters wrap modulo 2^32, so a delay of 0
    // holds the frame for 2^32 steps.
    void Animate();
    // Scales the frame size and the cell's picture by factor. The zoomed
    // picture carries no key colour. A null cell or a cell holding no picture
    // is left alone, frame size included.
    void Scale(float factor);

    Sint32 x = 0;
    Sint32 y = 0;
    Sint32 layer = 0;
    Uint32 frame = 0;
    Uint32 numFrames = 0;
    Uint32 frameDelay = 0;
    Uint32 delayCounter = 0;
    bool loop = false;
    bool paused = false;
    bool finished = false;
    SDL_Rect frameRect = { 0, 0, 0, 0 };
    SurfaceWrapper* surface = BlankSurface;
};
