#pragma once
// Turns the console's controls, which arrive as buttons of SDL joystick 0,
// into button bits. Once per frame Update drains SDL's event queue; the bits
// of the previous frame stay beside the current ones so that readers can tell
// a newly pressed button from a held one. The only reader of SDL events.
#include <SDL/SDL.h>

namespace Buttons {
constexpr Uint32 Left = 0x1;
constexpr Uint32 Right = 0x2;
constexpr Uint32 Down = 0x4;
constexpr Uint32 Up = 0x8;
constexpr Uint32 UpRight = 0x10;
constexpr Uint32 UpLeft = 0x20;
constexpr Uint32 DownRight = 0x40;
constexpr Uint32 DownLeft = 0x80;
constexpr Uint32 UpperFace = 0x100;
constexpr Uint32 A = 0x200;
constexpr Uint32 B = 0x400;
constexpr Uint32 LowerFace = 0x800;
constexpr Uint32 L = 0x1000;
constexpr Uint32 R = 0x2000;
constexpr Uint32 StickClick = 0x4000;
constexpr Uint32 Select = 0x8000;
constexpr Uint32 Start = 0x10000;
constexpr Uint32 VolumeDown = 0x20000;
constexpr Uint32 VolumeUp = 0x40000;
constexpr Uint32 Cardinals = 0xF;
constexpr Uint32 Diagonals = 0xF0;
constexpr int Count = 19;

// The bit of each joystick-0 button number, 0 to 18.
constexpr Uint32 BitOfButton[Count] = {
    Up, UpLeft, Left, DownLeft, Down, DownRight, Right, UpRight,
    Start, Select, L, R, A, B, UpperFace, LowerFace, VolumeUp, VolumeDown, StickClick,
};
}

class InputModule {
public:
    InputModule();
    ~InputModule();

    void Update();

    Uint32 buttons;
    Uint32 previousButtons;
    bool quit;

private:
    void Take(const SDL_Event& event);
};

// Set now and clear in the previous frame.
inline bool IsNewlyPressed(const InputModule& input, Uint32 bit)
{
    return (input.buttons & bit) && !(input.previousButtons & bit);
}
