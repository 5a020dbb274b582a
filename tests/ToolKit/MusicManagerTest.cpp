/*
 * Each fixture opens an SDL audio session, captures log lines and owns one MusicManager. The tests
 * drive its load, play, pause, resume, stop, rewind and free calls. Each call is judged by its log
 * lines, the manager's music pointer and volume, the mixer's own state, and the shared
 * MusicFinished flag. That flag is set by a finished hook when a stream ends. Parameter tables run
 * one test body over every way of ending a stream, every call made with no stream, and every bad
 * file from SoundFixtures.
 */
#include "ToolKit/MusicManager.h"

#include "support/LogCapture.h"
#include "support/RowName.h"
#include "support/SdlSession.h"
#include "support/SoundFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using SoundFixtures::WaitUntil;

namespace {

using Lines = std::vector<std::string>;

class MusicManagerTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp skips the test body, so no test runs against a session whose audio
    // did not open.
    void SetUp() override { ASSERT_TRUE(session.audioOpen); }
    // Tests that clear the flag by hand leave it as every test finds it.
    void TearDown() override { MusicFinished.store(true); }

    bool HasFinished() const { return manager.IsMusicFinished(); }
    // A false result means WaitUntil never saw the flag set while it polled.
    bool WaitForFinish() const { return WaitUntil([this] { return HasFinished(); }); }

    // Plays the short tone straight through the mixer with the flag cleared by
    // hand, and tells whether a finished hook set it when the stream ended.
    static bool HookFiresWhenAStreamEnds()
    {
        Mix_Music* stream = Mix_LoadMUS(SoundFixtures::ShortTone().c_str());
        EXPECT_NE(stream, nullptr);
        // The flag is cleared only after loading, so only the end of this playback can set it
        // again.
        MusicFinished.store(false);
        Mix_PlayMusic(stream, 1);
        // The mixer lets go of the stream and calls the hook in the same
        // locked pass, so once it reports no stream the hook has had its turn.
        EXPECT_TRUE(WaitUntil([] { return Mix_GetMusicType(nullptr) == MUS_NONE; }));
        // The flag is read before the stream is freed and before it is restored to true for the
        // next check.
        const bool fired = MusicFinished.load();
        Mix_FreeMusic(stream);
        MusicFinished.store(true);
        return fired;
    }

    // Members are built in declaration order and destroyed in reverse. The audio session is
    // therefore open before the manager exists and is closed only after the manager is gone.
    SdlSession session { true };
    LogCapture log;
    MusicManager manager;
};

TEST_F(MusicManagerTest, IsFinishedBeforeAnythingIsLoaded)
{
    EXPECT_TRUE(HasFinished());
    EXPECT_EQ(manager.music, nullptr);
    // A fresh manager starts at volume 64, half of SDL_mixer's maximum of 128.
    EXPECT_EQ(manager.volume, 64);
}

TEST_F(MusicManagerTest, LoadingLogsAndSetsTheMixerVolumeWithoutStarting)
{
    // Setting another mixer volume first means a 64 read back by the query below can only come
    // from LoadMusic.
    Mix_VolumeMusic(100);
    log.Clear();
    manager.LoadMusic(SoundFixtures::ShortTone());

    EXPECT_EQ(log.Lines(), (Lines { "Loading new Music file: " + SoundFixtures::ShortTone(), "Loaded Music file" }));
    EXPECT_NE(manager.music, nullptr);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_TRUE(HasFinished());
}

TEST_F(MusicManagerTest, PlayClearsTheFlagAndTheEndOfTheStreamSetsItAgain)
{
    manager.LoadMusic(SoundFixtures::ShortTone());
    log.Clear();
    manager.Play(1);

    EXPECT_EQ(log.Lines(), (Lines { "Playing the Music stream" }));
    // The flag is already false straight after Play, long before the short tone could end.
    EXPECT_FALSE(HasFinished());
    EXPECT_TRUE(WaitForFinish());
    EXPECT_NE(manager.music, nullptr);
}

TEST_F(MusicManagerTest, PlayAfterTheEndStartsTheStreamAgain)
{
    manager.LoadMusic(SoundFixtures::ShortTone());
    manager.Play(1);
    ASSERT_TRUE(WaitForFinish());

    manager.Play(1);
    EXPECT_FALSE(HasFinished());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_TRUE(WaitForFinish());
}

TEST_F(MusicManagerTest, PauseHoldsTheStreamUnfinishedUntilResumed)
{
    manager.LoadMusic(SoundFixtures::ShortTone());
    manager.Play(1);
    log.Clear();
    manager.Pause();

    EXPECT_EQ(log.Lines(), (Lines { "Pausing the Music stream" }));
    EXPECT_EQ(Mix_PausedMusic(), 1);
    // Longer than the whole stream: a held stream does not reach its end.
    SDL_Delay(500);
    EXPECT_FALSE(HasFinished());

    log.Clear();
    manager.Resume();
    EXPECT_EQ(log.Lines(), (Lines { "Resuming the Music stream" }));
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_TRUE(WaitForFinish());
}

TEST_F(MusicManagerTest, PlayAfterPauseStartsTheStreamUnheld)
{
    manager.LoadMusic(SoundFixtures::ShortTone());
    manager.Play(1);
    manager.Pause();

    manager.Play(1);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_FALSE(HasFinished());
    EXPECT_TRUE(WaitForFinish());
}

// Each row holds a pointer to a no-argument MusicManager method, the log lines it must write, and
// whether manager.music is still non-null afterwards.
struct EndingCase {
    const char* name;
    void (MusicManager::*end)();
    Lines lines;
    bool streamStaysLoaded;
};

// googletest finds this overload to print the row, so failures show its name rather than raw
// bytes.
void PrintTo(const EndingCase& row, std::ostream* out) { *out << row.name; }

class MusicEndingTest : public MusicManagerTest, public ::testing::WithParamInterface<EndingCase> {
};

TEST_P(MusicEndingTest, EndsAPlayingStreamAndSetsTheFlag)
{
    const EndingCase& ending = GetParam();
    // The long tone is still playing when the ending call runs, which the ASSERT below confirms.
    manager.LoadMusic(SoundFixtures::LongTone());
    manager.Play(1);
    ASSERT_FALSE(HasFinished());
    log.Clear();

    (manager.*ending.end)();

    EXPECT_EQ(log.Lines(), ending.lines);
    EXPECT_TRUE(HasFinished());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    // Stop and Rewind keep the loaded stream, while FreeMusic releases it.
    EXPECT_EQ(manager.music != nullptr, ending.streamStaysLoaded);
}

INSTANTIATE_TEST_SUITE_P(EachWayToEnd, MusicEndingTest,
    ::testing::Values(
        EndingCase { "Stop", &MusicManager::Stop, { "Stopping the Music stream" }, true },
        EndingCase { "Rewind", &MusicManager::Rewind, { "Rewind the Music stream" }, true },
        EndingCase { "FreeMusic", &MusicManager::FreeMusic, { "Freeing the Music stream", "Freeed the Music stream" }, false }),
    RowName());

// If Stop removed the finished hook, the flag would stay false after the second Play and
// WaitForFinish would fail.
TEST_F(MusicManagerTest, StoppedStreamKeepsItsHookForTheNextPlay)
{
    manager.LoadMusic(SoundFixtures::ShortTone());
    manager.Play(1);
    manager.Stop();

    manager.Play(1);
    EXPECT_FALSE(HasFinished());
    EXPECT_TRUE(WaitForFinish());
}

TEST_F(MusicManagerTest, FreeingRemovesTheFinishedHook)
{
    manager.LoadMusic(SoundFixtures::ShortTone());
    manager.FreeMusic();

    // After FreeMusic the end of a stream played straight through the mixer no longer sets the
    // flag.
    EXPECT_FALSE(HookFiresWhenAStreamEnds());
}

TEST_F(MusicManagerTest, LoadingRegistersTheFinishedHook)
{
    manager.LoadMusic(SoundFixtures::ShortTone());

    EXPECT_TRUE(HookFiresWhenAStreamEnds());
}

struct WithoutStreamCase {
    const char* name;
    void (*call)(MusicManager&);
    Lines lines;
};

void PrintTo(const WithoutStreamCase& row, std::ostream* out) { *out << row.name; }

class MusicWithoutStreamTest : public MusicManagerTest, public ::testing::WithParamInterface<WithoutStreamCase> {
};

TEST_P(MusicWithoutStreamTest, LogsTheRefusalAndLeavesTheFlag)
{
    const WithoutStreamCase& refused = GetParam();
    // Each call runs once with the flag true and once with it false, so any write to the flag
    // shows up in one of the two passes.
    for (const bool flag : { true, false }) {
        MusicFinished.store(flag);
        log.Clear();

        refused.call(manager);

        EXPECT_EQ(log.Lines(), refused.lines);
        EXPECT_EQ(HasFinished(), flag);
        EXPECT_EQ(manager.music, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(EachOperation, MusicWithoutStreamTest,
    ::testing::Values(
        WithoutStreamCase { "Play", [](MusicManager& m) { m.Play(1); }, { "Playing the Music stream", "No Music stream" } },
        WithoutStreamCase { "Stop", [](MusicManager& m) { m.Stop(); }, { "Stopping the Music stream", "No Music stream" } },
        WithoutStreamCase { "Pause", [](MusicManager& m) { m.Pause(); }, { "Pausing the Music stream", "No Music stream" } },
        WithoutStreamCase { "Resume", [](MusicManager& m) { m.Resume(); }, { "Resuming the Music stream", "No Music stream" } },
        WithoutStreamCase { "Rewind", [](MusicManager& m) { m.Rewind(); }, { "Rewind the Music stream", "No Music stream" } },
        WithoutStreamCase { "FreeMusic", [](MusicManager& m) { m.FreeMusic(); }, { "Freeing the Music stream", "No Music Stream to be freed" } }),
    RowName());

class MusicBadFileTest : public MusicManagerTest, public ::testing::WithParamInterface<SoundFixtures::BadFile> {
};

// A long tone is playing when the bad file is loaded. The log shows the old stream being freed
// before the load fails, leaving no stream, nothing playing, the flag set and no hook left
// registered.
TEST_P(MusicBadFileTest, LoadingFreesTheSongBeforeAndLeavesNoStream)
{
    const std::string file = GetParam().path();
    manager.LoadMusic(SoundFixtures::LongTone());
    manager.Play(1);
    log.Clear();

    manager.LoadMusic(file);

    EXPECT_EQ(log.Lines(), (Lines { "Loading new Music file: " + file, "Freeing the Music stream", "Freeed the Music stream", "Error loading Music file" }));
    EXPECT_EQ(manager.music, nullptr);
    EXPECT_TRUE(HasFinished());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_FALSE(HookFiresWhenAStreamEnds());
}

TEST_P(MusicBadFileTest, LoadingWithNothingLoadedOnlyLogsTheError)
{
    const std::string file = GetParam().path();
    log.Clear();

    manager.LoadMusic(file);

    EXPECT_EQ(log.Lines(), (Lines { "Loading new Music file: " + file, "Error loading Music file" }));
    EXPECT_EQ(manager.music, nullptr);
    EXPECT_TRUE(HasFinished());
}

INSTANTIATE_TEST_SUITE_P(MissingOrUndecodable, MusicBadFileTest, SoundFixtures::BadFiles(), RowName());

TEST_F(MusicManagerTest, VolumeSteppedWithoutAStreamAppliesToTheNextLoad)
{
    // Two calls take the volume from 64 to 60 while no stream is loaded.
    manager.VolumeDown();
    manager.VolumeDown();
    ASSERT_EQ(manager.volume, 60);
    // Resetting the mixer first means a 60 read back below must come from LoadMusic applying the
    // stored volume.
    Mix_VolumeMusic(100);

    manager.LoadMusic(SoundFixtures::ShortTone());

    EXPECT_EQ(Mix_VolumeMusic(-1), 60);
}

}
