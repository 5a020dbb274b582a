/*
 * Resizes a layer's picture by turning a target size or a factor into x and y zoom factors for
 * ZoomPicture, which replaces the cell's picture in place.
 */
#include "ToolKit/BGLayer.h"

#include "ToolKit/PictureConversion.h"

void BGLayer::ScaleTo(unsigned width, unsigned height)
{
    if (!surface || !surface->surface)
        return;
    const SDL_Surface* picture = surface->surface;
    // For example, a 160-wide picture scaled to width 320 zooms by 2.0 across.
    float zoomX = static_cast<float>(width) / static_cast<float>(picture->w);
    float zoomY = static_cast<float>(height) / static_cast<float>(picture->h);
    ZoomPicture(*surface, zoomX, zoomY, ZoomKeying::KeepKeyColour);
}

void BGLayer::Scale(float factor)
{
    if (surface)
        ZoomPicture(*surface, factor, factor, ZoomKeying::KeepKeyColour);
}
