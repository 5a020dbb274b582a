#pragma once
// A play-screen-like frame for measuring the kernel's render pass: a full
// background, a colour-keyed foreground, the four target arrows, a number of
// moving arrow sprites, both health bars, the grade sprite, and the score,
// combo and frame-rate texts. Pictures are made in memory so that the
// measurement needs no files.
#include <vector>

class Kernel;
class FontWrapper;
class Sprite;

class PlayScreenScene {
public:
    // Starts a kernel with the game's settings; SDL's drivers come from the
    // environment (the dummy ones for measuring).
    explicit PlayScreenScene(unsigned movingArrows);
    ~PlayScreenScene();

    PlayScreenScene(const PlayScreenScene&) = delete;
    PlayScreenScene& operator=(const PlayScreenScene&) = delete;

    // One frame as the play state draws it: the arrows move, the texts are
    // drawn, and the kernel renders.
    void DrawFrame();

private:
    Kernel* kernel;
    FontWrapper* font;
    std::vector<Sprite*> arrows;
    unsigned frame;
};
