// The splash pages: two pictures still for 61 frames, then sliding apart 4
// pixels a frame until the lower one passes x 330, whatever the buttons do.
#include "Game/SplashPageState.h"

#include "ToolKit/BGManager.h"
#include "ToolKit/MusicManager.h"
#include "support/GameRun.h"
#include "support/RecordedState.h"
#include "support/RecordingState.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Pushes a recording "Title" state, then the splash on top, and clears the journal so tests see
// only frames run after Init.
class SplashPageStateTest : public ::testing::Test {
protected:
    SplashPageStateTest()
    {
        run.states.PushState(&beneath);
        run.states.PushState(&splash);
        journal.clear();
    }

    // The first picture sits on layer 3 and the second on layer 2.
    BGLayer* Upper() const { return run.Gfx()->bgManager->GetLayer(3); }
    BGLayer* Lower() const { return run.Gfx()->bgManager->GetLayer(2); }

    // The default run, unlike the other screens' fixtures, which pass it a game directory.
    GameRun run;
    Journal journal;
    RecordingState beneath { "Title", journal };
    Recorded<SplashPageState> splash { "Splash", journal };
};

TEST_F(SplashPageStateTest, ShowsBothPicturesFromItsInitAndStartsTheJingle)
{
    ASSERT_NE(splash.firstPicture, nullptr);
    ASSERT_NE(splash.secondPicture, nullptr);
    EXPECT_EQ(Upper()->surface, splash.firstPicture);
    EXPECT_EQ(Lower()->surface, splash.secondPicture);
    EXPECT_NE(run.Sound()->musicManager->music, nullptr);
    EXPECT_FALSE(run.Sound()->musicManager->IsMusicFinished());
}

// One row of the slide table: how many frames to run and where each picture's x must then stand.
struct SlideCase {
    const char* name;
    int frames;
    int upperX;
    int lowerX;
};

// Prints only the row name, so a failing row is reported by its name.
std::ostream& operator<<(std::ostream& out, const SlideCase& row) { return out << row.name; }

class SplashSlide : public SplashPageStateTest, public ::testing::WithParamInterface<SlideCase> { };

TEST_P(SplashSlide, PicturesStandWhereTheFrameCountPutsThem)
{
    run.Frames(GetParam().frames);
    EXPECT_EQ(Upper()->x, GetParam().upperX);
    EXPECT_EQ(Lower()->x, GetParam().lowerX);
    EXPECT_EQ(Upper()->y, 0);
    EXPECT_EQ(Lower()->y, 0);
    // The state's own counter goes up by exactly one per frame run.
    EXPECT_EQ(splash.frameCounter, static_cast<Uint32>(GetParam().frames));
    EXPECT_EQ(run.Top(), &splash);
}

// The pictures stay still for 61 frames. From frame 62 each moves 4 pixels per frame, so frame 143
// has had 82 sliding frames: 82 × 4 = 328. On frame 144 the lower picture would reach 332, past
// 330, so the state ends there.
INSTANTIATE_TEST_SUITE_P(Frames, SplashSlide,
    ::testing::Values(SlideCase { "FirstFrame", 1, 0, 0 },
        SlideCase { "LastStillFrame", 61, 0, 0 },
        SlideCase { "FirstSlidingFrame", 62, -4, 4 },
        SlideCase { "LastFrameBeforeTheEnd", 143, -328, 328 }),
    RowName());

// The 144th update pops the splash. Its cleanup puts both layers back at the origin showing the
// blank surface, before the state beneath resumes.
TEST_F(SplashPageStateTest, The144thUpdatePopsAndPutsBothLayersBackBlank)
{
    run.Frames(143);
    ASSERT_EQ(run.Top(), &splash);
    journal.clear();

    run.Frame();

    EXPECT_EQ(journal, (Journal { "Splash.Update", "Splash.Cleanup", "Title.Resume" }));
    EXPECT_EQ(run.Top(), &beneath);
    for (BGLayer* layer : { Upper(), Lower() }) {
        EXPECT_EQ(layer->x, 0);
        EXPECT_EQ(layer->y, 0);
        EXPECT_EQ(layer->surface, BlankSurface);
    }
}

// Cycles through five button patterns, one per frame. The cap of 200 only stops the loop if the
// splash never ends; it must still end after exactly 144 frames.
TEST_F(SplashPageStateTest, ButtonsNeitherShortenNorLengthenIt)
{
    const Uint32 pressings[] = { Buttons::B, Buttons::Select, Buttons::Select | Buttons::LowerFace, 0, Buttons::A };
    int frames = 0;
    while (run.Top() == &splash && frames < 200) {
        run.SetButtons(pressings[frames % std::size(pressings)]);
        run.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 144);
    EXPECT_EQ(journal.back(), "Title.Resume");
}

// The jingle is still playing on the last frame, and the end both stops it and leaves the music
// manager with no music.
TEST_F(SplashPageStateTest, TheEndStopsAndFreesAJingleStillPlaying)
{
    ASSERT_FALSE(run.Sound()->musicManager->IsMusicFinished());
    run.Frames(144);
    EXPECT_EQ(run.Sound()->musicManager->music, nullptr);
    EXPECT_TRUE(run.Sound()->musicManager->IsMusicFinished());
}

// With no picture files, both layers hold null surfaces, but the 144-frame timing is unchanged.
TEST(SplashPageStateWithoutPictures, LeavesNullPicturesOnItsLayersAndStillRunsItsFrames)
{
    EmptyGameDirectory nothing;
    GameRun run(nothing.path);
    Journal journal;
    RecordingState beneath("Title", journal);
    SplashPageState splash;
    run.states.PushState(&beneath);
    run.states.PushState(&splash);

    EXPECT_EQ(splash.firstPicture, nullptr);
    EXPECT_EQ(run.Gfx()->bgManager->GetLayer(3)->surface, nullptr);
    EXPECT_EQ(run.Gfx()->bgManager->GetLayer(2)->surface, nullptr);
    run.Frames(143);
    EXPECT_EQ(run.Top(), &splash);
    run.Frame();
    EXPECT_EQ(run.Top(), &beneath);
}

}
