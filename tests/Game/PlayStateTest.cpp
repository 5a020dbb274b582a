// The play state around a song: choosing the built-in song, leaving it with
// SELECT held for 16 frames, ending it 31 frames after the music, and
// handing the results to the result screen beneath it.
#include "Game/PlayState.h"
#include "Game/RatingState.h"

#include "ToolKit/MusicManager.h"
#include "support/GameRun.h"
#include "support/RecordedState.h"
#include "support/RecordingState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The folder of the built-in song; SelectSong takes the music, chart and background paths from it.
const std::string SongFolder = "./Songs/Vem (Old Skool Mix)/";

class PlayStateTest : public ::testing::Test {
protected:
    // A recording state at the bottom of the stack, so leaving the song shows up as "Title.Resume"
    // in the journal.
    PlayStateTest() { run.states.PushState(&beneath); }

    // What the title screen does on "start": the song, then the result
    // screen and the play screen over it.
    void StartSong()
    {
        // The pushes match the title screen: rating first, then play on top, so popping play
        // uncovers the results. Clearing the journal leaves only entries from the test's own
        // frames.
        ASSERT_TRUE(play.SelectSong("", 0));
        run.states.PushState(&rating);
        run.states.PushState(&play);
        journal.clear();
    }

    // The same with a music file that does not exist.
    void StartSongWithoutMusic()
    {
        ASSERT_TRUE(play.SelectSong("", 0));
        // Only the music path changes; the chart and background stay those of the built-in song.
        play.playField.SetSongFiles(SongFolder + "no-such-music.ogg", SongFolder + "vemtrack.dwi",
            SongFolder + "vemtrack-bg.jpg");
        run.states.PushState(&rating);
        run.states.PushState(&play);
        journal.clear();
    }

    // The built-in song, its music stopped as if it had played to its end.
    void StartSongAndEndItsMusic()
    {
        StartSong();
        // Stopping the music makes IsMusicFinished true, which starts the count of frames toward
        // the end of the song.
        Music()->Stop();
    }

    MusicManager* Music() const { return run.Sound()->musicManager; }

    GameRun run;
    Journal journal;
    RecordingState beneath { "Title", journal };
    Recorded<RatingState> rating { "Rating", journal };
    // Each recorded state writes "Name.Event" entries into the shared journal.
    Recorded<PlayState> play { "Play", journal };
};

// Leaving with SELECT takes down both the play and the result screens back to the title; ending
// normally pops only the play state and uncovers the results.
const Journal LeftWithSelect = { "Play.Cleanup", "Rating.Resume", "Rating.Cleanup", "Title.Resume" };
const Journal EndedWithResults = { "Play.Cleanup", "Rating.Resume" };

TEST_F(PlayStateTest, SelectSongChoosesTheBuiltInSongAtBasic)
{
    // The name and number given are not used: any arguments select the built-in song at difficulty
    // 1.
    EXPECT_TRUE(play.SelectSong("anything", 42));
    EXPECT_EQ(play.playField.musicFile, SongFolder + "vemtrack.ogg");
    EXPECT_EQ(play.playField.chartFile, SongFolder + "vemtrack.dwi");
    EXPECT_EQ(play.playField.backgroundFile, SongFolder + "vemtrack-bg.jpg");
    EXPECT_EQ(play.playField.difficulty, 1);
}

TEST_F(PlayStateTest, InitTakesBothSoundsAndStartsTheMusic)
{
    StartSong();
    EXPECT_NE(play.backSound, nullptr);
    EXPECT_NE(play.startSound, nullptr);
    EXPECT_NE(play.backSound, play.startSound);
    EXPECT_EQ(play.musicFinishedFrames, 0u);
    EXPECT_NE(Music()->music, nullptr);
    EXPECT_FALSE(Music()->IsMusicFinished());
    EXPECT_FALSE(play.playField.notes.empty());
}

// Releasing SELECT resets the held count, so 15 frames plus 1 plus 15 more make 31 updates without
// the song being left; only the 16th consecutive held frame leaves.
TEST_F(PlayStateTest, SelectHeldFifteenFramesAndReleasedDoesNothingAndTheCountStartsAgain)
{
    StartSong();
    run.SetButtons(Buttons::Select);
    run.Frames(15);
    EXPECT_EQ(play.selectHeldFrames, 15u);
    run.SetButtons(0);
    run.Frame();
    EXPECT_EQ(play.selectHeldFrames, 0u);

    run.SetButtons(Buttons::Select);
    run.Frames(15);
    EXPECT_EQ(journal, Repeated("Play.Update", 31));
    EXPECT_EQ(run.Top(), &play);
    // HaltCount(800) stays 0 while the song runs; each leaving in these tests adds one.
    EXPECT_EQ(run.HaltCount(800), 0u);

    run.Frame();
    EXPECT_EQ(run.Top(), &beneath);
}

TEST_F(PlayStateTest, SelectHeldFromTheFirstFrameAbandonsTheSongInItsSixteenthUpdate)
{
    StartSong();
    run.SetButtons(Buttons::Select);
    run.Frames(15);
    ASSERT_EQ(run.Top(), &play);
    run.Frame();

    EXPECT_EQ(journal, Joined({ Repeated("Play.Update", 16), LeftWithSelect }));
    EXPECT_EQ(run.Top(), &beneath);
    EXPECT_EQ(run.HaltCount(800), 1u);
    // Leaving with SELECT hands no results, so the result screen keeps its eight empty lines.
    EXPECT_EQ(rating.resultLines, std::vector<std::string>(8));
    EXPECT_EQ(Music()->music, nullptr);
}

TEST_F(PlayStateTest, SelectStillHeldFromAnAbandonedSongAbandonsTheNextInItsFirstUpdate)
{
    StartSong();
    run.SetButtons(Buttons::Select);
    run.Frames(16);
    ASSERT_EQ(run.Top(), &beneath);

    StartSong();
    run.Frame();
    // The test expects the new song to be left in its first update, since SELECT was never
    // released between the songs.
    EXPECT_EQ(journal, Joined({ { "Play.Update" }, LeftWithSelect }));
}

// The music is already finished at Init, so the count runs from the first frame: 30 frames leave
// the song playing and the 31st ends it.
TEST_F(PlayStateTest, MusicThatNeverLoadsEndsTheSong31FramesAfterInit)
{
    StartSongWithoutMusic();
    ASSERT_TRUE(Music()->IsMusicFinished());
    run.Frames(30);
    EXPECT_EQ(run.Top(), &play);
    EXPECT_EQ(play.musicFinishedFrames, 30u);
    EXPECT_EQ(run.HaltCount(800), 0u);

    run.Frame();
    EXPECT_EQ(journal, Joined({ Repeated("Play.Update", 31), EndedWithResults }));
    EXPECT_EQ(run.Top(), &rating);
    EXPECT_EQ(run.HaltCount(800), 1u);
    // No arrow was played, so every handed count is "0".
    EXPECT_EQ(rating.resultLines, std::vector<std::string>(8, "0"));
    // Nothing was played: the result screen shows Failed.
    EXPECT_EQ(rating.cleared, 0);
}

// Each field gets a distinct value, so the test can see which line each one lands in.
TEST_F(PlayStateTest, HandsTheNineResultsToTheResultScreenInOrder)
{
    StartSongAndEndItsMusic();
    PlayField& field = play.playField;
    field.maxCombo = 101;
    field.missingCount = 202;
    field.booCount = 303;
    field.goodCount = 404;
    field.greatCount = 505;
    field.perfectCount = 606;
    field.marvelousCount = 707;
    field.score = 808080;
    run.Frames(31);
    ASSERT_EQ(run.Top(), &rating);
    // Screen order is Marvelous down to Missing, then the longest combo, then the score.
    EXPECT_EQ(rating.resultLines,
        (std::vector<std::string> { "707", "606", "505", "404", "303", "202", "101", "808080" }));
    EXPECT_EQ(rating.cleared, 1);
}

TEST_F(PlayStateTest, ASongFailedAtAnyMomentHandsMultiplierZero)
{
    StartSongAndEndItsMusic();
    // A cleared flag of 1 is set beforehand, so the test shows the play state overwriting it with
    // 0.
    rating.SetResults(0, 0, 0, 0, 0, 0, 0, 0, 1);
    play.playField.health = -1;
    run.Frame();
    // A single frame with negative health drops the multiplier to 0.
    ASSERT_EQ(play.playField.multiplier, 0);
    play.playField.health = 300;
    // Restoring health does not undo the failure; 1 + 30 frames reach the 31 that end the song.
    run.Frames(30);
    ASSERT_EQ(run.Top(), &rating);
    EXPECT_EQ(rating.cleared, 0);
}

// After 15 plain frames and 15 more with SELECT, the 31st frame brings the music count to its
// limit of 31 and the SELECT count to its 16 together; SELECT wins, so no results are handed.
TEST_F(PlayStateTest, WhenSelectAndTheMusicReachTheirCountsInTheSameFrameSelectWins)
{
    StartSongWithoutMusic();
    run.Frames(15);
    run.SetButtons(Buttons::Select);
    run.Frames(15);
    ASSERT_EQ(run.Top(), &play);
    ASSERT_EQ(play.musicFinishedFrames, 30u);
    ASSERT_EQ(play.selectHeldFrames, 15u);

    run.Frame();
    EXPECT_EQ(journal, Joined({ Repeated("Play.Update", 31), LeftWithSelect }));
    EXPECT_EQ(rating.resultLines, std::vector<std::string>(8));
    EXPECT_EQ(run.HaltCount(800), 1u);
}

TEST_F(PlayStateTest, ResumeAfterPauseStartsTheSongAgainFromItsBeginning)
{
    StartSong();
    const FixedPoint start = play.playField.songPosition;
    run.Frames(5);
    ASSERT_NE(play.playField.songPosition, start);

    journal.clear();
    // Covering and uncovering the play state pauses and resumes it; on resume the song position,
    // the music and the finished count all start again.
    run.CoverAndUncover(0);

    EXPECT_EQ(journal, (Journal { "Play.Pause", "Play.Resume" }));
    EXPECT_EQ(run.Top(), &play);
    EXPECT_EQ(play.playField.songPosition, start);
    EXPECT_NE(Music()->music, nullptr);
    EXPECT_FALSE(Music()->IsMusicFinished());
    EXPECT_EQ(play.musicFinishedFrames, 0u);
}

}
