/*
 * Drains SDL's events once per frame into one button word, keeping the previous frame's word
 * beside it so a new press can be told from a hold.
 */
#include "ToolKit/InputModule.h"

#include "Platform/ConsoleControls.h"
#include "ToolKit/Log.h"

InputModule::InputModule()
    : buttons(0)
    , previousButtons(0)
    , quit(false)
{
    ErrLog << "<< Creating Input Module >>\n";
    ErrLog << "Hid the mouse cursor\n";
    SDL_ShowCursor(0);
    ErrLog << "Opening Joystick port 0 for GP2X\n";
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0) {
        ErrLog << "Unable to init SDL_Joystick: " << SDL_GetError() << "\n";
    } else {
        ErrLog << "Opened Joystick port 0 for GP2X\n";
        // SDL sends joystick button events only for an opened joystick; the returned handle is not
        // kept.
        SDL_JoystickOpen(0);
    }
    ErrLog << "<< Created Input Module>>\n";
}

InputModule::~InputModule()
{
    ErrLog << "<< Destroying the Input Module >>\n";
    ErrLog << "<< Destroyed the Input Module >>\n";
}

void InputModule::Update()
{
    // Copied before draining, so previousButtons holds the last frame's state.
    previousButtons = buttons;
    // Once the queue is empty, the console layer pushes the button events
    // that a full queue refused, so no release is lost for good.
    do {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            Take(event);
    } while (Platform::PushOwedButtonEvents());
}

void InputModule::Take(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_JOYBUTTONDOWN:
        // Button numbers 19 and above are ignored rather than indexing past BitOfButton.
        if (event.jbutton.button < Buttons::Count)
            buttons |= Buttons::BitOfButton[event.jbutton.button];
        break;
    case SDL_JOYBUTTONUP:
        if (event.jbutton.button < Buttons::Count)
            buttons &= ~Buttons::BitOfButton[event.jbutton.button];
        break;
    case SDL_QUIT:
        quit = true;
        break;
    default:
        break;
    }
    // A held cardinal drops the diagonals; with Up and UpRight both down, only Up remains.
    if (buttons & Buttons::Cardinals)
        buttons &= ~Buttons::Diagonals;
}
