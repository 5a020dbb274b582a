// Grading a press by the arrow's whole-pixel distance from the target row, the
// score with its combo rule, the health and the fail rule, and the health
// bar's edge at the end of every frame.
#include "support/Arrows.h"
#include "support/PlayFieldRig.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Count = Uint32 PlayField::*;

// A left arrow placed distance whole pixels from the target row (positive below, negative above)
// and pressed once, with the score, health, combo and grade picture slot the field must then show.
// Health starts at 150, so 159 is a gain of 9.
struct GradeCase {
    const char* name;
    int distance;
    Count count; // null: no grade
    Uint32 scoreGain;
    Sint32 health;
    Uint32 combo;
    unsigned pictureSlot;
};

// Prints only the name, so gtest reports a failing row by it.
void PrintTo(const GradeCase& row, std::ostream* out) { *out << row.name; }

class PlayFieldJudging : public testing::TestWithParam<GradeCase> {
protected:
    PlayFieldRig rig;
};

// The chart holds one left arrow at 120 BPM with no gap, and A presses it.
TEST_P(PlayFieldJudging, GradesByTheDistanceFromTheRow)
{
    const GradeCase& row = GetParam();
    rig.Load(ChartText("120", 0, "4"));
    rig.PlaceNote(0, row.distance);

    rig.Frame(Buttons::A);

    EXPECT_EQ(rig.field.score, row.scoreGain);
    EXPECT_EQ(rig.field.health, row.health);
    EXPECT_EQ(rig.field.combo, row.combo);
    EXPECT_EQ(rig.GradePicture(), rig.Slot(row.pictureSlot));
    // A graded arrow retires to Note::None; an ungraded one stays a Left arrow.
    EXPECT_EQ(rig.field.notes[0].type, row.count ? Note::None : Left);
    // For the ungraded rows all six stay 0, so an arrow 11 pixels off is neither graded nor
    // missing.
    for (Count count : { &PlayField::marvelousCount, &PlayField::perfectCount, &PlayField::greatCount,
             &PlayField::goodCount, &PlayField::booCount, &PlayField::missingCount })
        EXPECT_EQ(rig.field.*count, count == row.count ? 1u : 0u);
}

// Each boundary is pinned from both sides: 2 and 3 split Marvelous from Perfect, 6 and 7 split
// Great from Good, and 10 and 11 split Boo from nothing. From a zero combo the gains are 5, 3, 2,
// 2 and 1.
INSTANTIATE_TEST_SUITE_P(Distances, PlayFieldJudging,
    testing::Values(
        GradeCase { "OnTheRowIsMarvelous", 0, &PlayField::marvelousCount, 5, 159, 1, 24 },
        GradeCase { "TwoBelowIsMarvelous", 2, &PlayField::marvelousCount, 5, 159, 1, 24 },
        GradeCase { "TwoAboveIsMarvelous", -2, &PlayField::marvelousCount, 5, 159, 1, 24 },
        GradeCase { "ThreeBelowIsPerfect", 3, &PlayField::perfectCount, 3, 156, 1, 25 },
        GradeCase { "ThreeAboveIsPerfect", -3, &PlayField::perfectCount, 3, 156, 1, 25 },
        GradeCase { "SixBelowIsGreat", 6, &PlayField::greatCount, 2, 153, 1, 26 },
        GradeCase { "SixAboveIsGreat", -6, &PlayField::greatCount, 2, 153, 1, 26 },
        GradeCase { "SevenBelowIsGood", 7, &PlayField::goodCount, 2, 150, 0, 27 },
        GradeCase { "SevenAboveIsGood", -7, &PlayField::goodCount, 2, 150, 0, 27 },
        GradeCase { "TenBelowIsBoo", 10, &PlayField::booCount, 1, 147, 0, 28 },
        GradeCase { "TenAboveIsBoo", -10, &PlayField::booCount, 1, 147, 0, 28 },
        GradeCase { "ElevenBelowIsNoGrade", 11, nullptr, 0, 150, 0, 30 },
        GradeCase { "ElevenAboveIsNoGrade", -11, nullptr, 0, 150, 0, 30 }),
    RowName());

// A left arrow and, six eighth notes (96 pixels) later, a right arrow, so
// that the song position only ever moves forward from one to the other.
const std::string leftThenRight = ChartText("120", 0, "4000006");

// Combo 9 makes the Perfect the tenth arrow, so it earns 3 × 10 = 30. The Good adds a plain 2,
// making 32, and breaks the combo while the longest stays 10.
TEST(PlayFieldScoring, TheNthArrowOfAComboEarnsNTimesItsGradeAndAGoodBreaksIt)
{
    PlayFieldRig rig;
    rig.Load(leftThenRight);
    rig.field.combo = 9;

    rig.PlaceNote(0, 3);
    rig.Frame(Buttons::A);
    EXPECT_EQ(rig.field.perfectCount, 1u);
    EXPECT_EQ(rig.field.score, 30u);
    EXPECT_EQ(rig.field.combo, 10u);
    EXPECT_EQ(rig.field.maxCombo, 10u);

    rig.PlaceNote(1, 7);
    rig.Frame(Buttons::B);
    EXPECT_EQ(rig.field.goodCount, 1u);
    EXPECT_EQ(rig.field.score, 32u);
    EXPECT_EQ(rig.field.combo, 0u);
    EXPECT_EQ(rig.field.maxCombo, 10u);
}

// The down arrow lies 8 − 1 = 7 pixels below the row. One press grades a Marvelous, taking the
// combo from 4 to 5, and then a Good that breaks it. The longest combo ends at 5, so it is raised
// as each grade lands.
TEST(PlayFieldScoring, TheLongestComboKeepsAComboThatALaterGradeOfTheSameFrameBreaks)
{
    PlayFieldRig rig;
    // A left arrow and, a sixteenth note (8 pixels) later, a down arrow.
    rig.Load(ChartText("120", 0, "(42)"));
    rig.field.combo = 4;
    rig.field.maxCombo = 4;

    rig.PlaceNote(0, -1);
    ASSERT_EQ(rig.DistanceOf(1), 7);
    rig.Frame(Buttons::DownLeft);

    EXPECT_EQ(rig.field.marvelousCount, 1u);
    EXPECT_EQ(rig.field.goodCount, 1u);
    EXPECT_EQ(rig.field.combo, 0u);
    EXPECT_EQ(rig.field.maxCombo, 5u);
}

// A Boo's 3 damage takes health 2 to −1, so the song fails, the multiplier drops to 0 and health
// ends the frame at 0. The Boo's point still counts. The later Marvelous heals to 9 and starts a
// combo but adds nothing to the score.
TEST(PlayFieldScoring, ABooThatTakesHealthBelowZeroFailsTheSongAndStopsTheScore)
{
    PlayFieldRig rig;
    rig.Load(leftThenRight);
    rig.field.health = 2;

    rig.PlaceNote(0, 10);
    rig.Frame(Buttons::A);
    EXPECT_EQ(rig.field.booCount, 1u);
    EXPECT_EQ(rig.field.score, 1u);
    EXPECT_EQ(rig.field.health, 0);
    EXPECT_EQ(rig.field.multiplier, 0);

    rig.PlaceNote(1, 0);
    rig.Frame(Buttons::B);
    EXPECT_EQ(rig.field.marvelousCount, 1u);
    EXPECT_EQ(rig.field.health, 9);
    EXPECT_EQ(rig.field.combo, 1u);
    EXPECT_EQ(rig.field.score, 1u);
    EXPECT_EQ(rig.field.multiplier, 0);
}

// The left arrow leaves the view unjudged while the right one, at 24 − 25 = −1, is pressed. Health
// goes 2 − 6 + 9 = 5 before the fail rule looks, so the song lives and the Marvelous scores 5.
TEST(PlayFieldScoring, AMissAndAMarvelousInOneFrameAreAddedUpBeforeTheFailRule)
{
    PlayFieldRig rig;
    // A left arrow and a right arrow 24 pixels after it (twelve 1/64 steps).
    rig.Load(ChartText("120", 0, "{400000000000}6"));
    rig.field.health = 2;

    rig.PlaceNote(0, -25);
    ASSERT_EQ(rig.DistanceOf(1), -1);
    rig.Frame(Buttons::B);

    EXPECT_EQ(rig.field.missingCount, 1u);
    EXPECT_EQ(rig.field.marvelousCount, 1u);
    EXPECT_EQ(rig.field.health, 5);
    EXPECT_EQ(rig.field.multiplier, 1);
    EXPECT_EQ(rig.field.combo, 1u);
    EXPECT_EQ(rig.field.score, 5u);
    EXPECT_EQ(rig.GradePicture(), rig.Slot(24));
}

// 298 + 9 = 307, which is cut to 300.
TEST(PlayFieldScoring, HealthAboveThreeHundredIsCutBackAtTheEndOfTheFrame)
{
    PlayFieldRig rig;
    rig.Load(leftThenRight);
    rig.field.health = 298;

    rig.PlaceNote(0, 0);
    rig.Frame(Buttons::A);

    EXPECT_EQ(rig.field.marvelousCount, 1u);
    EXPECT_EQ(rig.field.health, 300);
}

// A Miss costs 6 and leaves exactly 0. The song goes on, so the next Marvelous still scores 5.
TEST(PlayFieldScoring, HealthOfExactlyZeroAtTheEndOfAFrameIsStillAlive)
{
    PlayFieldRig rig;
    rig.Load(leftThenRight);
    rig.field.health = 6;

    rig.PlaceNote(0, -25);
    rig.Frame();
    EXPECT_EQ(rig.field.missingCount, 1u);
    EXPECT_EQ(rig.field.health, 0);
    EXPECT_EQ(rig.field.multiplier, 1);

    rig.PlaceNote(1, 0);
    rig.Frame(Buttons::B);
    EXPECT_EQ(rig.field.score, 5u);
}

// The black bar's starting x, the health, and the bar's x after each frame; the vector's length
// sets how many frames run.
struct HealthBarCase {
    const char* name;
    Sint32 barX;
    Sint32 health;
    std::vector<Sint32> edges;
};

void PrintTo(const HealthBarCase& row, std::ostream* out) { *out << row.name; }

class PlayFieldHealthBar : public testing::TestWithParam<HealthBarCase> {
protected:
    PlayFieldRig rig;
};

TEST_P(PlayFieldHealthBar, MovesItsEdgeOnePixelPerFrameAndSnapsBack)
{
    const HealthBarCase& row = GetParam();
    rig.Load(ChartText("120", 0, "0"));
    rig.BlackBar()->x = row.barX;
    rig.field.health = row.health;

    std::vector<Sint32> edges;
    for (std::size_t frame = 0; frame < row.edges.size(); ++frame) {
        rig.Frame(0, 33);
        edges.push_back(rig.BlackBar()->x);
    }

    EXPECT_EQ(edges, row.edges);
}

// In these rows the edge climbs a pixel a frame and falls back to the health once the step would
// pass health + 10. For example, 160 at health 150 snaps to 150, climbs to 160 and snaps again.
INSTANTIATE_TEST_SUITE_P(Health, PlayFieldHealthBar,
    testing::Values(
        HealthBarCase { "ShimmersOverTheTenPixelsAboveTheHealth", 160, 150,
            { 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 150 } },
        HealthBarCase { "CreepsRightAfterARiseAndThenSnapsBack", 152, 159,
            { 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 159 } },
        HealthBarCase { "SnapsToTheHealthInTheFrameItDrops", 160, 144, { 144, 145, 146 } }),
    RowName());

}
