/*
 * Pushes joystick button and quit events into SDL's queue and checks the bit mask InputModule
 * keeps after each Update. Button indices 0 to 18 each map to one bit, higher indices change
 * nothing, and presses and releases are read per Update, so a press and its release in one Update
 * cancel out. Directions are exclusive: a cardinal press clears a held diagonal and a diagonal
 * pressed while a cardinal is held is not set. previousButtons trails buttons by one Update, quit
 * stays set once seen, and the module logs its construction, joystick opening and destruction.
 */
#include "ToolKit/InputModule.h"
#include "support/JoystickEvents.h"
#include "support/LogCapture.h"
#include "support/RowName.h"
#include "support/SdlSession.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class InputModuleTest : public ::testing::Test {
protected:
    SdlSession sdl;
    InputModule input;
};

// One queued joystick event: the button index and whether it is a press or a release.
struct ButtonEvent {
    Uint8 button;
    bool down;
};

// One table row: the events fed in order and the mask expected after the last Update.
struct InputCase {
    const char* name;
    std::vector<ButtonEvent> events;
    Uint32 expectedButtons;
};

// Lets gtest print a failing row by its name.
void PrintTo(const InputCase& row, std::ostream* out) { *out << row.name; }

class InputSequence : public InputModuleTest, public ::testing::WithParamInterface<InputCase> {
};

// Each event is taken in its own update, as if the player acted between frames.
TEST_P(InputSequence, LeavesTheExpectedBits)
{
    // One Update per event, so each press or release is read in a later frame than the one before.
    for (const ButtonEvent& event : GetParam().events) {
        PushJoystickButton(event.button, event.down);
        input.Update();
    }
    EXPECT_EQ(input.buttons, GetParam().expectedButtons);
}

// For example, CardinalDropsAHeldDiagonal presses Left (2, bit 0x1) then DownLeft (3, bit 0x80)
// and ends at 0x1, and DroppedDiagonalDoesNotComeBack then releases Left to reach 0;
// ButtonAbove18ChangesNothing sets and clears 0x400 around indices 19 and 200, ending at 0.
INSTANTIATE_TEST_SUITE_P(Buttons, InputSequence, ::testing::Values(
    InputCase { "EachButtonSetsItsBit_Up", { { 0, true } }, 0x8 },
    InputCase { "UpLeft", { { 1, true } }, 0x20 },
    InputCase { "Left", { { 2, true } }, 0x1 },
    InputCase { "DownLeft", { { 3, true } }, 0x80 },
    InputCase { "Down", { { 4, true } }, 0x4 },
    InputCase { "DownRight", { { 5, true } }, 0x40 },
    InputCase { "Right", { { 6, true } }, 0x2 },
    InputCase { "UpRight", { { 7, true } }, 0x10 },
    InputCase { "Start", { { 8, true } }, 0x10000 },
    InputCase { "Select", { { 9, true } }, 0x8000 },
    InputCase { "L", { { 10, true } }, 0x1000 },
    InputCase { "R", { { 11, true } }, 0x2000 },
    InputCase { "A", { { 12, true } }, 0x200 },
    InputCase { "B", { { 13, true } }, 0x400 },
    InputCase { "UpperFace", { { 14, true } }, 0x100 },
    InputCase { "LowerFace", { { 15, true } }, 0x800 },
    InputCase { "VolumeUp", { { 16, true } }, 0x40000 },
    InputCase { "VolumeDown", { { 17, true } }, 0x20000 },
    InputCase { "StickClick", { { 18, true } }, 0x4000 },
    InputCase { "ReleaseClearsTheBit", { { 12, true }, { 13, true }, { 12, false } }, 0x400 },
    InputCase { "ButtonAbove18ChangesNothing", { { 13, true }, { 19, true }, { 200, true }, { 13, false }, { 19, false } }, 0 },
    InputCase { "CardinalDropsAHeldDiagonal", { { 2, true }, { 3, true } }, 0x1 },
    InputCase { "DroppedDiagonalDoesNotComeBack", { { 2, true }, { 3, true }, { 2, false } }, 0 },
    InputCase { "UpOverUpLeftLeavesUpOnly", { { 1, true }, { 0, true } }, 0x8 },
    InputCase { "ReleasingUpLeavesNoDirection", { { 1, true }, { 0, true }, { 0, false } }, 0 },
    InputCase { "DiagonalAloneStays", { { 1, true } }, 0x20 },
    InputCase { "ReleasingAClearBitChangesNothing", { { 13, false } }, 0 },
    InputCase { "PressingASetBitChangesNothing", { { 13, true }, { 13, true } }, 0x400 }),
    RowName());

// Both events are read in the same Update and cancel out, so neither the current nor the previous
// mask ever holds 0x400.
TEST_F(InputModuleTest, APressAndItsReleaseInOneUpdateAreNeverSeen)
{
    PushJoystickButton(13, true);
    PushJoystickButton(13, false);
    input.Update();
    EXPECT_EQ(input.buttons, 0u);
    EXPECT_EQ(input.previousButtons, 0u);
}

// previousButtons holds the mask from the Update before, so a held button shows in both only from
// the second Update on.
TEST_F(InputModuleTest, PreviousButtonsHoldTheLastFramesBits)
{
    PushJoystickButton(13, true);
    input.Update();
    EXPECT_EQ(input.buttons, 0x400u);
    EXPECT_EQ(input.previousButtons, 0u);

    input.Update();
    EXPECT_EQ(input.buttons, 0x400u);
    EXPECT_EQ(input.previousButtons, 0x400u);
}

// A press reported on joystick 3 still sets its bit.
TEST_F(InputModuleTest, TheJoystickIndexIsNotLookedAt)
{
    PushJoystickButton(12, true, 3);
    input.Update();
    EXPECT_EQ(input.buttons, 0x200u);
}

// Quit keeps the mask as it was, and the flag stays set through a later Update with no events.
TEST_F(InputModuleTest, QuitSetsTheFlagAndKeepsTheButtons)
{
    PushJoystickButton(4, true);
    input.Update();
    PushQuit();
    input.Update();
    EXPECT_TRUE(input.quit);
    EXPECT_EQ(input.buttons, 0x4u);
    input.Update();
    EXPECT_TRUE(input.quit);
}

TEST(InputModuleLog, LogsItsLifeAndTheJoystick)
{
    SdlSession sdl;
    LogCapture log;
    { InputModule input; }
    EXPECT_EQ(log.Lines(), (std::vector<std::string> {
        "<< Creating Input Module >>",
        "Hid the mouse cursor",
        "Opening Joystick port 0 for GP2X",
        "Opened Joystick port 0 for GP2X",
        "<< Created Input Module>>",
        "<< Destroying the Input Module >>",
        "<< Destroyed the Input Module >>",
    }));
}

}
