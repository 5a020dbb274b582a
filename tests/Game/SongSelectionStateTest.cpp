// The song selection screen, which the game never reaches but which works
// whenever it is run: its picture on layer 0, B to play the built-in song
// with no result screen beneath, the lower face button to go back.
#include "Game/PlayState.h"
#include "Game/RatingState.h"
#include "Game/SongSelectionState.h"

#include "ToolKit/BGManager.h"
#include "ToolKit/MusicManager.h"
#include "support/GameCopy.h"
#include "support/GameRun.h"
#include "support/RecordedState.h"
#include "support/RecordingState.h"

#include <gtest/gtest.h>

namespace {

// Builds a stack with a recording "Title" state beneath and the selection screen on top. Members
// are built in declaration order, so the game copy exists before the run reads its directory, and
// the journal exists before the recorders that write to it. The play state is never pushed here;
// the stack checks expect this very object to be the one the selection screen pushes.
class SongSelectionStateTest : public ::testing::Test {
protected:
    SongSelectionStateTest()
    {
        // Pushed bottom first so the selection screen is on top, and the journal is then cleared
        // so each test sees only what happens after setup.
        run.states.PushState(&beneath);
        run.states.PushState(&selection);
        journal.clear();
    }

    GameWithLongMenuSounds game;
    GameRun run { game.directory };
    Journal journal;
    RecordingState beneath { "Title", journal };
    Recorded<SongSelectionState> selection { "Selection", journal };
    Recorded<PlayState> play { "Play", journal };
};

// Init loads the picture and both sounds, and places the picture on layer 0 at the origin.
TEST_F(SongSelectionStateTest, ShowsItsPictureOnLayerZero)
{
    ASSERT_NE(selection.background, nullptr);
    EXPECT_NE(selection.background->surface, nullptr);
    BGLayer* layer = run.Gfx()->bgManager->GetLayer(0);
    EXPECT_EQ(layer->surface, selection.background);
    EXPECT_EQ(layer->x, 0);
    EXPECT_EQ(layer->y, 0);
    EXPECT_NE(selection.backSound, nullptr);
    EXPECT_NE(selection.startSound, nullptr);
}

// One frame with B pauses the selection and starts play directly, with no Rating state between
// them as on the title screen. There is exactly one 800 ms halt, and the built-in song is played
// at difficulty 1.
TEST_F(SongSelectionStateTest, BPushesThePlayStateWithNoResultScreen)
{
    run.SetButtons(Buttons::B);
    run.Frame();
    EXPECT_EQ(journal, (Journal { "Selection.Update", "Selection.Pause", "Play.Init" }));
    EXPECT_EQ(run.states.stack, (std::deque<GameStateModule::GameState*> { &beneath, &selection, &play }));
    EXPECT_EQ(run.HaltCount(800), 1u);
    EXPECT_EQ(play.playField.musicFile, "./Songs/Vem (Old Skool Mix)/vemtrack.ogg");
    EXPECT_EQ(play.playField.difficulty, 1);
}

// Halting every channel first means the sounding check sees only sounds started during these three
// frames. B already held on uncovering gives no halt and no sound here, unlike the title screen.
TEST_F(SongSelectionStateTest, BHeldWhenUncoveredStartsNothing)
{
    run.CoverAndUncover(Buttons::B);
    journal.clear();
    Mix_HaltChannel(-1);

    run.Frames(3);

    EXPECT_EQ(journal, Repeated("Selection.Update", 3));
    EXPECT_EQ(run.HaltCount(800), 0u);
    EXPECT_TRUE(SoundingChunks().empty());
}

TEST_F(SongSelectionStateTest, LowerFaceHeldHaltsOnEveryFrameAndPopsOnlyOnTheFirst)
{
    // Pressed while a state covers this one, and still held when it is uncovered.
    run.CoverAndUncover(Buttons::LowerFace);
    journal.clear();
    Mix_HaltChannel(-1);

    run.Frames(3);
    EXPECT_EQ(journal, Repeated("Selection.Update", 3));
    // The lower face button halts and plays the back sound on each held frame, yet the journal
    // shows no Cleanup, so the pop needs a fresh press.
    EXPECT_EQ(run.HaltCount(800), 3u);
    EXPECT_EQ(SoundingCount(selection.backSound), 3);

    // Release for one frame and press again: that press pops, the halt count reaches 4, and layer
    // 0 is cleared to the blank surface.
    run.SetButtons(0);
    run.Frame();
    run.SetButtons(Buttons::LowerFace);
    journal.clear();
    run.Frame();
    EXPECT_EQ(journal, (Journal { "Selection.Update", "Selection.Cleanup", "Title.Resume" }));
    EXPECT_EQ(run.HaltCount(800), 4u);
    EXPECT_EQ(run.Top(), &beneath);
    EXPECT_EQ(run.Gfx()->bgManager->GetLayer(0)->surface, BlankSurface);
}

// Both buttons in one frame push play and pop it again, with one halt for each button. Resume puts
// the selection's picture back on layer 0.
TEST_F(SongSelectionStateTest, BAndLowerFaceTogetherPushThePlayStateAndPopItAgain)
{
    run.SetButtons(Buttons::B | Buttons::LowerFace);
    run.Frame();
    EXPECT_EQ(journal,
        (Journal { "Selection.Update", "Selection.Pause", "Play.Init", "Play.Cleanup", "Selection.Resume" }));
    EXPECT_EQ(run.states.stack, (std::deque<GameStateModule::GameState*> { &beneath, &selection }));
    EXPECT_EQ(run.HaltCount(800), 2u);
    EXPECT_EQ(run.Gfx()->bgManager->GetLayer(0)->surface, selection.background);
}

TEST_F(SongSelectionStateTest, TheEndOfASongUncoversThisScreen)
{
    run.SetButtons(Buttons::B);
    run.Frame();
    ASSERT_EQ(run.Top(), &play);
    // No music plays from here on, so the song ends 31 frames later.
    run.Sound()->musicManager->Stop();
    // A RatingState exists during this run, yet the end of the song still lands on the selection
    // screen, because nothing pushed it.
    RatingState rating;
    run.SetButtons(0);
    run.Frames(31);
    EXPECT_EQ(run.Top(), &selection);
    EXPECT_EQ(journal.back(), "Selection.Resume");
}

// With an empty game directory, layer 0 is handed a null surface rather than the blank one, and
// the back button still pops with a single halt.
TEST(SongSelectionStateWithoutItsFiles, HandsANullPictureToLayerZero)
{
    EmptyGameDirectory nothing;
    GameRun run(nothing.path);
    Journal journal;
    RecordingState beneath("Title", journal);
    SongSelectionState selection;
    PlayState play;
    run.states.PushState(&beneath);
    run.states.PushState(&selection);
    EXPECT_EQ(run.Gfx()->bgManager->GetLayer(0)->surface, nullptr);
    run.SetButtons(Buttons::LowerFace);
    run.Frame();
    EXPECT_EQ(run.Top(), &beneath);
    EXPECT_EQ(run.HaltCount(800), 1u);
}

}
