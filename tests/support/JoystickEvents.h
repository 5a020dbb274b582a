#pragma once
// Pushes the events the console's controls produce into SDL's queue, for
// tests that drive the input module as the console would.
#include <SDL/SDL.h>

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
