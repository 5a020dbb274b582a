/*
 * Checks how DwiFile::ParseHeader reads the tempo, the gap and the three single-chart levels from
 * a chart file, and what it logs while doing so. Each row writes its text through ChartFiles,
 * parses it into a default DwiHeader and compares the five fields gathered by FieldsOf. The tempo
 * is stored times 256, so 150 BPM becomes 38400. A later tag of the same kind either replaces the
 * earlier value or leaves it alone, and the rows pin down which happens for each tag. Separate
 * tests cover the logged summary, a path with no file, and a directory.
 */
#include "Game/DwiFile.h"

#include "support/ChartFiles.h"
#include "support/LogCapture.h"
#include "support/RowName.h"
#include "support/ValueNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

namespace {

// Only these five fields take part in the comparison. Packing them in a tuple lets one EXPECT_EQ
// check them all and print both sides on failure.
auto FieldsOf(const DwiHeader& header)
{
    return std::make_tuple(header.bpm, header.gap, header.basicDifficulty, header.anotherDifficulty,
        header.maniacDifficulty);
}

// One header row: its name becomes the test name, its text is written as the chart file, and
// expected holds the fields the parse should leave.
struct HeaderCase {
    const char* name;
    std::string text;
    DwiHeader expected;
};

// Prints only the row name, so failure messages show the name rather than the raw bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const HeaderCase& c) { return out << c.name; }

class DwiHeaderTags : public testing::TestWithParam<HeaderCase> {
protected:
    ChartFiles charts;
    LogCapture log;
};

TEST_P(DwiHeaderTags, FillOnlyTheFieldsTheyRead)
{
    DwiHeader header;

    EXPECT_EQ(DwiFile::ParseHeader(&header, charts.Write(GetParam().text)), 1);

    EXPECT_EQ(FieldsOf(header), FieldsOf(GetParam().expected));
}

// Each helper sets one field. The designated initializer value-initializes the other fields to
// zero.
DwiHeader Tempo(std::int32_t bpm) { return { .bpm = bpm }; }
DwiHeader Gap(std::uint32_t gap) { return { .gap = gap }; }

// Worked values: 150 × 256 = 38400 and 120 × 256 = 30720. 128.12 held as a float times 256 is
// about 32798.7, truncated to 32798. 1e30 saturates at INT32_MAX. 1e50 is beyond float range and
// reads as 0. An unreadable tempo resets the tempo to 0. An unreadable gap or level keeps the
// earlier value.
INSTANTIATE_TEST_SUITE_P(Files, DwiHeaderTags,
    testing::Values(HeaderCase { "WholeTempo", "#BPM:150;", Tempo(38400) },
        HeaderCase { "TempoCutInSinglePrecision", "#BPM:128.12;", Tempo(32798) },
        HeaderCase { "NegativeTempo", "#BPM:-150;", Tempo(-38400) },
        HeaderCase { "UnreadableTempoIsZero", "#BPM:fast;", Tempo(0) },
        HeaderCase { "LaterTempoReplacesEarlier", "#BPM:150;#BPM:120;", Tempo(30720) },
        HeaderCase { "LaterUnreadableTempoResetsToZero", "#BPM:150;#BPM:fast;", Tempo(0) },
        HeaderCase { "TempoTagAtTheEndWithoutValueIsZero", "#BPM:150;#BPM", Tempo(0) },
        HeaderCase { "HugeTempoSaturates", "#BPM:1e30;", Tempo(INT32_MAX) },
        HeaderCase { "HugeNegativeTempoSaturates", "#BPM:-1e30;", Tempo(INT32_MIN) },
        HeaderCase { "TempoBeyondSinglePrecisionDoesNotRead", "#BPM:150;#BPM:1e50;", Tempo(0) },
        HeaderCase { "Gap", "#GAP:500;", Gap(500) },
        HeaderCase { "NegativeGapDoesNotRead", "#GAP:-120;", Gap(0) },
        HeaderCase { "NegativeGapKeepsEarlierGap", "#GAP:500;#GAP:-120;", Gap(500) },
        HeaderCase { "GapWithPlusSign", "#GAP:+42;", Gap(42) },
        HeaderCase { "GapAfterWhiteSpaceAndBeforeText", "#GAP:\r\n 42ms;", Gap(42) },
        HeaderCase { "LargestGap", "#GAP:4294967295;", Gap(4294967295u) },
        HeaderCase { "GapBeyond32BitsDoesNotRead", "#GAP:7;#GAP:4294967296;", Gap(7) },
        HeaderCase { "BasicLevel", "#SINGLE:BASIC:3:0208;", { .basicDifficulty = 3 } },
        HeaderCase { "EveryLevel", "#SINGLE:BASIC:2:0;#SINGLE:ANOTHER:5:0;#SINGLE:MANIAC:9:0;",
            { .basicDifficulty = 2, .anotherDifficulty = 5, .maniacDifficulty = 9 } },
        HeaderCase { "SecondBasicLevelWins", "#SINGLE:BASIC:3:0;#SINGLE:BASIC:4:0;", { .basicDifficulty = 4 } },
        HeaderCase { "UnreadableLevelKeepsEarlier", "#SINGLE:BASIC:3:0;#SINGLE:BASIC:-4:0;", { .basicDifficulty = 3 } },
        HeaderCase { "SmaniacSetsNoLevelAndItsStepsAreSkipped", "#SINGLE:SMANIAC:12:0000;#BPM:150;", Tempo(38400) },
        HeaderCase { "DoubleChartsAreSkipped", "#DOUBLE:BASIC:4:2222:8888;#GAP:9;", Gap(9) },
        HeaderCase { "TagsAreCaseSensitive", "#bpm:150;", Tempo(0) },
        HeaderCase { "TagSplitByLineFeed", "#B\nPM:150;", Tempo(38400) },
        HeaderCase { "TagSplitByCrLf", "#B\r\nPM:150;", Tempo(38400) },
        HeaderCase { "TagsOnCrLfLines", "#TITLE:x;\r\n#BPM:150;\r\n#GAP:250;\r\n", { .bpm = 38400, .gap = 250 } },
        HeaderCase { "TagAfterSpaceIsSkipped", " #BPM:150;", Tempo(0) },
        HeaderCase { "TagAfterTabIsSkipped", "\t#BPM:150;", Tempo(0) },
        HeaderCase { "TagAfterCommentLineIsSkipped", "// tempo\n#BPM:150;#GAP:5;", Gap(5) },
        HeaderCase { "ChartNameAfterLineEndIsNotBasic", "#SINGLE:\nBASIC:3:0;#BPM:150;", Tempo(38400) },
        HeaderCase { "BinaryText", Bytes("\0\xff:;;\x80#BPM\0:150;"), Tempo(0) }),
    RowName());

// Fixture for tests that check the logged lines as well as the header.
class DwiHeaderLog : public testing::Test {
protected:
    ChartFiles charts;
    LogCapture log;
};

TEST_F(DwiHeaderLog, SummarisesTheHeaderAfterReadingIt)
{
    const std::string path = charts.Write("#BPM:128.12;#GAP:250;#SINGLE:BASIC:3:0;#SINGLE:ANOTHER:6:0;#SINGLE:MANIAC:9:0;");
    DwiHeader header;

    DwiFile::ParseHeader(&header, path);

    // The summary follows the banner and the path. The tempo is shown as the stored value over
    // 256: 32798 / 256 ≈ 128.117, not the 128.12 that was written.
    EXPECT_EQ(log.Lines(),
        (std::vector<std::string> { "<< Parsing Dwi File Header >>", "Parsing Dwi Header: " + path, "#BPM: 128.117",
            "#GAP: 250", "#Basic Difficulty: 3", "#AnotherDifficulty: 6", "#ManiacDifficulty: 9" }));
}

struct TempoText {
    std::string value;
    std::string logged;
};

std::ostream& operator<<(std::ostream& out, const TempoText& c) { return out << c.value; }

class DwiHeaderTempoLog : public testing::TestWithParam<TempoText> {
protected:
    ChartFiles charts;
    LogCapture log;
};

TEST_P(DwiHeaderTempoLog, ShowsTheStoredTempoDividedBy256)
{
    DwiHeader header;

    DwiFile::ParseHeader(&header, charts.Write("#BPM:" + GetParam().value + ";"));

    EXPECT_EQ(log.Lines().at(2), "#BPM: " + GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(Tempos, DwiHeaderTempoLog,
    testing::Values(TempoText { "150", "150" }, TempoText { "128.12", "128.117" }, TempoText { "95.5", "95.5" },
        TempoText { "0.001", "0" }, TempoText { "-150", "-150" }, TempoText { "1e30", "8.38861e+06" }),
    [](const testing::TestParamInfo<TempoText>& info) { return "Bpm" + NumberName(info.param.value); });

// When the file cannot be opened, ParseHeader returns 0. It still logs the full summary, after the
// failure line, using the values the header was handed with (gap 7, everything else 0).
TEST_F(DwiHeaderLog, MissingFileLeavesTheHeaderAsHandedOverAndReturnsZero)
{
    const std::string path = charts.MissingFile();
    DwiHeader header { .gap = 7 };

    EXPECT_EQ(DwiFile::ParseHeader(&header, path), 0);

    EXPECT_EQ(FieldsOf(header), FieldsOf(DwiHeader { .gap = 7 }));
    EXPECT_EQ(log.Lines(),
        (std::vector<std::string> { "<< Parsing Dwi File Header >>", "Parsing DwiFile Failed: " + path,
            "Parsing Dwi Header: " + path, "#BPM: 0", "#GAP: 7", "#Basic Difficulty: 0", "#AnotherDifficulty: 0",
            "#ManiacDifficulty: 0" }));
}

// A directory opens on Linux but gives nothing to read: an empty chart.
TEST_F(DwiHeaderLog, DirectoryReadsAsAnEmptyFile)
{
    // A directory returns 1 like a readable file, and the preset tempo of 5 survives because no
    // tag was read.
    DwiHeader header { .bpm = 5 };

    EXPECT_EQ(DwiFile::ParseHeader(&header, charts.Directory()), 1);

    EXPECT_EQ(FieldsOf(header), FieldsOf(DwiHeader { .bpm = 5 }));
    EXPECT_EQ(log.Lines().at(1), "Parsing Dwi Header: " + charts.Directory());
}

}
