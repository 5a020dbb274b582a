/*
 * Tests DwiFile::ParseSteps, which picks the single chart of the wanted difficulty and turns its
 * step characters into Notes with 8.8 fixed-point positions. DwiSteps writes chart text to a
 * temporary file and reads it back. Parameterised suites cover each step character, characters
 * that do nothing, and the choice of chart. Further tests cover logging, a path with no file, a
 * directory, refilling a used vector, and a run starved of memory in a separate process. The
 * running position grows by the current step size. That size is 4096 raw (16 pixels) for eighth
 * notes unless an opening character picks another.
 */
#include "Game/DwiFile.h"

#include "support/Arrows.h"
#include "support/ChartFiles.h"
#include "support/LogCapture.h"
#include "support/ProcessRunner.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <ostream>

namespace {

class DwiSteps : public testing::Test {
protected:
    // Writes the text to a fresh chart file and returns the notes read from it into an empty
    // vector.
    std::vector<Note> Read(const std::string& text, int difficulty)
    {
        std::vector<Note> notes;
        DwiFile::ParseSteps(notes, charts.Write(text), difficulty);
        return notes;
    }

    ChartFiles charts;
    LogCapture log;
};

// Each size is the eighth-note step of 16 × 256 = 4096 raw divided down and truncated. 4096 / 3 =
// 1365.33 becomes 1365, and 4096 / 24 = 170.67 becomes 170.
TEST(DwiStepSizes, AreCutShortToWhole256thsOfAPixel)
{
    EXPECT_EQ(DwiFile::EighthNoteStep.raw, 4096);
    EXPECT_EQ(DwiFile::SixteenthNoteStep.raw, 2048);
    EXPECT_EQ(DwiFile::TwentyFourthNoteStep.raw, 1365);
    EXPECT_EQ(DwiFile::SixtyFourthNoteStep.raw, 512);
    EXPECT_EQ(DwiFile::HundredNinetySecondNoteStep.raw, 170);
    EXPECT_EQ(DwiFile::LineFeed, "\n");
    EXPECT_EQ(DwiFile::CarriageReturn, "\r");
}

struct StepCase {
    const char* name;
    std::string steps;
    std::vector<Arrow> arrows;
};

std::ostream& operator<<(std::ostream& out, const StepCase& c) { return out << c.name; }

// Combines the DwiSteps fixture with a StepCase parameter.
class DwiStepCharacters : public DwiSteps, public testing::WithParamInterface<StepCase> { };

// Each row's steps are wrapped in a BASIC single chart. Arrows are compared as direction and raw
// position. For example, "[0}08" moves 1365 for the 24th, returns to 4096 at the brace, and puts
// Up at 1365 + 4096 = 5461. Likewise "{0]08" gives 512 + 4096 = 4608.
TEST_P(DwiStepCharacters, WriteTheirArrowsAndMoveByTheStepSize)
{
    const std::vector<Note> notes = Read("#SINGLE:BASIC:1:" + GetParam().steps + ";", DwiFile::Basic);

    EXPECT_EQ(ArrowsOf(notes), GetParam().arrows);
}

// The "8" after most step texts shows where the running position ended up.
INSTANTIATE_TEST_SUITE_P(Steps, DwiStepCharacters,
    testing::Values(StepCase { "RestThenArrows", "0208", { { Down, 4096 }, { Up, 12288 } } },
        StepCase { "OneIsLeftThenDown", "18", { { Left, 0 }, { Down, 0 }, { Up, 4096 } } },
        StepCase { "TwoIsDown", "28", { { Down, 0 }, { Up, 4096 } } },
        StepCase { "ThreeIsRightThenDown", "38", { { Right, 0 }, { Down, 0 }, { Up, 4096 } } },
        StepCase { "FourIsLeft", "48", { { Left, 0 }, { Up, 4096 } } },
        StepCase { "SixIsRight", "68", { { Right, 0 }, { Up, 4096 } } },
        StepCase { "SevenIsLeftThenUp", "78", { { Left, 0 }, { Up, 0 }, { Up, 4096 } } },
        StepCase { "EightIsUp", "88", { { Up, 0 }, { Up, 4096 } } },
        StepCase { "NineIsRightThenUp", "98", { { Right, 0 }, { Up, 0 }, { Up, 4096 } } },
        StepCase { "AIsUpThenDown", "A8", { { Up, 0 }, { Down, 0 }, { Up, 4096 } } },
        StepCase { "BIsLeftThenRight", "B8", { { Left, 0 }, { Right, 0 }, { Up, 4096 } } },
        StepCase { "SixteenthsInParentheses", "(00)08", { { Up, 8192 } } },
        StepCase { "TwentyFourthsAreCutShort", "[000]8", { { Up, 4095 } } },
        StepCase { "SixtyFourthsInBraces", "{08", { { Up, 512 } } },
        StepCase { "HundredNinetySecondsAfterBackquote", "`08", { { Up, 170 } } },
        StepCase { "AnOpenerReplacesTheSize", "{(08", { { Up, 2048 } } },
        StepCase { "ApostropheClosesParenthesis", "(0'08", { { Up, 6144 } } },
        StepCase { "BraceClosesBracket", "[0}08", { { Up, 5461 } } },
        StepCase { "BracketClosesBrace", "{0]08", { { Up, 4608 } } },
        StepCase { "ParenthesisClosesBackquote", "`0)08", { { Up, 4266 } } },
        StepCase { "BangDropsTheNextArrow", "8!8", { { Up, 0 } } },
        StepCase { "BangDropsWithoutMoving", "8!88", { { Up, 0 }, { Up, 4096 } } },
        StepCase { "BangDropsAnOpener", "!(08", { { Up, 4096 } } },
        StepCase { "BangPassesOverWhiteSpace", "8!\t88", { { Up, 0 }, { Up, 4096 } } },
        StepCase { "TrailingBangEndsNormally", "8!", { { Up, 0 } } },
        StepCase { "OnlyBangs", "!!!", {} },
        StepCase { "AnglesArePassedOver", "<28>", { { Down, 0 }, { Up, 4096 } } },
        StepCase { "WhiteSpaceDoesNotMove", "2 \t\r\n\v\f8", { { Down, 0 }, { Up, 4096 } } }),
    RowName());

// Each character is put before an "8". An inert character leaves that Up arrow at position 0.
class DwiInertCharacters : public DwiSteps, public testing::WithParamInterface<std::string> { };

TEST_P(DwiInertCharacters, NeitherWriteNorMove)
{
    const std::vector<Note> notes = Read("#SINGLE:BASIC:1:" + GetParam() + "8;", DwiFile::Basic);

    EXPECT_EQ(ArrowsOf(notes), (std::vector<Arrow> { { Up, 0 } }));
}

INSTANTIATE_TEST_SUITE_P(Characters, DwiInertCharacters,
    testing::Values("5", "a", "b", "C", "Z", "<", ">", "|", "~", "\x7f", "\x80", "\xff", "\x01", Bytes("\0")),
    [](const testing::TestParamInfo<std::string>& info) {
        // gtest names may hold only letters, digits and underscores. Digits and letters therefore
        // name themselves, and any other byte is named by its hex code.
        const unsigned char character = info.param.at(0);
        if (std::isdigit(character))
            return "Digit_" + info.param;
        if (std::isalpha(character))
            return "Letter_" + info.param;
        // 16 bytes hold "Byte_0x", two hex digits and the terminating NUL.
        char byte[16];
        std::snprintf(byte, sizeof byte, "Byte_0x%02X", character);
        return std::string(byte);
    });

struct ChartCase {
    const char* name;
    std::string text;
    int difficulty;
    std::vector<Arrow> arrows;
};

std::ostream& operator<<(std::ostream& out, const ChartCase& c) { return out << c.name; }

class DwiChartChoice : public DwiSteps, public testing::WithParamInterface<ChartCase> { };

// If two single charts share the wanted name, the last one is read. A difficulty code outside
// Basic, Another and Maniac matches only a chart with an empty name, as code 7 shows.
TEST_P(DwiChartChoice, ReadsTheLastSingleChartOfTheWantedName)
{
    const std::vector<Note> notes = Read(GetParam().text, GetParam().difficulty);

    EXPECT_EQ(ArrowsOf(notes), GetParam().arrows);
}

// Each chart holds one distinct arrow, so the arrow read shows which chart was chosen: Down for
// BASIC, Left for ANOTHER, Right for MANIAC.
const std::string threeCharts = "#SINGLE:BASIC:3:2;#SINGLE:ANOTHER:5:4;#SINGLE:MANIAC:9:6;";

INSTANTIATE_TEST_SUITE_P(Files, DwiChartChoice,
    testing::Values(ChartCase { "Basic", threeCharts, DwiFile::Basic, { { Down, 0 } } },
        ChartCase { "Another", threeCharts, DwiFile::Another, { { Left, 0 } } },
        ChartCase { "Maniac", threeCharts, DwiFile::Maniac, { { Right, 0 } } },
        ChartCase { "SecondBasicChartWins", "#SINGLE:BASIC:3:2;#SINGLE:BASIC:5:8;", DwiFile::Basic, { { Up, 0 } } },
        ChartCase { "SmaniacIsNotManiac", "#SINGLE:SMANIAC:12:8;", DwiFile::Maniac, {} },
        ChartCase { "OtherCodeFindsNoNamedChart", threeCharts, 0, {} },
        ChartCase { "OtherCodeMatchesAnEmptyName", threeCharts + "#SINGLE::1:4;", 7, { { Left, 0 } } },
        ChartCase { "NameAfterLineEndIsNotBasic", "#SINGLE:\nBASIC:3:8;", DwiFile::Basic, {} },
        ChartCase { "TagSplitByLineEnd", "#SIN\r\nGLE:BASIC:1:8;", DwiFile::Basic, { { Up, 0 } } },
        ChartCase { "TagAfterCommentLineIsSkipped", "// steps\n#SINGLE:BASIC:1:8;", DwiFile::Basic, {} },
        ChartCase { "DoubleChartIsSkipped", "#DOUBLE:BASIC:3:2:8;#SINGLE:BASIC:3:4;", DwiFile::Basic, { { Left, 0 } } },
        ChartCase { "HeaderTagsAreSkipped", "#BPM:150;#GAP:20;#SINGLE:BASIC:1:8;", DwiFile::Basic, { { Up, 0 } } },
        ChartCase { "StepsAcrossLines", "#SINGLE:BASIC:1:\r\n2\r\n8\r\n;", DwiFile::Basic, { { Down, 0 }, { Up, 4096 } } },
        ChartCase { "ChartCutShortByTheEndOfTheFile", "#SINGLE:BASIC:1:28", DwiFile::Basic, { { Down, 0 }, { Up, 4096 } } },
        ChartCase { "WantedChartMissing", "#BPM:150;", DwiFile::Basic, {} }),
    RowName());

// The logged step string drops whitespace but keeps "!" and the angle brackets. The temporary
// buffer is sized at twice the six kept characters, 12. Only 2 notes result: Up at 0, the second 8
// dropped by "!", and Down at 4096.
TEST_F(DwiSteps, LogsTheStrippedStepStringAndBothCounts)
{
    Read("#SINGLE:BASIC:1:8!8 <2>\r\n;", DwiFile::Basic);

    EXPECT_EQ(log.Lines(),
        (std::vector<std::string> { "<< Parsing Dwi File Steps >>", "Steps String: 8!8<2>",
            "Total size of temporay Step buffer is: 12", "Finished parsing. Actual size of Buffer is: 2" }));
}

// A file holding only a chart of another difficulty gives an empty step string and a zero-sized
// buffer.
TEST_F(DwiSteps, MissingChartLogsAnEmptyStepString)
{
    const std::vector<Note> notes = Read("#SINGLE:MANIAC:9:8888;", DwiFile::Basic);

    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(log.Lines(),
        (std::vector<std::string> { "<< Parsing Dwi File Steps >>", "Steps String: ",
            "Total size of temporay Step buffer is: 0", "Finished parsing. Actual size of Buffer is: 0" }));
}

// On a failed open, ParseSteps returns 0 and leaves the vector's three notes at 7 × 256 = 1792
// raw.
TEST_F(DwiSteps, MissingFileLeavesTheNotesUntouched)
{
    std::vector<Note> notes(3, Note { Up, FixedPoint::FromInt(7), nullptr });

    EXPECT_EQ(DwiFile::ParseSteps(notes, charts.MissingFile(), DwiFile::Basic), 0);

    EXPECT_EQ(ArrowsOf(notes), (std::vector<Arrow>(3, { Up, 7 * 256 })));
    EXPECT_EQ(log.Lines(),
        (std::vector<std::string> { "<< Parsing Dwi File Steps >>", "Parsing DwiFile Failed: " + charts.MissingFile() }));
}

// A directory reads as empty text, so no chart is found.
TEST_F(DwiSteps, DirectoryGivesNoArrows)
{
    std::vector<Note> notes;

    DwiFile::ParseSteps(notes, charts.Directory(), DwiFile::Basic);

    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(log.Lines().at(1), "Steps String: ");
}

// The stale pointer serves only as a non-null value to compare against. A successful read returns
// 1 and replaces all five old notes with the two new ones, each with a null sprite.
TEST_F(DwiSteps, ReplacesEarlierNotesWithFreshArrowsWithoutSprites)
{
    int stale = 0;
    Sprite* const staleSprite = reinterpret_cast<Sprite*>(&stale);
    std::vector<Note> notes(5, Note { Left, FixedPoint::FromInt(99), staleSprite });

    EXPECT_EQ(DwiFile::ParseSteps(notes, charts.Write("#SINGLE:BASIC:1:28;"), DwiFile::Basic), 1);

    EXPECT_EQ(ArrowsOf(notes), (std::vector<Arrow> { { Down, 0 }, { Up, 4096 } }));
    for (const Note& note : notes)
        EXPECT_EQ(note.sprite, nullptr);
}

// The probe reads a chart of 65,536 up arrows twice, the second time with
// no allocation above 1 MB granted, where its notes need 2 MB.
TEST(DwiStepsShortOfMemory, AChartWhoseNotesDoNotFitIsAFailedReadWithNoNotes)
{
    // The probe runs in its own process so that a failure under the memory limit cannot end the
    // test program. It writes ErrLog.log into the given directory.
    const std::string directory = MakeTemporaryDirectory();

    const ProcessResult result = RunProcess(STEPORA_BINARY_DIR "/tests/chart_memory_probe", directory);

    // If exited is false, the probe ended without exiting normally, so the log is not worth
    // checking.
    ASSERT_TRUE(result.exited) << "the reader did not survive running out of memory";
    EXPECT_EQ(result.exitStatus, 0);
    const std::string log = ReadWholeFile(directory + "/ErrLog.log");
    EXPECT_NE(log.find("with memory: result 1, 65536 notes\n"), std::string::npos) << log.substr(0, 200);
    // Under the memory limit, the read logs its failure, returns 0 and leaves no notes.
    EXPECT_NE(log.find("Parsing DwiFile Failed: ./large.dwi\nshort of memory: result 0, 0 notes\n"), std::string::npos);
    // This is reached only if the ASSERT above held, so a probe that did not exit leaves its
    // directory behind.
    std::filesystem::remove_all(directory);
}

}
