#include "ToolKit/Sprite.h"

#include "ToolKit/PictureConversion.h"

namespace {

// The product is cut to a whole number and kept in 16 bits. Products that an
// unsigned 32-bit number cannot hold saturate, as the console's conversion
// does, instead of being undefined.
Uint16 ScaledFrameLength(Uint16 length, float factor)
{
    float product = length * factor;
    if (!(product > 0))
        return 0;
    if (product >= 4294967296.0f)
        return static_cast<Uint16>(0xFFFFFFFFu);
    return static_cast<Uint16>(static_cast<Uint32>(product));
}

}

void Sprite::Animate()
{
    --delayCounter;
    if (delayCounter != 0)
        return;
    if (!paused)
        ++frame;
    delayCounter = frameDelay;
    finished = false;
    if (frame < numFrames)
        return;
    if (loop) {
        frame = 0;
    } else {
        frame = numFrames - 1;
        finished = true;
    }
}

void Sprite::Scale(float factor)
{
    if (!surface || !surface->surface)
        return;
    frameRect.w = ScaledFrameLength(frameRect.w, factor);
    frameRect.h = ScaledFrameLength(frameRect.h, factor);
    ZoomPicture(*surface, factor, factor, ZoomKeying::DropKeyColour);
}
