#include "Platform/ConsoleControls.h"

namespace Platform {

namespace {

struct KeyBinding {
    SDLKey key;
    int button;
};

// Button numbers as the console numbers them: 0 up, 1 up-left, 2 left,
// 3 down-left, 4 down, 5 down-right, 6 right, 7 up-right, 8 START, 9 SELECT,
// 10 L, 11 R, 12 A, 13 B, 14 upper face, 15 lower face, 16 volume up,
// 17 volume down, 18 stick click.
constexpr KeyBinding keyBindings[] = {
    { SDLK_UP, 0 },          { SDLK_KP8, 0 },
    { SDLK_KP7, 1 },
    { SDLK_LEFT, 2 },        { SDLK_KP4, 2 },
    { SDLK_KP1, 3 },
    { SDLK_DOWN, 4 },        { SDLK_KP2, 4 },
    { SDLK_KP3, 5 },
    { SDLK_RIGHT, 6 },       { SDLK_KP6, 6 },
    { SDLK_KP9, 7 },
    { SDLK_RETURN, 8 },      { SDLK_KP_ENTER, 8 },
    { SDLK_BACKSPACE, 9 },
    { SDLK_q, 10 },
    { SDLK_w, 11 },
    { SDLK_z, 12 },
    { SDLK_x, 13 },
    { SDLK_s, 14 },
    { SDLK_c, 15 },
    { SDLK_PLUS, 16 },       { SDLK_EQUALS, 16 },     { SDLK_KP_PLUS, 16 },
    { SDLK_MINUS, 17 },      { SDLK_KP_MINUS, 17 },
    { SDLK_SPACE, 18 },
};

int SDLCALL KeyToConsoleButton(const SDL_Event* event)
{
    if (event->type != SDL_KEYDOWN && event->type != SDL_KEYUP)
        return 1;
    const int button = ConsoleButtonOfKey(event->key.keysym.sym);
    if (button >= 0) {
        SDL_Event joystickEvent {};
        joystickEvent.type = event->type == SDL_KEYDOWN ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
        joystickEvent.jbutton.which = 0;
        joystickEvent.jbutton.button = static_cast<Uint8>(button);
        joystickEvent.jbutton.state = event->type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&joystickEvent);
    }
    // The game reads no keyboard events: keep them out of the queue.
    return 0;
}

}

int ConsoleButtonOfKey(SDLKey key)
{
    for (const KeyBinding& binding : keyBindings) {
        if (binding.key == key)
            return binding.button;
    }
    return -1;
}

void InstallConsoleControls()
{
    SDL_SetEventFilter(KeyToConsoleButton);
}

}
