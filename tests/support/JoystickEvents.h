#pragma once
// Pushes the events the console's controls produce into SDL's queue, for
// tests that drive the input module as the console would.
#include <SDL/SDL.h>

// Joystick-0 button numbers of the console.
namespace ConsoleButton {
constexpr Uint8 Up = 0;
constexpr Uint8 Left = 2;
constexpr Uint8 Down = 4;
constexpr Uint8 Right = 6;
constexpr Uint8 Select = 9;
constexpr Uint8 A = 12;
constexpr Uint8 B = 13;
constexpr Uint8 UpperFace = 14;
constexpr Uint8 LowerFace = 15;
constexpr Uint8 Count = 19;
}

inline void PushJoystickButton(Uint8 button, bool down, Uint8 joystick = 0)
{
    SDL_Event event {};
    event.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    event.jbutton.which = joystick;
    event.jbutton.button = button;
    event.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

inline void PushQuit()
{
    SDL_Event event {};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}
