// The walk over the arrows near the target row: an arrow gets a sprite when it
// comes into view 204 pixels below the row, is drawn at 35 + its distance,
// takes the presses of its direction, and retires 25 pixels above the row,
// counted as Missing if nobody graded it.
#include "support/Arrows.h"
#include "support/PlayFieldRig.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

// A chart of one arrow with step "4", which the direction table below maps to the Left column and
// step strip slot 5, at 120 BPM with no gap.
const std::string oneLeftArrow = ChartText("120", 0, "4");

// One view case: distance is pixels below the target row (negative above it), drawn says whether
// the arrow should hold a sprite after the frame, and missed whether it should count as Missing.
struct ViewCase {
    const char* name;
    int distance;
    bool drawn;
    bool missed;
};

// Prints only the case name, so gtest reports the row by name and not by its bytes.
void PrintTo(const ViewCase& row, std::ostream* out) { *out << row.name; }

class PlayFieldViewLimits : public testing::TestWithParam<ViewCase> {
protected:
    PlayFieldRig rig;
};

TEST_P(PlayFieldViewLimits, DecideWhetherAnArrowIsDrawnOrRetires)
{
    const ViewCase& row = GetParam();
    rig.Load(oneLeftArrow);
    // Counted after Load, so the comparison after the frame measures only the sprite this one
    // frame took or gave back.
    const std::size_t freeSprites = rig.FreeSprites();
    rig.PlaceNote(0, row.distance);

    rig.Frame();

    const Sprite* sprite = rig.field.notes[0].sprite;
    EXPECT_EQ(sprite != nullptr, row.drawn);
    // A drawn arrow takes exactly one sprite from the pool; an arrow out of view or retired leaves
    // the pool as it was.
    EXPECT_EQ(rig.FreeSprites(), row.drawn ? freeSprites - 1 : freeSprites);
    if (sprite) {
        // For example, distance 204 gives y 239, 0 gives 35 and -24 gives 11.
        EXPECT_EQ(sprite->y, 35 + row.distance);
    }
    EXPECT_EQ(rig.field.missingCount, row.missed ? 1u : 0u);
}

// The cases bracket both limits one pixel apart: 204 is drawn and 205 is not; -24 is drawn and -25
// retires and is missed.
INSTANTIATE_TEST_SUITE_P(Distances, PlayFieldViewLimits,
    testing::Values(
        ViewCase { "AtTheBottomEdgeItIsDrawnAtY239", 204, true, false },
        ViewCase { "OnePixelLowerTheWalkStopsBeforeIt", 205, false, false },
        ViewCase { "OnTheRowItIsDrawnAtY35", 0, true, false },
        ViewCase { "TwentyFourPixelsAboveTheRowItIsStillDrawn", -24, true, false },
        // Never drawn, but still counted: it went past the view unjudged.
        ViewCase { "TwentyFivePixelsAboveTheRowItRetiresAsMissing", -25, false, true }),
    RowName());

// One direction: step is the chart character, x the column the sprite is drawn in, and slot the
// index passed to rig.Slot for its step strip picture.
struct ArrowColumn {
    const char* name;
    const char* step;
    int x;
    unsigned slot;
};

void PrintTo(const ArrowColumn& row, std::ostream* out) { *out << row.name; }

class PlayFieldArrowSprites : public testing::TestWithParam<ArrowColumn> {
protected:
    PlayFieldRig rig;
};

TEST_P(PlayFieldArrowSprites, ShowTheStepStripOfTheirDirectionInItsColumn)
{
    const ArrowColumn& row = GetParam();
    rig.Load(ChartText("120", 0, row.step));
    // At distance 100 the sprite's y is 35 + 100 = 135.
    rig.PlaceNote(0, 100);

    rig.Frame();

    const Sprite* sprite = rig.field.notes[0].sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->surface, rig.Slot(row.slot));
    // The columns lie 35 pixels apart: Left 90, Down 125, Up 160, Right 195.
    EXPECT_EQ(sprite->x, row.x);
    EXPECT_EQ(sprite->y, 135);
    EXPECT_EQ(sprite->layer, 1);
    EXPECT_EQ(sprite->frameRect.w, 31);
    EXPECT_EQ(sprite->frameRect.h, 32);
    EXPECT_EQ(sprite->numFrames, 16u);
    EXPECT_EQ(sprite->frame, 0u);
    EXPECT_EQ(sprite->frameDelay, 4u);
    // The delay counter starts at the full frame delay of 4, so the first frame change waits the
    // whole delay.
    EXPECT_EQ(sprite->delayCounter, 4u);
    EXPECT_TRUE(sprite->loop);
    EXPECT_FALSE(sprite->finished);
}

INSTANTIATE_TEST_SUITE_P(Directions, PlayFieldArrowSprites,
    testing::Values(ArrowColumn { "Left", "4", 90, 5 }, ArrowColumn { "Down", "2", 125, 6 },
        ArrowColumn { "Up", "8", 160, 7 }, ArrowColumn { "Right", "6", 195, 8 }),
    RowName());

TEST(PlayFieldWalk, AnUnjudgedArrowRetiringIsCountedMissingOnce)
{
    PlayFieldRig rig;
    rig.Load(oneLeftArrow);
    const std::size_t freeSprites = rig.FreeSprites();
    rig.PlaceNote(0, -10);
    // This frame gives the arrow a sprite, so the later retirement has a sprite to hand back.
    rig.Frame();
    // A nonzero combo, so the test can see the miss reset it to 0.
    rig.field.combo = 5;

    rig.PlaceNote(0, -25);
    rig.Frame();

    EXPECT_EQ(rig.field.notes[0].sprite, nullptr);
    EXPECT_EQ(rig.FreeSprites(), freeSprites);
    EXPECT_EQ(rig.GradePicture(), rig.Slot(29));
    EXPECT_EQ(rig.field.combo, 0u);
    EXPECT_EQ(rig.field.health, 144);
    EXPECT_EQ(rig.field.missingCount, 1u);

    // Five more 33 ms frames without buttons show that a retired arrow is never counted Missing a
    // second time.
    for (int frame = 0; frame < 5; ++frame)
        rig.Frame(0, 33);

    EXPECT_EQ(rig.field.missingCount, 1u);
    EXPECT_EQ(rig.field.health, 144);
    EXPECT_EQ(rig.FreeSprites(), freeSprites);
}

TEST(PlayFieldWalk, AGradedArrowVanishesTheFrameAfterItsGradeAndKeepsItsSpriteUntilItRetires)
{
    PlayFieldRig rig;
    rig.Load(oneLeftArrow);
    const std::size_t freeSprites = rig.FreeSprites();
    rig.PlaceNote(0, 0);

    // A press with the arrow on the row grades it: its type becomes None while it keeps its sprite
    // and step strip picture.
    rig.Frame(Buttons::A);
    const Sprite* sprite = rig.field.notes[0].sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(rig.field.notes[0].type, Note::None);
    EXPECT_EQ(sprite->surface, rig.Slot(5));
    EXPECT_EQ(rig.GradePicture(), rig.Slot(24));

    rig.PlaceNote(0, -24);
    rig.Frame();
    EXPECT_EQ(rig.field.notes[0].sprite, sprite);
    EXPECT_EQ(sprite->surface, BlankSurface);
    // The graded arrow's sprite stays in place, blanked, at y 35 - 24 = 11.
    EXPECT_EQ(sprite->y, 11);

    rig.PlaceNote(0, -25);
    rig.Frame();
    EXPECT_EQ(rig.field.notes[0].sprite, nullptr);
    EXPECT_EQ(rig.FreeSprites(), freeSprites);
    EXPECT_EQ(rig.field.missingCount, 0u);
    // Retiring after a grade returns the sprite but adds no Missing and leaves the grade picture
    // as it was.
    EXPECT_EQ(rig.GradePicture(), rig.Slot(24));
}

TEST(PlayFieldWalk, AnUpperArrowOutsideTheWindowSpendsThePressMeantForTheOneOnTheRow)
{
    PlayFieldRig rig;
    // Two left arrows 20 pixels apart: ten 1/64 steps of 2 pixels.
    rig.Load(ChartText("120", 0, "{40000000004}"));
    ASSERT_EQ(rig.field.notes[1].position.ToInt() - rig.field.notes[0].position.ToInt(), 20);
    // With the lower arrow on the row, the upper one, 20 pixels later in the chart's order, stands
    // 20 pixels above it.
    rig.PlaceNote(1, 0);
    ASSERT_EQ(rig.DistanceOf(0), -20);

    rig.Frame(Buttons::A);

    EXPECT_EQ(rig.field.notes[0].type, Left);
    EXPECT_EQ(rig.field.notes[1].type, Left);
    EXPECT_EQ(rig.field.score, 0u);
    // The press reaches the upper arrow first, which lies outside the grading window, so it is
    // used up with neither arrow graded, no score, and the picture at slot 30.
    EXPECT_EQ(rig.GradePicture(), rig.Slot(30));

    // The upper arrow retires; now the lower one, 5 pixels above the row, is
    // the first left arrow in view.
    rig.PlaceNote(0, -25);
    rig.Frame();
    ASSERT_EQ(rig.field.missingCount, 1u);
    rig.Frame(Buttons::A);

    EXPECT_EQ(rig.field.notes[1].type, Note::None);
    // With the upper arrow gone, the same press now grades the lower one as Great.
    EXPECT_EQ(rig.field.greatCount, 1u);
}

TEST(PlayFieldWalk, AnArrowComingIntoViewInsideTheWindowIsGradedInThatFrameOnce)
{
    PlayFieldRig rig;
    // A gap of 30 ms puts the first steps 2 pixels below the row at the start:
    // two left arrows 1/192 note apart, both within the window.
    rig.Load(ChartText("120", 30, "`44'"));
    ASSERT_EQ(rig.DistanceOf(0), 2);
    ASSERT_EQ(rig.DistanceOf(1), 2);
    ASSERT_EQ(rig.field.notes[0].sprite, nullptr);

    rig.Frame(Buttons::A);

    // One press grades only one of the two arrows at distance 2; the second keeps its Left type.
    EXPECT_EQ(rig.field.marvelousCount, 1u);
    EXPECT_EQ(rig.field.score, 5u);
    EXPECT_EQ(rig.field.notes[0].type, Note::None);
    // The graded arrow gets its sprite in the same frame it came into view and was graded.
    EXPECT_NE(rig.field.notes[0].sprite, nullptr);
    EXPECT_EQ(rig.field.notes[1].type, Left);
}

TEST(PlayFieldWalk, AnArrowCarriedAcrossTheWholeViewInOneFrameIsStillMissed)
{
    PlayFieldRig rig;
    // At 60000 BPM a frame of 33 ms scrolls 1056 pixels; the arrow starts
    // 240 pixels below the row, out of view.
    rig.Load(ChartText("60000", 0, "000000000000000" "4"));
    ASSERT_EQ(rig.DistanceOf(0), 240);
    const std::size_t freeSprites = rig.FreeSprites();

    rig.Frame(0, 33);

    // One frame takes the arrow from 240 below to past the retiring limit of -24 without ever
    // drawing it, yet it is still counted Missing.
    EXPECT_LT(rig.DistanceOf(0), -24);
    EXPECT_EQ(rig.field.missingCount, 1u);
    EXPECT_EQ(rig.field.health, 144);
    EXPECT_EQ(rig.GradePicture(), rig.Slot(29));
    EXPECT_EQ(rig.FreeSprites(), freeSprites);

    rig.Frame(0, 33);
    // The second frame does not count the retired arrow again.
    EXPECT_EQ(rig.field.missingCount, 1u);
}

TEST(PlayFieldWalk, AnEmptyChartOnlyRunsTheTextsFlashesAndHealthBar)
{
    PlayFieldRig rig;
    rig.Load(ChartText("120", 0, ""));
    ASSERT_TRUE(rig.field.notes.empty());
    // A frame value other than 0, so the test can see the target arrow's animation still reset
    // during the frame.
    rig.TargetArrow(3)->frame = 3;

    rig.Frame(Buttons::B, 33);

    EXPECT_EQ(rig.field.songPosition.raw, 528);
    EXPECT_EQ(rig.TargetArrow(3)->frame, 0u);
    EXPECT_EQ(rig.BlackBar()->x, 150);
    // A B press with no arrows at all counts no Missing.
    EXPECT_EQ(rig.field.missingCount, 0u);
}

}
