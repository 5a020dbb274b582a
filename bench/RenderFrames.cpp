// Draws a fixed number of play-screen frames, for counting the instructions
// of the render pass with callgrind: only DrawFrames is collected.
#include "PlayScreenScene.h"

#include <cstdlib>

__attribute__((noinline)) void DrawFrames(PlayScreenScene& scene, int frames)
{
    for (int i = 0; i < frames; ++i)
        scene.DrawFrame();
}

int main(int argc, char** argv)
{
    const unsigned arrows = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 20;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 100;
    PlayScreenScene scene(arrows);
    // One frame first, so that the measured frames all look alike.
    scene.DrawFrame();
    DrawFrames(scene, frames);
    return 0;
}
