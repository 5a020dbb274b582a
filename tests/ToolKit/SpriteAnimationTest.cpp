/*
 * Checks Sprite::Animate against a table of rows. Each row gives the starting fields, then the
 * frame and the finished flag expected after each call. The rows cover looping and non-looping
 * strips, a frame delay, zero delays, pausing, a frame past the end of the strip, and an empty
 * strip. A separate test checks how a pause lines up with the delay counter.
 */
#include "ToolKit/Sprite.h"

#include "support/RowName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct AnimationCase {
    const char* name;
    Uint32 frame;
    Uint32 numFrames;
    Uint32 frameDelay;
    Uint32 delayCounter;
    bool loop;
    bool paused;
    bool finished;
    // The frame and the finished flag after each step.
    std::vector<Uint32> frames;
    // Holds one entry per Animate call, matching frames.
    std::vector<bool> finishedAfter;
};

void PrintTo(const AnimationCase& row, std::ostream* out) { *out << row.name; }

class SpriteAnimation : public ::testing::TestWithParam<AnimationCase> {
};

TEST_P(SpriteAnimation, StepsThroughTheStrip)
{
    const AnimationCase& c = GetParam();
    Sprite sprite;
    sprite.frame = c.frame;
    sprite.numFrames = c.numFrames;
    sprite.frameDelay = c.frameDelay;
    sprite.delayCounter = c.delayCounter;
    sprite.loop = c.loop;
    sprite.paused = c.paused;
    sprite.finished = c.finished;

    std::vector<Uint32> frames;
    std::vector<bool> finishedAfter;
    // Runs as many Animate calls as the row lists expected frames.
    for (std::size_t step = 0; step < c.frames.size(); ++step) {
        sprite.Animate();
        frames.push_back(sprite.frame);
        finishedAfter.push_back(sprite.finished);
    }

    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(finishedAfter, c.finishedAfter);
}

// One-letter names keep the table rows short.
constexpr bool F = false;
constexpr bool T = true;

// Highlights: with delay 3 the frame moves on every third call. With delay 0, a counter of 1 gives
// one move and a counter of 0 gives none. A pause holds the frame and clears finished. A frame
// past the end goes to 0 when looping, or to the last frame with finished set when not, even while
// paused. An empty non-looping strip rests on numFrames - 1, which wraps to the largest Uint32.
INSTANTIATE_TEST_SUITE_P(Sequences, SpriteAnimation,
    ::testing::Values(
        AnimationCase { "RestsOnTheLastFrameWithoutLoop", 0, 4, 1, 1, F, F, F, { 1, 2, 3, 3, 3 }, { F, F, F, T, T } },
        AnimationCase { "StartsAgainWithLoop", 0, 4, 1, 1, T, F, F, { 1, 2, 3, 0, 1 }, { F, F, F, F, F } },
        AnimationCase { "MovesEveryThirdStep", 0, 9, 3, 3, T, F, F, { 0, 0, 1, 1, 1, 2, 2, 2, 3 }, { F, F, F, F, F, F, F, F, F } },
        AnimationCase { "StandsStillWithDelayAndCounterZero", 2, 4, 0, 0, T, F, F, { 2, 2, 2, 2 }, { F, F, F, F } },
        AnimationCase { "MovesOnceThenStandsStillWithDelayZero", 0, 4, 0, 1, T, F, F, { 1, 1, 1, 1 }, { F, F, F, F } },
        AnimationCase { "HoldsItsFrameWhilePaused", 2, 4, 1, 1, T, T, F, { 2, 2, 2 }, { F, F, F } },
        AnimationCase { "PausedOnTheLastFrameClearsFinished", 3, 4, 1, 1, F, T, T, { 3, 3 }, { F, F } },
        AnimationCase { "PausedBeyondTheStripLoopsToTheFirstFrame", 7, 4, 1, 1, T, T, F, { 0 }, { F } },
        AnimationCase { "PausedBeyondTheStripRestsOnTheLastFrame", 7, 4, 1, 1, F, T, F, { 3 }, { T } },
        AnimationCase { "EmptyStripLoopsToFrameZero", 0, 0, 1, 1, T, F, F, { 0, 0 }, { F, F } },
        AnimationCase { "EmptyStripWithoutLoopWrapsBelowZero", 0, 0, 1, 1, F, F, F, { 4294967295u, 4294967295u }, { T, T } }),
    RowName());

// With delay 2 the moves fall on calls 2 and 4. The move due on call 2 comes while paused, so the
// counter resets to 2 but the frame stays at 0. Call 4, no longer paused, moves the frame to 1.
TEST(SpriteAnimationPause, CounterRunsOnWhilePausedAndMovingResumesAtTheNextMove)
{
    Sprite sprite;
    sprite.numFrames = 4;
    sprite.frameDelay = 2;
    sprite.delayCounter = 2;
    sprite.loop = true;

    sprite.Animate();
    sprite.paused = true;
    sprite.Animate();
    EXPECT_EQ(sprite.frame, 0u);
    EXPECT_EQ(sprite.delayCounter, 2u);
    sprite.Animate();
    sprite.paused = false;
    sprite.Animate();

    EXPECT_EQ(sprite.frame, 1u);
}

}
