#pragma once
// Keeps a copy of the screen as it stands at each SDL_Flip while a
// FlipCapture lives, so a test can look at a frame that the kernel draws,
// flips and then clears.
#include <SDL/SDL.h>

class FlipCapture {
public:
    FlipCapture();
    ~FlipCapture();

    FlipCapture(const FlipCapture&) = delete;
    FlipCapture& operator=(const FlipCapture&) = delete;

    int FlipCount() const;
    // The last flipped frame, in the screen's format; null before the first flip.
    SDL_Surface* LastFrame() const;
    // The colour of one pixel of the last flipped frame, mapped back to RGB.
    SDL_Color PixelAt(int x, int y) const;
};

// One pixel of a 16-bit surface as RGB.
SDL_Color PixelOf(SDL_Surface* surface, int x, int y);
