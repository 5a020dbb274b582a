#pragma once
// Counts the frames drawn and, once per accumulated second, publishes the
// count in fps for the frame-rate display. The surplus over each second
// carries into the next.
#include "ToolKit/Timer.h"

class FPSCounter {
public:
    FPSCounter();
    ~FPSCounter();

    // Counts one frame; called once per frame after the flip.
    void Update();

    Uint32 fps;
    Uint32 frames;
    Uint32 elapsedMs;

private:
    Timer timer;
};
