/*
 * Checks the state manager's stack of game states. RecordingState objects append "name.Call"
 * entries to a shared journal. Pushing pauses the old top before the new state is initialised, and
 * popping cleans up the top and resumes the state beneath. Update calls only the top state, and a
 * quit event empties the stack without cleaning up or resuming any state. The fixture builds a
 * full Kernel with a FakeClock, so Update also runs input and volume handling; joystick events
 * pushed beforehand show that this handling ran.
 */
#include "ToolKit/InputModule.h"
#include "ToolKit/Kernel.h"
#include "ToolKit/MusicManager.h"
#include "ToolKit/SfxManager.h"
#include "ToolKit/SoundModuleWrapper.h"
#include "ToolKit/StateManager.h"
#include "support/FakeClock.h"
#include "support/JoystickEvents.h"
#include "support/LogCapture.h"
#include "support/RecordingState.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Journal = std::vector<std::string>;

class StateManagerTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so journal exists before the three states that write
    // to it.
    StateManagerTest()
        : kernel(320, 240, 16, ScreenFlags, 5, 128, 30, 16, 4, 4)
        , states(&kernel)
        , bottom("bottom", journal)
        , middle("middle", journal)
        , top("top", journal)
    {
    }

    FakeClock clock;
    Kernel kernel;
    StateManager states;
    Journal journal;
    RecordingState bottom;
    RecordingState middle;
    RecordingState top;
};

TEST_F(StateManagerTest, PushingOntoAnEmptyStackOnlyInitialises)
{
    LogCapture log;
    // On an empty stack there is no top to pause, so the push only calls Init.
    states.PushState(&bottom);
    EXPECT_EQ(journal, (Journal { "bottom.Init" }));
    EXPECT_EQ(log.Lines(), (Journal { "Pushing a new Game State onto the Stack", "Initialising the new Game State" }));
}

TEST_F(StateManagerTest, PushingPausesTheOldTopBeforeInitialisingTheNewOne)
{
    states.PushState(&bottom);
    // Capture starts after the first push, so only the second push's lines are compared.
    LogCapture log;
    states.PushState(&top);
    EXPECT_EQ(journal, (Journal { "bottom.Init", "bottom.Pause", "top.Init" }));
    EXPECT_EQ(log.Lines(), (Journal {
        "Cleaning up the Game State that is at the top of the Stack",
        "Pushing a new Game State onto the Stack",
        "Initialising the new Game State",
    }));
}

TEST_F(StateManagerTest, PoppingCleansUpTheTopAndResumesTheOneBeneath)
{
    states.PushState(&bottom);
    states.PushState(&top);
    journal.clear();
    LogCapture log;
    states.PopState();
    EXPECT_EQ(journal, (Journal { "top.Cleanup", "bottom.Resume" }));
    EXPECT_EQ(log.Lines(), (Journal {
        "Cleaning up the Game State that is at the top of the Stack",
        "Popping off a Game State off the Stack",
        "Initialising the current Game State on top of the Stack",
    }));
}

TEST_F(StateManagerTest, PoppingTheOnlyStateResumesNothingAndTheFrameStillRuns)
{
    // The state pops itself from inside its own Update.
    bottom.onUpdate = [](StateManager* manager) { manager->PopState(); };
    states.PushState(&bottom);
    journal.clear();
    PushJoystickButton(16, true);
    states.Update();
    EXPECT_EQ(journal, (Journal { "bottom.Update", "bottom.Cleanup" }));
    EXPECT_TRUE(states.stack.empty());
    // The input and volume steps of that frame ran after the pop.
    EXPECT_EQ(kernel.input->buttons, 0x40000u);
    EXPECT_EQ(kernel.sound->musicManager->volume, 66);
}

TEST_F(StateManagerTest, TwoPopsInOneUpdateCleanUpAndResumeInTurn)
{
    states.PushState(&bottom);
    states.PushState(&middle);
    states.PushState(&top);
    // Each pop resumes the new top at once, so middle is resumed and then cleaned up before bottom
    // is resumed.
    top.onUpdate = [](StateManager* manager) {
        manager->PopState();
        manager->PopState();
    };
    journal.clear();
    states.Update();
    EXPECT_EQ(journal, (Journal { "top.Update", "top.Cleanup", "middle.Resume", "middle.Cleanup", "bottom.Resume" }));
    ASSERT_EQ(states.stack.size(), 1u);
    EXPECT_EQ(states.stack.back(), &bottom);
}

TEST_F(StateManagerTest, OnlyTheTopStateIsUpdated)
{
    states.PushState(&bottom);
    states.PushState(&top);
    journal.clear();
    states.Update();
    states.Update();
    EXPECT_EQ(journal, (Journal { "top.Update", "top.Update" }));
}

TEST_F(StateManagerTest, AQuitEventEmptiesTheStackWithoutCallingAnyState)
{
    states.PushState(&bottom);
    states.PushState(&top);
    journal.clear();
    PushQuit();
    LogCapture log;
    states.Update();
    // The top state still updates in the quit frame, but neither Cleanup nor Resume is called.
    EXPECT_EQ(journal, (Journal { "top.Update" }));
    EXPECT_TRUE(states.stack.empty());
    const Journal lines = log.Lines();
    // Only the last two lines are checked, because other steps of Update may log lines before
    // them.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Empting the entire stack");
    EXPECT_EQ(lines.back(), "Emptied the entire stack");
}

TEST_F(StateManagerTest, VolumeButtonsHeldTogetherStepUpThenDownInTheSameFrame)
{
    states.PushState(&bottom);
    // Buttons 16 and 17 held together step up to 66 and back down to 64 in one frame. With 17
    // released and 16 still held, each of the next two frames steps up, giving 68.
    PushJoystickButton(16, true);
    PushJoystickButton(17, true);
    states.Update();
    // Up to 66, then down to 64, for both managers.
    EXPECT_EQ(kernel.sound->musicManager->volume, 64);
    EXPECT_EQ(kernel.sound->sfxManager->volume, 64);

    PushJoystickButton(17, false);
    states.Update();
    states.Update();
    EXPECT_EQ(kernel.sound->musicManager->volume, 68);
    EXPECT_EQ(kernel.sound->sfxManager->volume, 68);
}

TEST(StateManagerLog, LogsItsLifeAndDropsTheStackUncalled)
{
    FakeClock clock;
    Kernel kernel(320, 240, 16, ScreenFlags, 5, 128, 30, 16, 4, 4);
    Journal journal;
    RecordingState state("only", journal);
    LogCapture log;
    {
        // The manager is destroyed with a state still on the stack, and that state gets no Cleanup
        // call.
        StateManager states(&kernel);
        states.PushState(&state);
    }
    EXPECT_EQ(journal, (Journal { "only.Init" }));
    EXPECT_EQ(log.Lines(), (Journal {
        "<< Creating Stack Manager >>",
        "<< Created Stack Manager >>",
        "Pushing a new Game State onto the Stack",
        "Initialising the new Game State",
        "<< Destroying State Manager >>",
        "<< Clearing State Manager Stack >>",
        "<< Destroyed State Manager >>",
    }));
}

}
