#pragma once
// One arrow of a step chart. The chart reader fills `type` and `position`;
// the play field borrows a sprite for the arrow while it is on screen and
// sets `type` to None once the arrow has been judged.
#include "Game/FixedPoint.h"

class Sprite;

struct Note {
    // The codes of `type`.
    enum Direction : int { None = 0, Left = 1, Down = 2, Up = 3, Right = 4 };

    int type = None;
    FixedPoint position; // 8.8 pixels from the chart's first step
    Sprite* sprite = nullptr;
};
