#pragma once
// How the graphics module brings pictures into the screen's format. Pictures
// are converted once, when they are loaded or zoomed, so that the blits of
// every frame need no conversion. The key colour (255, 0, 255) marks the
// pixels that are never drawn; transparency is decided in the converted,
// 16-bit picture, and an alpha channel makes nothing transparent.
#include <SDL/SDL.h>

class SurfaceWrapper;

// The key colour as stored in format.
Uint32 KeyColourOf(const SDL_PixelFormat* format);

// Makes the key colour of surface transparent, with run-length encoding.
void SetKeyColour(SDL_Surface* surface);

// A new surface of the given size in the pixel format of screen, or null.
SDL_Surface* ScreenLikeSurface(const SDL_Surface* screen, int width, int height);

// A copy of original in the screen's format, or null when the conversion
// fails; original is released either way.
SDL_Surface* DisplayCopy(SDL_Surface* original);

// The same, with the key colour set on original first so that the copy
// carries it.
SDL_Surface* KeyedDisplayCopy(SDL_Surface* original);

enum class ZoomKeying { KeepKeyColour, DropKeyColour };

// Replaces the picture of cell by a copy zoomed by the two factors, without
// smoothing, each side cut to a whole number of pixels towards zero (at
// least 1). A cell holding no picture is left alone; when the zoom or the
// conversion fails the cell is left holding none.
void ZoomPicture(SurfaceWrapper& cell, double zoomX, double zoomY, ZoomKeying keying);

// Blits picture (the source rectangle of it, or all of it) onto target at
// (x, y); a null picture or target draws nothing.
void DrawPicture(SDL_Surface* picture, SDL_Surface* target, Sint16 x, Sint16 y, SDL_Rect* source);
