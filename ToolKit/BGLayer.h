#pragma once
// One background layer: the picture of a borrowed image-pool cell, drawn
// whole with its top-left corner at (x, y). Screens set the fields directly
// and hand the layer back to the BGManager to clear it; a cleared layer shows
// the BlankSurface at (0, 0). The layer never releases its cell.
#include "ToolKit/SurfaceWrapper.h"

class BGLayer {
public:
    // Zooms the cell's picture, once, to width x height; with single-precision
    // factors a side may come out one pixel short. The cell keeps the key
    // colour transparent, and every holder of the cell sees the new picture.
    // A null cell or a cell holding no picture is left alone.
    void ScaleTo(unsigned width, unsigned height);
    // The same, zooming by factor in both directions.
    void Scale(float factor);

    Sint32 x = 0;
    Sint32 y = 0;
    // Nothing reads it; it stays 1.
    Uint8 flag = 1;
    SurfaceWrapper* surface = BlankSurface;
};
