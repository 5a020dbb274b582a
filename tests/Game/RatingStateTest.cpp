// The result screen: eight numbers right-aligned at x 215 over the Ranking
// picture, the Cleared or Failed picture at (10, 10), and B back.
#include "Game/RatingState.h"

#include "ToolKit/BGManager.h"
#include "support/GameRun.h"
#include "support/RecordedState.h"
#include "support/RecordingState.h"
#include "support/RowName.h"
#include "support/TextOverlay.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The counts follow the argument order of SetResults, while lines follows the order on screen.
struct ResultsCase {
    const char* name;
    Uint32 maxCombo, missing, boo, good, great, perfect, marvelous, score;
    // Marvelous, Perfect, Great, Good, Boo, Missing, longest combo, score.
    Lines lines;
};

std::ostream& operator<<(std::ostream& out, const ResultsCase& row) { return out << row.name; }

class RatingResults : public ::testing::TestWithParam<ResultsCase> { };

TEST_P(RatingResults, BecomePlainDecimalLinesInScreenOrder)
{
    const ResultsCase& results = GetParam();
    RatingState rating;
    // The last argument is the cleared flag, which has no line of its own.
    rating.SetResults(results.maxCombo, results.missing, results.boo, results.good, results.great, results.perfect,
        results.marvelous, results.score, 1);
    EXPECT_EQ(rating.resultLines, results.lines);
}

// 4294967295 is the largest Uint32 value; it and the powers of ten show there is no padding and no
// digit grouping.
INSTANTIATE_TEST_SUITE_P(Values, RatingResults,
    ::testing::Values(ResultsCase { "ZeroIsZero", 0, 0, 0, 0, 0, 0, 0, 0, { "0", "0", "0", "0", "0", "0", "0", "0" } },
        ResultsCase { "EachValueToItsLine", 11, 22, 33, 44, 55, 66, 77, 88,
            { "77", "66", "55", "44", "33", "22", "11", "88" } },
        ResultsCase { "NoPaddingNoGrouping", 1, 10, 100, 1000, 10000, 100000, 1000000, 4294967295u,
            { "1000000", "100000", "10000", "1000", "100", "10", "1", "4294967295" } }),
    RowName());

TEST(RatingStateResults, StayUntilTheNextSetResultsAndFirstShowCleared)
{
    RatingState rating;
    // Before any SetResults there are eight empty lines and the flag is 1.
    EXPECT_EQ(rating.resultLines, Lines(8));
    EXPECT_EQ(rating.cleared, 1);
    rating.SetResults(1, 2, 3, 4, 5, 6, 7, 8, 0);
    EXPECT_EQ(rating.cleared, 0);
    rating.SetResults(9, 9, 9, 9, 9, 9, 9, 9, 200);
    // The flag is stored as given, 200 and not just 1.
    EXPECT_EQ(rating.cleared, 200);
    EXPECT_EQ(rating.resultLines, Lines(8, "9"));
}

// The result screen lies covered, as under the play screen during a song.
class RatingStateTest : public ::testing::Test {
protected:
    // Pushed in this order, the title lies under the result screen, which is then the top state.
    RatingStateTest()
    {
        run.states.PushState(&beneath);
        run.states.PushState(&rating);
    }

    // Ends the song over the result screen with the buttons set for that frame.
    void Uncover(Uint32 buttons)
    {
        // Covers the result screen with another state and uncovers it, with the given buttons held
        // in that frame.
        run.CoverAndUncover(buttons);
        ASSERT_EQ(run.Top(), &rating);
        journal.clear();
    }

    // Layer 1 holds the verdict picture; layer 0 holds the background.
    BGLayer* Verdict() const { return run.Gfx()->bgManager->GetLayer(1); }

    GameRun run;
    Journal journal;
    RecordingState beneath { "Title", journal };
    Recorded<RatingState> rating { "Rating", journal };
};

TEST_F(RatingStateTest, UncoveringShowsTheBackgroundAndABlankVerdictUntilTheFirstUpdate)
{
    Uncover(0);
    ASSERT_NE(rating.background, nullptr);
    EXPECT_EQ(run.Gfx()->bgManager->GetLayer(0)->surface, rating.background);
    // Until the first Update the verdict layer is blank, though already placed at (10, 10).
    EXPECT_EQ(Verdict()->surface, BlankSurface);
    EXPECT_EQ(Verdict()->x, 10);
    EXPECT_EQ(Verdict()->y, 10);
}

struct VerdictCase {
    const char* name;
    Uint8 cleared;
    bool showsCleared;
};

std::ostream& operator<<(std::ostream& out, const VerdictCase& row) { return out << row.name; }

// Combines the covered fixture with a verdict parameter.
class RatingVerdict : public RatingStateTest, public ::testing::WithParamInterface<VerdictCase> { };

TEST_P(RatingVerdict, PictureOnLayerOneAtTenTen)
{
    // Set before the cover, so the flag must survive covering and uncovering.
    rating.SetResults(0, 0, 0, 0, 0, 0, 0, 0, GetParam().cleared);
    Uncover(0);
    run.Frame();
    ASSERT_NE(rating.clearedPicture, nullptr);
    ASSERT_NE(rating.failedPicture, nullptr);
    ASSERT_NE(rating.clearedPicture, rating.failedPicture);
    // Any nonzero flag shows the cleared picture; only 0 shows the failed one.
    EXPECT_EQ(Verdict()->surface, GetParam().showsCleared ? rating.clearedPicture : rating.failedPicture);
    EXPECT_EQ(Verdict()->x, 10);
    EXPECT_EQ(Verdict()->y, 10);
}

INSTANTIATE_TEST_SUITE_P(Flags, RatingVerdict,
    ::testing::Values(VerdictCase { "ZeroFailed", 0, false }, VerdictCase { "OneCleared", 1, true },
        VerdictCase { "TwoCleared", 2, true }, VerdictCase { "AnyNonzeroCleared", 255, true }),
    RowName());

TEST_F(RatingStateTest, BeforeAnyResultsItShowsCleared)
{
    Uncover(0);
    run.Frame();
    // The default flag of 1 shows the cleared picture.
    EXPECT_EQ(Verdict()->surface, rating.clearedPicture);
}

TEST_F(RatingStateTest, DrawsEachNumberWithItsRightEdgeAtX215)
{
    rating.SetResults(123, 0, 7, 45, 6789, 10, 2, 4294967295u, 1);
    std::vector<ColumnSpan> drawn;
    rating.afterUpdate = [&](GfxModuleWrapper* gfx) {
        for (int line = 0; line < 8; ++line)
            drawn.push_back(OverlayColumns(gfx, 8 + 29 * line, 8 + 29 * line + 28));
    };
    Uncover(0);
    run.Frame();

    ASSERT_EQ(drawn.size(), 8u);
    for (int line = 0; line < 8; ++line) {
        const std::string& text = rating.resultLines[static_cast<std::size_t>(line)];
        // The columns where the font's ink falls for this text when it is drawn with its right
        // edge at 215.
        const ColumnSpan expected = ExpectedInkColumns("./Fonts/adlibn.ttf", 20, text, 215, 1);
        ASSERT_NE(expected.first, -1) << "the font draws no ink for \"" << text << "\"";
        EXPECT_EQ(drawn[static_cast<std::size_t>(line)], expected) << "line " << line << " \"" << text << "\"";
        // The ink ends at or before column 214.
        EXPECT_LE(expected.last, 214);
    }
    // A longer number reaches further left from the same right edge.
    EXPECT_LT(drawn[7].first, drawn[6].first);
    EXPECT_LT(drawn[6].first, drawn[5].first);
}

TEST_F(RatingStateTest, BAlreadyHeldWhenUncoveredDoesNothingUntilPressedAgain)
{
    Uncover(Buttons::B);
    run.Frames(3);
    // B held from the moment of uncovering is ignored for three frames.
    EXPECT_EQ(journal, Repeated("Rating.Update", 3));
    EXPECT_EQ(run.HaltCount(800), 0u);

    run.SetButtons(0);
    // B must be released for a frame and pressed again before it leaves.
    run.Frame();
    run.SetButtons(Buttons::B);
    journal.clear();
    run.Frame();

    EXPECT_EQ(journal, (Journal { "Rating.Update", "Rating.Cleanup", "Title.Resume" }));
    EXPECT_EQ(run.HaltCount(800), 1u);
    EXPECT_EQ(run.Top(), &beneath);
}

TEST_F(RatingStateTest, LeavingGivesBackBothLayers)
{
    Uncover(0);
    run.Frame();
    run.SetButtons(Buttons::B);
    run.Frame();
    for (int number : { 0, 1 }) {
        BGLayer* layer = run.Gfx()->bgManager->GetLayer(static_cast<unsigned>(number));
        EXPECT_EQ(layer->surface, BlankSurface);
        EXPECT_EQ(layer->x, 0);
        EXPECT_EQ(layer->y, 0);
    }
    // Leaving blanks both layers at (0, 0) and empties the background's surface.
    EXPECT_EQ(rating.background->surface, nullptr);
}

TEST_F(RatingStateTest, CoveringAndUncoveringKeepsTheResults)
{
    rating.SetResults(1, 2, 3, 4, 5, 6, 7, 8, 0);
    const Lines before = rating.resultLines;
    Uncover(0);
    // Two covers in a row leave the results and the failed flag untouched.
    Uncover(0);
    EXPECT_EQ(rating.resultLines, before);
    EXPECT_EQ(rating.cleared, 0);
}

TEST(RatingStateWithoutItsFiles, HandsNullPicturesToItsLayers)
{
    EmptyGameDirectory nothing;
    GameRun run(nothing.path);
    RatingState rating;
    run.states.PushState(&rating);
    run.Frame();
    // With no files to load, both layers get null pictures, and B still pops the screen, leaving
    // the stack empty.
    EXPECT_EQ(run.Gfx()->bgManager->GetLayer(0)->surface, nullptr);
    EXPECT_EQ(run.Gfx()->bgManager->GetLayer(1)->surface, nullptr);
    run.SetButtons(Buttons::B);
    run.Frame();
    EXPECT_TRUE(run.states.stack.empty());
}

}
