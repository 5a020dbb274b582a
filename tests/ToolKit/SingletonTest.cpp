/*
 * Checks that Singleton registers one instance per type at its own address and clears it on
 * destruction. Death tests match the assertion messages raised when no instance exists, when a
 * second instance is made, and when the destructor finds the pointer already cleared.
 */
#include "ToolKit/GameState.h"
#include "ToolKit/Singleton"

#include <gtest/gtest.h>

namespace {

class ProbeState : public GameStateModule::GameState, public Singleton<ProbeState> {
};

TEST(SingletonDeathTest, AskingWhenNoneExistsFailsTheLine34Check)
{
    // EXPECT_DEATH treats the message as a regex, so the brackets, stars and parentheses are
    // escaped. The .* absorbs the namespace prefix before ProbeState.
    EXPECT_DEATH(ProbeState::GetSingletonPtr(),
        "Singleton:34: static T\\* Singleton<T>::GetSingletonPtr\\(\\) \\[with T = .*ProbeState\\]: Assertion `_Singleton' failed");
}

TEST(SingletonDeathTest, SecondInstanceFailsTheLine16Check)
{
    ProbeState first;
    EXPECT_DEATH(ProbeState second,
        "Singleton:16: Singleton<T>::Singleton\\(\\) \\[with T = .*ProbeState\\]: Assertion `!_Singleton' failed");
}

TEST(SingletonDeathTest, DestroyingAnUnregisteredInstanceFailsTheLine24Check)
{
    EXPECT_DEATH(
        {
            ProbeState state;
            Singleton<ProbeState>::_Singleton = nullptr;
        },
        "Singleton:24: Singleton<T>::~Singleton\\(\\) \\[with T = .*ProbeState\\]: Assertion `_Singleton' failed");
}

TEST(Singleton, RegistersTheInstanceAtItsOwnAddress)
{
    ProbeState state;
    GameStateModule::GameState* asState = &state;
    EXPECT_EQ(ProbeState::GetSingletonPtr(), &state);
    EXPECT_EQ(static_cast<void*>(ProbeState::GetSingletonPtr()), static_cast<void*>(asState));
}

TEST(Singleton, ANewInstanceMayBeMadeAfterTheOldOneIsDeleted)
{
    auto* first = new ProbeState;
    delete first;
    EXPECT_EQ(Singleton<ProbeState>::_Singleton, nullptr);
    // After the delete nothing is registered, so asking for the instance dies just as it does
    // before any instance exists.
    EXPECT_DEATH(ProbeState::GetSingletonPtr(), "Assertion `_Singleton' failed");

    ProbeState second;
    EXPECT_EQ(ProbeState::GetSingletonPtr(), &second);
}

}
