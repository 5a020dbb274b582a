/*
 * Accumulates the timer's laps frame by frame and, each time a full second has gathered, publishes
 * the frame count and restarts it.
 */
#include "ToolKit/FPSCounter.h"

#include "ToolKit/Log.h"

FPSCounter::FPSCounter()
    : fps(0)
    , frames(0)
    , elapsedMs(0)
{
    ErrLog << "<< Creating a FPS Counter >>\n";
    // Starts the first lap at construction.
    timer.Lap();
    ErrLog << "<< Created a FPS Counter >>\n";
}

FPSCounter::~FPSCounter()
{
    ErrLog << "<< Destroying a FPS Counter >>\n";
    ErrLog << "<< Destroyed a FPS Counter >>\n";
}

void FPSCounter::Update()
{
    const Uint32 lap = timer.Lap();
    frames += 1;
    elapsedMs += lap;
    if (elapsedMs >= 1000) {
        fps = frames;
        frames = 0;
        // For example, 60 frames totalling 1016 ms publish 60 and carry 16 ms into the next
        // second.
        elapsedMs -= 1000;
    }
}
