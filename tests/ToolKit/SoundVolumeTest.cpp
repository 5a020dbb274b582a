/*
 * Checks the volume steps of the music and effect managers in both directions. Each parameter row
 * holds a pointer to the step method, the step size and the limit. From the starting volume of 64,
 * 32 steps of 2 reach 128 going up or 0 going down, and one more step must change nothing. For
 * music, the mixer's own music volume is compared after each step. For effects, every loaded chunk
 * is compared, and chunks loaded after stepping must start at the stepped volume. No step may
 * write a log line.
 */
#include "ToolKit/MusicManager.h"
#include "ToolKit/SfxManager.h"

#include "support/LogCapture.h"
#include "support/RowName.h"
#include "support/SdlSession.h"
#include "support/SoundFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One direction of the volume buttons: 32 steps of 2 from 64 reach the limit.
template <typename Manager>
struct VolumeDirection {
    const char* name;
    // Member pointer that is called once per step as (manager.*step)().
    void (Manager::*step)();
    int stepSize;
    // Equals 64 + 32 * stepSize: 128 for Up and 0 for Down.
    int limit;
};

template <typename Manager>
void PrintTo(const VolumeDirection<Manager>& row, std::ostream* out)
{
    *out << row.name;
}

class MusicVolumeTest : public ::testing::TestWithParam<VolumeDirection<MusicManager>> {
protected:
    SdlSession session { true };
    LogCapture log;
    // Declared after the session, so the manager is built once audio is up and destroyed before
    // the session closes.
    MusicManager manager;
};

TEST_P(MusicVolumeTest, StepsByTwoToTheLimitThenLeavesTheMixerAlone)
{
    ASSERT_TRUE(session.audioOpen);
    const auto& direction = GetParam();
    log.Clear();
    // After step n the volume is 64 + 2n going up or 64 - 2n going down; for example step 10 gives
    // 84 or 44.
    for (int step = 1; step <= 32; ++step) {
        (manager.*direction.step)();
        ASSERT_EQ(manager.volume, 64 + step * direction.stepSize);
        // Mix_VolumeMusic(-1) reads the mixer volume without changing it.
        ASSERT_EQ(Mix_VolumeMusic(-1), manager.volume);
    }
    ASSERT_EQ(manager.volume, direction.limit);

    // A mixer volume set behind the manager's back shows whether the refused
    // step still called the mixer.
    Mix_VolumeMusic(50);
    (manager.*direction.step)();

    EXPECT_EQ(manager.volume, direction.limit);
    EXPECT_EQ(Mix_VolumeMusic(-1), 50);
    EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(BothDirections, MusicVolumeTest,
    ::testing::Values(
        VolumeDirection<MusicManager> { "Up", &MusicManager::VolumeUp, 2, 128 },
        VolumeDirection<MusicManager> { "Down", &MusicManager::VolumeDown, -2, 0 }),
    RowName());

class SfxVolumeTest : public ::testing::TestWithParam<VolumeDirection<SfxManager>> {
protected:
    SdlSession session { true };
    LogCapture log;
    // 16 effect cells on 4 mixer channels.
    SfxManager manager { 16, 4 };
};

TEST_P(SfxVolumeTest, EveryStepRewritesEachLoadedSoundUpToTheLimit)
{
    ASSERT_TRUE(session.audioOpen);
    const auto& direction = GetParam();
    // Three chunks: one playing, one loaded but silent, and one whose chunk is then cleared. Steps
    // must rewrite the first two whether or not they play, and must skip the emptied cell.
    ChunkWrapper* sounding = manager.CreateChunk(SoundFixtures::LongTone());
    ChunkWrapper* silent = manager.CreateChunk(SoundFixtures::ShortTone());
    ChunkWrapper* emptied = manager.CreateChunk(SoundFixtures::ShortTone());
    ASSERT_NE(emptied, nullptr);
    manager.ClearChunk(emptied);
    // PlayChunk returns the channel used, which is negative on failure.
    ASSERT_GE(manager.PlayChunk(sounding, 0), 0);
    log.Clear();

    for (int step = 1; step <= 32; ++step) {
        (manager.*direction.step)();
        ASSERT_EQ(manager.volume, 64 + step * direction.stepSize);
        ASSERT_EQ(sounding->chunk->volume, manager.volume);
        ASSERT_EQ(silent->chunk->volume, manager.volume);
    }
    (manager.*direction.step)();

    EXPECT_EQ(manager.volume, direction.limit);
    EXPECT_EQ(sounding->chunk->volume, direction.limit);
    // Stepping must not give the cleared cell a chunk again.
    EXPECT_EQ(emptied->chunk, nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_P(SfxVolumeTest, LaterSoundsLoadAtTheSteppedVolume)
{
    ASSERT_TRUE(session.audioOpen);
    const auto& direction = GetParam();
    for (int step = 0; step < 5; ++step)
        (manager.*direction.step)();
    // After 5 steps the volume is 74 going up or 54 going down.
    const int stepped = 64 + 5 * direction.stepSize;

    ChunkWrapper* created = manager.CreateChunk(SoundFixtures::ShortTone());
    ChunkWrapper* reloaded = manager.CreateChunk(SoundFixtures::ShortTone());
    // Loading into a cell that is already held returns that same cell.
    ASSERT_EQ(manager.LoadChunk(reloaded, SoundFixtures::LongTone()), reloaded);

    EXPECT_EQ(created->chunk->volume, stepped);
    EXPECT_EQ(reloaded->chunk->volume, stepped);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, SfxVolumeTest,
    ::testing::Values(
        VolumeDirection<SfxManager> { "Up", &SfxManager::VolumeUp, 2, 128 },
        VolumeDirection<SfxManager> { "Down", &SfxManager::VolumeDown, -2, 0 }),
    RowName());

}
