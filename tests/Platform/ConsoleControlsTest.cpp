/*
 * Checks the console controls, which a filter installed in SDL uses to turn keyboard events into
 * the joystick button bits the game reads. Each test offers key events straight to that filter,
 * which drops them, then calls InputModule::Update and reads its buttons. A button stays held
 * while any key mapped to it is down. Key changes made while SDL's event queue is full still show
 * up as the buttons held.
 */
#include "Platform/ConsoleControls.h"
#include "ToolKit/InputModule.h"
#include "support/SdlSession.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// A key and the single button bit it must set.
struct KeyCase {
    SDLKey key;
    Uint32 bit;
};

// SDL_GetKeyName knows no key until SDL's video has started, and test names
// are made before any test starts it.
std::string KeyName(SDLKey key)
{
    // Letters give names like "KeyA", and keypad digits names like "Keypad7".
    if (key >= SDLK_a && key <= SDLK_z)
        return std::string("Key") + static_cast<char>('A' + (key - SDLK_a));
    if (key >= SDLK_KP0 && key <= SDLK_KP9)
        return "Keypad" + std::to_string(key - SDLK_KP0);
    switch (key) {
    case SDLK_UP:
        return "Up";
    case SDLK_DOWN:
        return "Down";
    case SDLK_LEFT:
        return "Left";
    case SDLK_RIGHT:
        return "Right";
    case SDLK_RETURN:
        return "Return";
    case SDLK_BACKSPACE:
        return "Backspace";
    case SDLK_PLUS:
        return "Plus";
    case SDLK_MINUS:
        return "Minus";
    case SDLK_SPACE:
        return "Space";
    default:
        return "Key" + std::to_string(key);
    }
}

// Prints a row as, for example, "Up to button bit 0x8".
void PrintTo(const KeyCase& row, std::ostream* out)
{
    *out << KeyName(row.key) << " to button bit 0x" << std::hex << row.bit << std::dec;
}

class ConsoleControls : public ::testing::TestWithParam<KeyCase> {
protected:
    // Runs after the fixture's SDL session and input module are built, so the filter is installed
    // in a live SDL.
    void SetUp() override { Platform::InstallConsoleControls(); }

    // What SDL does with a key event from the window: offer it to the filter.
    static int OfferKey(SDLKey key, bool down)
    {
        SDL_Event event {};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        // Calls the installed filter directly; in SDL a filter that returns 0 drops the event.
        return SDL_GetEventFilter()(&event);
    }

    SdlSession sdl;
    InputModule input;
};

TEST_P(ConsoleControls, AKeyArrivesAsTheConsolesJoystickButton)
{
    EXPECT_EQ(OfferKey(GetParam().key, true), 0) << "the key event itself is dropped";
    input.Update();
    EXPECT_EQ(input.buttons, GetParam().bit);

    OfferKey(GetParam().key, false);
    input.Update();
    EXPECT_EQ(input.buttons, 0u);
}

// Test names come from KeyName, so each row is named after its key.
INSTANTIATE_TEST_SUITE_P(Keyboard, ConsoleControls, ::testing::Values(
    KeyCase { SDLK_UP, 0x8 }, KeyCase { SDLK_DOWN, 0x4 }, KeyCase { SDLK_LEFT, 0x1 }, KeyCase { SDLK_RIGHT, 0x2 },
    KeyCase { SDLK_KP7, 0x20 }, KeyCase { SDLK_KP9, 0x10 }, KeyCase { SDLK_KP1, 0x80 }, KeyCase { SDLK_KP3, 0x40 },
    KeyCase { SDLK_z, 0x200 }, KeyCase { SDLK_x, 0x400 }, KeyCase { SDLK_s, 0x100 }, KeyCase { SDLK_c, 0x800 },
    KeyCase { SDLK_RETURN, 0x10000 }, KeyCase { SDLK_BACKSPACE, 0x8000 }, KeyCase { SDLK_q, 0x1000 },
    KeyCase { SDLK_w, 0x2000 }, KeyCase { SDLK_PLUS, 0x40000 }, KeyCase { SDLK_MINUS, 0x20000 },
    KeyCase { SDLK_SPACE, 0x4000 }),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return KeyName(info.param.key); });

// Both the up arrow and keypad 8 map to Up, so releasing one while the other is down leaves Up
// held.
TEST_F(ConsoleControls, AButtonStaysHeldWhileAnyOfItsKeysIsDown)
{
    OfferKey(SDLK_UP, true);
    OfferKey(SDLK_KP8, true);
    OfferKey(SDLK_UP, false);
    input.Update();
    EXPECT_EQ(input.buttons, Buttons::Up);

    OfferKey(SDLK_KP8, false);
    input.Update();
    EXPECT_EQ(input.buttons, 0u);
}

// Fills what is left of SDL's event queue with events the game ignores.
int FillTheEventQueue()
{
    SDL_Event filler {};
    filler.type = SDL_USEREVENT;
    int pushed = 0;
    // SDL_PushEvent returns 0 while the event is queued and fails once the queue is full, so the
    // count is the room that was left.
    while (SDL_PushEvent(&filler) == 0)
        ++pushed;
    return pushed;
}

// As when the game halts for a confirmation while a key-mapper types on:
// the key events of the halt arrive at once and overflow the queue.
TEST_F(ConsoleControls, KeysChangedWhileTheQueueIsFullEndUpAsTheButtonsHeld)
{
    // X is held, then the queue is filled so none of the following changes can be queued.
    OfferKey(SDLK_x, true);
    ASSERT_GT(FillTheEventQueue(), 0);

    OfferKey(SDLK_BACKSPACE, true);
    OfferKey(SDLK_x, false);
    OfferKey(SDLK_LEFT, true);
    OfferKey(SDLK_LEFT, false);
    OfferKey(SDLK_UP, true);
    ASSERT_EQ(FillTheEventQueue(), 0) << "the queue had room for the changes";

    input.Update();
    // Only the held set counts: Backspace gives Select, Left's press and release cancel out, and
    // X's release clears its bit. A second Update gives the same result.
    EXPECT_EQ(input.buttons, Buttons::Select | Buttons::Up);
    input.Update();
    EXPECT_EQ(input.buttons, Buttons::Select | Buttons::Up);

    OfferKey(SDLK_BACKSPACE, false);
    OfferKey(SDLK_UP, false);
    input.Update();
    EXPECT_EQ(input.buttons, 0u);
}

TEST_F(ConsoleControls, AnUnmappedKeyPressesNothing)
{
    // An unmapped key has no button (-1), yet the filter still drops its event and sets no bit.
    EXPECT_EQ(Platform::ConsoleButtonOfKey(SDLK_F1), -1);
    EXPECT_EQ(OfferKey(SDLK_F1, true), 0);
    input.Update();
    EXPECT_EQ(input.buttons, 0u);
}

}
