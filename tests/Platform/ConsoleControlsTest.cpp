#include "Platform/ConsoleControls.h"
#include "ToolKit/InputModule.h"
#include "support/SdlSession.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    SDLKey key;
    Uint32 bit;
};

class ConsoleControls : public ::testing::TestWithParam<KeyCase> {
protected:
    void SetUp() override { Platform::InstallConsoleControls(); }

    // What SDL does with a key event from the window: offer it to the filter.
    static int OfferKey(SDLKey key, bool down)
    {
        SDL_Event event {};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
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

INSTANTIATE_TEST_SUITE_P(Keyboard, ConsoleControls, ::testing::Values(
    KeyCase { SDLK_UP, 0x8 }, KeyCase { SDLK_DOWN, 0x4 }, KeyCase { SDLK_LEFT, 0x1 }, KeyCase { SDLK_RIGHT, 0x2 },
    KeyCase { SDLK_KP7, 0x20 }, KeyCase { SDLK_KP9, 0x10 }, KeyCase { SDLK_KP1, 0x80 }, KeyCase { SDLK_KP3, 0x40 },
    KeyCase { SDLK_z, 0x200 }, KeyCase { SDLK_x, 0x400 }, KeyCase { SDLK_s, 0x100 }, KeyCase { SDLK_c, 0x800 },
    KeyCase { SDLK_RETURN, 0x10000 }, KeyCase { SDLK_BACKSPACE, 0x8000 }, KeyCase { SDLK_q, 0x1000 },
    KeyCase { SDLK_w, 0x2000 }, KeyCase { SDLK_PLUS, 0x40000 }, KeyCase { SDLK_MINUS, 0x20000 },
    KeyCase { SDLK_SPACE, 0x4000 }));

TEST_F(ConsoleControls, AnUnmappedKeyPressesNothing)
{
    EXPECT_EQ(Platform::ConsoleButtonOfKey(SDLK_F1), -1);
    EXPECT_EQ(OfferKey(SDLK_F1, true), 0);
    input.Update();
    EXPECT_EQ(input.buttons, 0u);
}

}
