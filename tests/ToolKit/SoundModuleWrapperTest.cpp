/*
 * Checks how the sound module wrapper is built and torn down, using the log lines it writes, and
 * the state it is in once built with 16 effect cells and 4 mixer channels. Each test runs inside
 * an SDL session that must have audio open, and a log capture records every line written during
 * the test. The shutdown test runs twice, once without and once with a music stream loaded,
 * because only a loaded stream adds the stream-freeing lines. In both runs music and every effect
 * channel must be silent afterwards.
 */
#include "ToolKit/SoundModuleWrapper.h"

#include "ToolKit/MusicManager.h"
#include "ToolKit/SfxManager.h"

#include "support/LogCapture.h"
#include "support/RowName.h"
#include "support/SdlSession.h"
#include "support/SoundFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class SoundModuleWrapperTest : public ::testing::Test {
protected:
    // Every test drives the mixer, so the test stops here when the session could not open audio,
    // before any mixer call.
    void SetUp() override { ASSERT_TRUE(session.audioOpen); }

    // The session is declared before the log capture, so capture ends before the session closes.
    SdlSession session { true };
    LogCapture log;
};

TEST_F(SoundModuleWrapperTest, MakesTheEffectManagerBeforeTheMusicManager)
{
    // The first argument is the number of effect cells and the second the number of mixer
    // channels, as the "Opening 4 Channels" line below shows.
    SoundModuleWrapper wrapper(16, 4);

    // The effect manager finishes opening its channels before the music manager is started.
    EXPECT_EQ(log.Lines(), (Lines {
                               "<< Creating the SoundModuleWrapper >>",
                               "<< Creating SfxManager >>",
                               "Opening 4 Channels",
                               "Opened 4 Channels",
                               "<< Created SfxManager >>",
                               "<< Creating a Music Manager >>",
                               "<< Created a Music Manager >>",
                               "<< Created the SoundModuleWrapper >>",
                           }));
}

TEST_F(SoundModuleWrapperTest, StartsWithFourChannelsSixteenFreeCellsNoStreamAndHalfVolume)
{
    SoundModuleWrapper wrapper(16, 4);

    // Passing -1 to Mix_AllocateChannels only queries the channel count.
    EXPECT_EQ(Mix_AllocateChannels(-1), 4);
    ASSERT_NE(wrapper.sfxManager, nullptr);
    ASSERT_NE(wrapper.musicManager, nullptr);
    EXPECT_EQ(wrapper.sfxManager->FreeCount(), 16u);
    EXPECT_EQ(wrapper.musicManager->music, nullptr);
    // Both managers start at 64, half of the mixer's maximum of 128.
    EXPECT_EQ(wrapper.sfxManager->volume, 64);
    EXPECT_EQ(wrapper.musicManager->volume, 64);
}

// One shutdown row: a name for the test, whether a music stream is playing when the wrapper is
// destroyed, and the exact log lines expected from the destruction.
struct ShutdownCase {
    const char* name;
    bool streamLoaded;
    Lines lines;
};

// Makes gtest print a row by its name.
void PrintTo(const ShutdownCase& row, std::ostream* out) { *out << row.name; }

class SoundModuleShutdownTest : public SoundModuleWrapperTest, public ::testing::WithParamInterface<ShutdownCase> {
};

TEST_P(SoundModuleShutdownTest, DeletesTheMusicManagerBeforeTheEffectManager)
{
    const ShutdownCase& shutdown = GetParam();
    // Held in a unique_ptr so the wrapper can be destroyed at a chosen point and the log checked
    // afterwards.
    auto wrapper = std::make_unique<SoundModuleWrapper>(16, 4);
    if (shutdown.streamLoaded) {
        wrapper->musicManager->LoadMusic(SoundFixtures::LongTone());
        wrapper->musicManager->Play(1);
    }
    // In both rows an effect is playing at shutdown, so the check that no channel is playing shows
    // that the effect manager's teardown stopped it.
    wrapper->sfxManager->PlayChunk(wrapper->sfxManager->CreateChunk(SoundFixtures::LongTone()), 0);
    // Drops the build and play lines, so only destruction lines are compared.
    log.Clear();

    wrapper.reset();

    EXPECT_EQ(log.Lines(), shutdown.lines);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
    // The music-finished flag is expected to be set in both rows, even when no stream was ever
    // loaded.
    EXPECT_TRUE(MusicFinished.load());
}

// The two rows differ only by the pair of stream-freeing lines inside the music manager's
// teardown.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutStream, SoundModuleShutdownTest,
    ::testing::Values(
        ShutdownCase { "WithoutStream", false,
            {
                "<< Destroying the SoundModuleWrapper >>",
                "<< Destroying a Music Manager >>",
                "<< Destroyed a Music Manager >>",
                "<< Destroying the Sfx Manager >>",
                "Stopped all Channels",
                "<< Destroyed the Sfx Manager >>",
                "<< Destroyed the SoundModuleWrapper >>",
            } },
        ShutdownCase { "WithStream", true,
            {
                "<< Destroying the SoundModuleWrapper >>",
                "<< Destroying a Music Manager >>",
                "Freeing the Music stream",
                "Freeed the Music stream",
                "<< Destroyed a Music Manager >>",
                "<< Destroying the Sfx Manager >>",
                "Stopped all Channels",
                "<< Destroyed the Sfx Manager >>",
                "<< Destroyed the SoundModuleWrapper >>",
            } }),
    RowName());

}
