// A whole run of the game in this process, set up as main sets it up and
// driven as the console drives it: joystick events pushed into SDL's queue
// between frames, which the input module takes at the end of the next frame.
// The built-in song is made short, in a copy of the game directory, so that
// it can be played to its end.
#include "Game/PlayState.h"
#include "Game/RatingState.h"
#include "Game/SplashPageState.h"
#include "Game/TitleScreenState.h"

#include "ToolKit/BGManager.h"
#include "ToolKit/MusicManager.h"
#include "support/GameCopy.h"
#include "support/GameRun.h"
#include "support/JoystickEvents.h"
#include "support/LogCapture.h"
#include "support/RecordedState.h"
#include "support/TextOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string SongFolder = "Songs/Vem (Old Skool Mix)/";

// Four arrows an eighth apart, from half a second into the song: left, down,
// up, right.
const std::string ShortChart = "#TITLE:Short;#BPM:132;#GAP:500;#SINGLE:BASIC:1:4286;";
// The music keeps real time while the song clock keeps the fake clock's, so
// the test holds the music while the arrows pass and lets it play out after.
constexpr double MusicSeconds = 1.0;

using Button = Uint8;
using namespace ConsoleButton;

void Press(Button button) { PushJoystickButton(button, true); }
void Release(Button button) { PushJoystickButton(button, false); }

// The button that presses each arrow: the d-pad, except B for the last
// arrow, which is held on into the result screen.
const std::map<int, Button> ButtonOfArrow = {
    { Note::Left, Left }, { Note::Down, Down }, { Note::Up, Up }, { Note::Right, B } };

const Journal StartsASong = { "Title.Update", "Title.Pause", "Rating.Init", "Rating.Pause", "Play.Init" };

class ScreenFlow : public ::testing::Test {
protected:
    ScreenFlow()
    {
        game.Write(SongFolder + "vemtrack.dwi", ShortChart);
        musicMade = game.MakeTone(SongFolder + "vemtrack.ogg", MusicSeconds);
    }

    // What main does before its loop, with states that keep a journal.
    void StartUp()
    {
        kernel = new Kernel(320, 240, 16, ScreenFlags, 5, 128, 30, 16, 4, 4);
        sound = kernel->sound;
        states = new StateManager(kernel);
        title = new Recorded<TitleScreenState>("Title", journal);
        splash = new Recorded<SplashPageState>("Splash", journal);
        rating = new Recorded<RatingState>("Rating", journal);
        play = new Recorded<PlayState>("Play", journal);
        states->PushState(TitleScreenState::GetSingletonPtr());
        states->PushState(SplashPageState::GetSingletonPtr());
    }

    // What main does after its loop, up to closing the log.
    void ShutDown()
    {
        delete PlayState::GetSingletonPtr();
        delete RatingState::GetSingletonPtr();
        delete SplashPageState::GetSingletonPtr();
        delete TitleScreenState::GetSingletonPtr();
        delete states;
        delete kernel;
    }

    void Frame() { states->Update(); }

    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
            states->Update();
    }

    GameStateModule::GameState* Top() const { return states->stack.back(); }

    std::size_t Halts() const { return static_cast<std::size_t>(std::count(clock.Delays().begin(), clock.Delays().end(), 800u)); }

    // Plays the song on the screen: each arrow's button is pressed so that
    // the Update that sees it finds the arrow on the target row, and frames
    // run until the play state has popped itself 31 frames after the music.
    // However slowly the frames run here, the music is held paused until the
    // last arrow is pressed, so it cannot end first.
    void PlayTheSongToItsEnd()
    {
        sound->musicManager->Pause();
        PlayField& field = play->playField;
        const FixedPoint frameStep = field.scrollSpeed * FixedPoint::FromInt(33);
        std::size_t arrowsPressed = 0;
        Button toRelease = B;
        bool releaseDue = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Top() == play && std::chrono::steady_clock::now() < deadline) {
            Frame();
            if (releaseDue) {
                Release(toRelease);
                releaseDue = false;
            }
            if (arrowsPressed < field.notes.size()) {
                ASSERT_FALSE(sound->musicManager->IsMusicFinished()) << "the music ended before the arrows passed";
                const Note& arrow = field.notes[arrowsPressed];
                // The Update after next sees a press pushed now, two frame steps on.
                const FixedPoint seenAt = field.songPosition + frameStep + frameStep;
                if (arrow.type == Note::None) {
                    // Scrolled past unpressed: it shows in the counts.
                    ++arrowsPressed;
                } else if ((arrow.position - seenAt).ToDouble() * 2 <= frameStep.ToDouble()) {
                    const Button button = ButtonOfArrow.at(arrow.type);
                    Press(button);
                    toRelease = button;
                    releaseDue = button != B;
                    ++arrowsPressed;
                }
                if (arrowsPressed == field.notes.size())
                    sound->musicManager->Resume();
                continue;
            }
            // Waiting for the mixer, which plays the music in real time.
            SleepForReal(5);
        }
        ASSERT_EQ(arrowsPressed, 4u);
    }

    GameCopy game;
    bool musicMade = false;
    LogCapture log;
    Journal journal;
    Kernel* kernel = nullptr;
    StateManager* states = nullptr;
    SoundModuleWrapper* sound = nullptr;
    Recorded<TitleScreenState>* title = nullptr;
    Recorded<SplashPageState>* splash = nullptr;
    Recorded<RatingState>* rating = nullptr;
    Recorded<PlayState>* play = nullptr;
    FakeClock clock;
};

TEST_F(ScreenFlow, AWholeRunFromTheSplashPagesThroughTwoSongsToQuit)
{
    ASSERT_TRUE(musicMade);
    WorkingDirectory inTheGame(game.directory);
    StartUp();
    ASSERT_TRUE(kernel->ok);
    EXPECT_EQ(journal, (Journal { "Title.Init", "Title.Pause", "Splash.Init" }));
    EXPECT_EQ(kernel->gfx->bgManager->GetLayer(0)->surface, title->titlePicture);

    {
        SCOPED_TRACE("the splash pages last 144 frames, buttons or not");
        journal.clear();
        int frames = 0;
        Press(A);
        Press(Select);
        while (Top() == splash && frames < 300) {
            Frame();
            ++frames;
            if (frames == 20) {
                Release(A);
                Release(Select);
            }
        }
        EXPECT_EQ(frames, 144);
        EXPECT_EQ(journal, Joined({ Repeated("Splash.Update", 144), { "Splash.Cleanup", "Title.Resume" } }));
        EXPECT_EQ(title->selection, 0);
    }

    {
        SCOPED_TRACE("up on \"start\" does nothing and plays no sound");
        Mix_HaltChannel(-1);
        Press(Up);
        Frames(2);
        EXPECT_EQ(title->selection, 0);
        EXPECT_TRUE(SoundingChunks().empty());
        Release(Up);
        Frames(2);
        EXPECT_EQ(title->selector->y, 119);
    }

    {
        SCOPED_TRACE("B on \"start\" starts the song over the result screen");
        Press(B);
        Frame();
        journal.clear();
        const std::size_t halts = Halts();
        Frame();
        EXPECT_EQ(journal, StartsASong);
        EXPECT_EQ(Halts(), halts + 1);
        Release(B);
    }

    {
        SCOPED_TRACE("the song is played to its end and its results handed over");
        journal.clear();
        PlayTheSongToItsEnd();
        ASSERT_EQ(Top(), rating);
        ASSERT_GE(journal.size(), 33u);
        EXPECT_EQ(Journal(journal.end() - 2, journal.end()), (Journal { "Play.Cleanup", "Rating.Resume" }));
        EXPECT_EQ(Journal(journal.begin(), journal.end() - 2), Repeated("Play.Update", static_cast<int>(journal.size()) - 2));

        const PlayField& field = play->playField;
        EXPECT_EQ(field.missingCount, 0u);
        EXPECT_EQ(field.marvelousCount + field.perfectCount + field.greatCount, 4u);
        EXPECT_EQ(field.maxCombo, 4u);
        EXPECT_GT(field.score, 0u);
        const std::vector<std::string> handed = { std::to_string(field.marvelousCount),
            std::to_string(field.perfectCount), std::to_string(field.greatCount), std::to_string(field.goodCount),
            std::to_string(field.booCount), std::to_string(field.missingCount), std::to_string(field.maxCombo),
            std::to_string(field.score) };
        EXPECT_EQ(rating->resultLines, handed);
        EXPECT_EQ(rating->cleared, 1);
    }

    {
        SCOPED_TRACE("the results are drawn right-aligned at x 215, and B still held does nothing");
        std::vector<ColumnSpan> drawn;
        rating->afterUpdate = [&](GfxModuleWrapper* gfx) {
            for (int line = 0; line < 8; ++line)
                drawn.push_back(OverlayColumns(gfx, 8 + 29 * line, 8 + 29 * line + 28));
        };
        journal.clear();
        const std::size_t halts = Halts();
        Frame();
        rating->afterUpdate = nullptr;
        ASSERT_EQ(drawn.size(), 8u);
        for (std::size_t line = 0; line < 8; ++line) {
            const ColumnSpan expected = ExpectedInkColumns("./Fonts/adlibn.ttf", 20, rating->resultLines[line], 215, 1);
            ASSERT_NE(expected.first, -1) << "line " << line;
            EXPECT_EQ(drawn[line], expected) << "line " << line;
        }
        EXPECT_EQ(kernel->gfx->bgManager->GetLayer(1)->surface, rating->clearedPicture);

        Frame();
        EXPECT_EQ(journal, Repeated("Rating.Update", 2));
        EXPECT_EQ(Halts(), halts);
    }

    {
        SCOPED_TRACE("B pressed again goes back to the title, which halts while B is held but does not act");
        Release(B);
        Frames(2);
        Press(B);
        Frame();
        journal.clear();
        const std::size_t halts = Halts();
        Frame();
        EXPECT_EQ(journal, (Journal { "Rating.Update", "Rating.Cleanup", "Title.Resume" }));
        EXPECT_EQ(Halts(), halts + 1);

        journal.clear();
        Frames(3);
        EXPECT_EQ(journal, Repeated("Title.Update", 3));
        EXPECT_EQ(Halts(), halts + 4);
        EXPECT_EQ(Top(), title);
        Release(B);
        Frames(2);
        EXPECT_EQ(Halts(), halts + 5);
    }

    {
        SCOPED_TRACE("a second song left with SELECT in its 16th frame never draws the result screen");
        Press(B);
        Press(Select);
        Frame();
        journal.clear();
        Frame();
        EXPECT_EQ(journal, StartsASong);
        Release(B);
        journal.clear();
        const std::size_t halts = Halts();
        Frames(15);
        EXPECT_EQ(Top(), play);
        Frame();
        EXPECT_EQ(journal,
            Joined({ Repeated("Play.Update", 16), { "Play.Cleanup", "Rating.Resume", "Rating.Cleanup", "Title.Resume" } }));
        EXPECT_EQ(Top(), title);
        EXPECT_EQ(Halts(), halts + 1);
        Release(Select);
        Frames(2);
    }

    {
        SCOPED_TRACE("down and B together on \"start\" choose \"quit\", which ends the run");
        Press(Down);
        Press(B);
        Frame();
        journal.clear();
        Frame();
        EXPECT_EQ(journal, (Journal { "Title.Update", "Title.Cleanup" }));
        EXPECT_TRUE(states->stack.empty());
    }

    ShutDown();
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back(), "<< Destroyed Kernel >>");
}

TEST_F(ScreenFlow, AQuitEventDuringASongEndsTheRunWithoutCleaningAnyStateUp)
{
    WorkingDirectory inTheGame(game.directory);
    StartUp();
    ASSERT_TRUE(kernel->ok);
    Frames(144);
    Press(B);
    Frames(2);
    ASSERT_EQ(Top(), play);
    Release(B);
    Frames(5);
    journal.clear();

    PushQuit();
    Frame();

    EXPECT_EQ(journal, (Journal { "Play.Update" }));
    EXPECT_TRUE(states->stack.empty());
    ShutDown();
    EXPECT_EQ(journal, (Journal { "Play.Update" }));
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back(), "<< Destroyed Kernel >>");
}

}
