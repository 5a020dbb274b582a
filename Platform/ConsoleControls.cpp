#include "Platform/ConsoleControls.h"

#include <cstdint>

namespace Platform {

namespace {

constexpr int ButtonCount = 19;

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

constexpr int BindingCount = sizeof(keyBindings) / sizeof(keyBindings[0]);
static_assert(BindingCount <= 64, "one bit per binding");

// The bindings whose keys are down, as the key events said, and the state of
// each console button (bit n for button n) as the events pushed so far told
// the game. They differ while SDL's queue, which holds 128 events, is full.
std::uint64_t heldBindings = 0;
Uint32 buttonsSent = 0;

int BindingOfKey(SDLKey key)
{
    for (int binding = 0; binding < BindingCount; ++binding) {
        if (keyBindings[binding].key == key)
            return binding;
    }
    return -1;
}

Uint32 ButtonsHeld()
{
    Uint32 held = 0;
    for (int binding = 0; binding < BindingCount; ++binding) {
        if (heldBindings & (std::uint64_t { 1 } << binding))
            held |= 1u << keyBindings[binding].button;
    }
    return held;
}

}

// A button event for every button whose keys changed since the game was
// last told; a push that the full queue refuses stays owed for the next try.
bool PushOwedButtonEvents()
{
    const Uint32 held = ButtonsHeld();
    bool pushed = false;
    for (int button = 0; button < ButtonCount; ++button) {
        const Uint32 bit = 1u << button;
        if ((held & bit) == (buttonsSent & bit))
            continue;
        const bool down = held & bit;
        SDL_Event joystickEvent {};
        joystickEvent.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
        joystickEvent.jbutton.which = 0;
        joystickEvent.jbutton.button = static_cast<Uint8>(button);
        joystickEvent.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
        if (SDL_PushEvent(&joystickEvent) == 0) {
            buttonsSent ^= bit;
            pushed = true;
        }
    }
    return pushed;
}

namespace {

// SDL offers every key event to the filter, even when its queue is full.
int SDLCALL KeyToConsoleButton(const SDL_Event* event)
{
    if (event->type != SDL_KEYDOWN && event->type != SDL_KEYUP)
        return 1;
    const int binding = BindingOfKey(event->key.keysym.sym);
    if (binding >= 0) {
        const std::uint64_t bit = std::uint64_t { 1 } << binding;
        heldBindings = event->type == SDL_KEYDOWN ? heldBindings | bit : heldBindings & ~bit;
    }
    PushOwedButtonEvents();
    // The game reads no keyboard events: keep them out of the queue.
    return 0;
}

}

int ConsoleButtonOfKey(SDLKey key)
{
    const int binding = BindingOfKey(key);
    return binding >= 0 ? keyBindings[binding].button : -1;
}

void InstallConsoleControls()
{
    heldBindings = 0;
    buttonsSent = 0;
    SDL_SetEventFilter(KeyToConsoleButton);
}

}
