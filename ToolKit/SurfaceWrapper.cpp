/*
 * Holds the shared blank-cell pointer and the cell blit, which skips a null cell.
 */
#include "ToolKit/SurfaceWrapper.h"

#include "ToolKit/PictureConversion.h"

SurfaceWrapper* BlankSurface = nullptr;

void DrawSurfaceWrapper(const SurfaceWrapper* cell, SDL_Surface* target, Sint16 x, Sint16 y, SDL_Rect* source)
{
    if (cell)
        DrawPicture(cell->surface, target, x, y, source);
}
