/*
 * Checks Timer and FPSCounter against a FakeClock, so every lap and frame length is set exactly
 * rather than measured. Timer::Lap returns the milliseconds since the previous lap or since
 * construction. The FPS counter turns Update calls into a count of frames per completed second,
 * which the later tests trace with 33 ms frames.
 */
#include "ToolKit/FPSCounter.h"
#include "ToolKit/Timer.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Timer, LapsCountMillisecondsAndRestart)
{
    FakeClock clock(500);
    Timer timer;
    // The clock has not moved yet, so the first lap is 0; each later lap counts from the tick the
    // previous lap read.
    EXPECT_EQ(timer.Lap(), 0u);
    clock.Advance(33);
    EXPECT_EQ(timer.Lap(), 33u);
    clock.Advance(7);
    EXPECT_EQ(timer.Lap(), 7u);
}

TEST(Timer, LapIsCorrectAcrossTheWrapOfTheTickCount)
{
    // This starts 16 ticks before the 32-bit count wraps. After advancing 0x20 the count reads
    // 0x10, and 0x10 - 0xFFFFFFF0 in unsigned arithmetic is 0x20.
    FakeClock clock(0xFFFFFFF0u);
    Timer timer;
    clock.Advance(0x20);
    EXPECT_EQ(timer.Lap(), 0x20u);
}

TEST(Timer, DelaySleepsThroughSdl)
{
    FakeClock clock(100);
    Timer::Delay(0);
    Timer::Delay(800);
    EXPECT_EQ(clock.Delays(), (std::vector<Uint32> { 0, 800 }));
    // Delay(0) is recorded too, and the two delays move the fake clock from 100 to 900.
    EXPECT_EQ(clock.Now(), 900u);
}

TEST(Timer, LogsItsLifeWithTheStartTick)
{
    FakeClock clock(4321);
    LogCapture log;
    { Timer timer; }
    EXPECT_EQ(log.Lines(), (std::vector<std::string> {
        "<< Creating a Timer >>",
        "<< Created a Timer with start tick count: 4321 >>",
        "<< Destroying a Timer >>",
        "<< Desttroyed a Timer >>",
    }));
}

TEST(FPSCounter, LogsItsLifeAroundItsTimer)
{
    FakeClock clock(10);
    LogCapture log;
    { FPSCounter counter; }
    EXPECT_EQ(log.Lines(), (std::vector<std::string> {
        "<< Creating a Timer >>",
        "<< Created a Timer with start tick count: 10 >>",
        "<< Creating a FPS Counter >>",
        "<< Created a FPS Counter >>",
        "<< Destroying a FPS Counter >>",
        "<< Destroyed a FPS Counter >>",
        "<< Destroying a Timer >>",
        "<< Desttroyed a Timer >>",
    }));
}

// Runs frames of the given lengths and returns fps after each.
std::vector<Uint32> FpsAfterFrames(FakeClock& clock, FPSCounter& counter, const std::vector<Uint32>& frameLengths)
{
    std::vector<Uint32> shown;
    for (Uint32 length : frameLengths) {
        clock.Advance(length);
        counter.Update();
        shown.push_back(counter.fps);
    }
    return shown;
}

TEST(FPSCounter, ShowsZeroUntilTheFirstSecondIsComplete)
{
    FakeClock clock;
    FPSCounter counter;
    // 30 frames of 33 ms add up to 990 ms, short of 1000, so fps stays 0.
    const std::vector<Uint32> shown = FpsAfterFrames(clock, counter, std::vector<Uint32>(30, 33));
    for (Uint32 fps : shown)
        EXPECT_EQ(fps, 0u);
    EXPECT_EQ(counter.elapsedMs, 990u);
}

TEST(FPSCounter, SteadyThirtyThreeMillisecondFramesShowThirtyOneThenThirtyThirtyThirtyOne)
{
    FakeClock clock;
    FPSCounter counter;
    std::vector<Uint32> completed;
    Uint32 previous = 0;
    // 31 frames reach 1023 ms (fps 31, 23 carried), 30 more reach 1013 (fps 30, 13 carried), 30
    // more reach 1003 (fps 30, 3 carried) and 31 more reach 1026 (fps 31).
    for (int frame = 0; frame < 31 + 30 + 30 + 31; ++frame) {
        clock.Advance(33);
        counter.Update();
        if (counter.frames == 0) {
            completed.push_back(counter.fps);
            EXPECT_NE(counter.fps, 0u);
        }
        previous = counter.fps;
    }
    EXPECT_EQ(completed, (std::vector<Uint32> { 31, 30, 30, 31 }));
    EXPECT_EQ(previous, 31u);
}

TEST(FPSCounter, ALongFrameCompletesOneSecondAndCarriesTheRest)
{
    FakeClock clock;
    FPSCounter counter;
    FpsAfterFrames(clock, counter, std::vector<Uint32>(31, 33));
    ASSERT_EQ(counter.fps, 31u);
    ASSERT_EQ(counter.elapsedMs, 23u);
    // Ten more frames and one of 647 ms bring the count to exactly 1000 ms.
    FpsAfterFrames(clock, counter, std::vector<Uint32>(10, 33));
    FpsAfterFrames(clock, counter, { 647 });
    // 23 + 10 × 33 + 647 is exactly 1000, which completes the second with 11 frames and nothing
    // carried.
    ASSERT_EQ(counter.fps, 11u);
    ASSERT_EQ(counter.elapsedMs, 0u);

    // A 2500 ms frame counts as one frame and removes only one second, leaving 1500. The next 33
    // ms frame brings that to 1533, which completes again with fps 1.
    EXPECT_EQ(FpsAfterFrames(clock, counter, { 2500 }), std::vector<Uint32> { 1 });
    EXPECT_EQ(counter.elapsedMs, 1500u);
    EXPECT_EQ(FpsAfterFrames(clock, counter, { 33 }), std::vector<Uint32> { 1 });
    EXPECT_EQ(counter.elapsedMs, 533u);
    EXPECT_EQ(counter.frames, 0u);
}

}
