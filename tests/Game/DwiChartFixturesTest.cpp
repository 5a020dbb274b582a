// Charts shaped like the ones songs come with: comment lines, CR LF line
// ends, header tags the game does not use, double-pad charts, several
// difficulties and a file that ends inside a chart.
#include "Game/DwiFile.h"

#include "support/Arrows.h"
#include "support/LogCapture.h"
#include "support/ValueNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

namespace {

// The fixture charts are read from the source tree, not from the generated run/ directory.
const std::string chartDirectory = STEPORA_SOURCE_DIR "/tests/Game/charts/";

struct FixtureHeader {
    const char* file;
    // BPM × 256, as DwiHeader holds it: 140 BPM gives 35840.
    std::int32_t bpm;
    std::uint32_t gap;
    std::uint32_t basic;
    std::uint32_t another;
    std::uint32_t maniac;
};

// gtest prints a failing parameter with this, so a failure names the chart file.
std::ostream& operator<<(std::ostream& out, const FixtureHeader& c) { return out << c.file; }

class DwiFixtureHeaders : public testing::TestWithParam<FixtureHeader> {
protected:
    LogCapture log;
};

TEST_P(DwiFixtureHeaders, ReadTempoGapAndLevels)
{
    const FixtureHeader& expected = GetParam();
    DwiHeader header;

    // ParseHeader is expected to return 1 even for the file that ends inside a chart.
    EXPECT_EQ(DwiFile::ParseHeader(&header, chartDirectory + expected.file), 1);

    // The fields are compared as one tuple, so a failure shows all five values side by side.
    EXPECT_EQ(std::make_tuple(header.bpm, header.gap, header.basicDifficulty, header.anotherDifficulty,
                  header.maniacDifficulty),
        std::make_tuple(expected.bpm, expected.gap, expected.basic, expected.another, expected.maniac));
}

INSTANTIATE_TEST_SUITE_P(Charts, DwiFixtureHeaders,
    testing::Values(
        // 140 BPM; the comment line only hides the title.
        FixtureHeader { "practice-crlf.dwi", 35840, 250, 2, 5, 8 },
        // The negative gap does not read, the second BASIC chart's level
        // wins, and the tab in front of the MANIAC chart hides it.
        FixtureHeader { "second-take-lf.dwi", 24448, 0, 3, 0, 0 },
        FixtureHeader { "cut-short-crlf.dwi", 46080, 0, 0, 0, 11 }),
    [](const testing::TestParamInfo<FixtureHeader>& info) { return FileNameAsTestName(info.param.file); });

struct FixtureChart {
    const char* file;
    int difficulty;
    // The expected direction and position of each note; an empty list expects no notes.
    std::vector<Arrow> arrows;
};

std::string DifficultyName(int difficulty)
{
    switch (difficulty) {
    case DwiFile::Basic:
        return "Basic";
    case DwiFile::Another:
        return "Another";
    case DwiFile::Maniac:
        return "Maniac";
    }
    // Any other value still gets a test name, built from the number and distinct from the three
    // above.
    return "Difficulty" + IntegerName(difficulty);
}

std::ostream& operator<<(std::ostream& out, const FixtureChart& c)
{
    return out << c.file << " " << DifficultyName(c.difficulty);
}

class DwiFixtureCharts : public testing::TestWithParam<FixtureChart> {
protected:
    LogCapture log;
};

TEST_P(DwiFixtureCharts, GiveTheirArrowsInChartOrder)
{
    std::vector<Note> notes;

    DwiFile::ParseSteps(notes, chartDirectory + GetParam().file, GetParam().difficulty);

    // Order counts here: the vectors compare element by element, so the notes of a jump must come
    // in the listed order.
    EXPECT_EQ(ArrowsOf(notes), GetParam().arrows);
}

// In the Basic row each character is 4096 apart, so the 2 that is fifth in 00002000 lands at
// 16384. Characters in parentheses take 2048 each, so the 6 after 4(0000) lands at 65536 + 4096 +
// 4 × 2048 = 77824. Characters in brackets take 1365 each, so [204060] advances 8190 rather than
// 8192, and later Another notes sit 2 low, e.g. 61438 where 61440 would be exact. A jump digit
// gives one note per arrow at one position, with 7 giving Left then Up.
INSTANTIATE_TEST_SUITE_P(Charts, DwiFixtureCharts,
    testing::Values(
        // 00002000 20002000 4(0000)6 80008000 4!40008000
        FixtureChart { "practice-crlf.dwi", DwiFile::Basic,
            { { Down, 16384 }, { Down, 32768 }, { Down, 49152 }, { Left, 65536 }, { Right, 77824 },
                { Up, 81920 }, { Up, 98304 }, { Left, 114688 }, { Up, 131072 } } },
        // 20402080 (20406080) [204060]0 7B9A
        FixtureChart { "practice-crlf.dwi", DwiFile::Another,
            { { Down, 0 }, { Left, 8192 }, { Down, 16384 }, { Up, 24576 }, { Down, 32768 }, { Left, 36864 },
                { Right, 40960 }, { Up, 45056 }, { Down, 49152 }, { Left, 51882 }, { Right, 54612 },
                { Left, 61438 }, { Up, 61438 }, { Left, 65534 }, { Right, 65534 }, { Right, 69630 },
                { Up, 69630 }, { Up, 73726 }, { Down, 73726 } } },
        // {2468}0 `2468' 2!2<48>0 13790
        FixtureChart { "practice-crlf.dwi", DwiFile::Maniac,
            { { Down, 0 }, { Left, 512 }, { Right, 1024 }, { Up, 1536 }, { Down, 6144 }, { Left, 6314 },
                { Right, 6484 }, { Up, 6654 }, { Down, 6824 }, { Left, 10920 }, { Up, 15016 }, { Left, 23208 },
                { Down, 23208 }, { Right, 27304 }, { Down, 27304 }, { Left, 31400 }, { Up, 31400 },
                { Right, 35496 }, { Up, 35496 } } },
        FixtureChart { "second-take-lf.dwi", DwiFile::Basic, { { Down, 4096 }, { Up, 12288 } } },
        FixtureChart { "second-take-lf.dwi", DwiFile::Maniac, {} },
        FixtureChart { "cut-short-crlf.dwi", DwiFile::Maniac, { { Up, 0 }, { Up, 4096 }, { Up, 8192 }, { Up, 10240 } } }),
    [](const testing::TestParamInfo<FixtureChart>& info) {
        // The file name is joined with the difficulty so that the three practice-crlf.dwi rows get
        // distinct test names.
        return FileNameAsTestName(info.param.file) + "_" + DifficultyName(info.param.difficulty);
    });

}
