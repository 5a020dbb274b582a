#include "Game/DwiFile.h"

#include "support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

namespace {

struct RemoveCase {
    const char* name;
    std::string text;
    std::string pattern;
    std::string result;
};

std::ostream& operator<<(std::ostream& out, const RemoveCase& c) { return out << c.name; }

class RemoveAllCases : public testing::TestWithParam<RemoveCase> { };

TEST_P(RemoveAllCases, LeavesNoOccurrence)
{
    std::string text = GetParam().text;
    RemoveAll(text, GetParam().pattern);
    EXPECT_EQ(text, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Texts, RemoveAllCases,
    testing::Values(RemoveCase { "LineFeeds", "#B\r\nPM\n", "\n", "#B\rPM" },
        RemoveCase { "CarriageReturn", "#B\rPM", "\r", "#BPM" }, RemoveCase { "EmptyText", "", "\n", "" },
        RemoveCase { "OnlyOccurrences", "\n\n\n", "\n", "" }, RemoveCase { "NoOccurrence", "#GAP", "\n", "#GAP" },
        RemoveCase { "LongerPattern", "abcabc", "abc", "" },
        // Removing the inner occurrence brings the outer halves together.
        RemoveCase { "BroughtTogether", "aabb", "ab", "" }, RemoveCase { "BroughtTogetherTwice", "xaaabbbx", "ab", "xx" },
        // Overlapping occurrences: the first one found from the start goes.
        RemoveCase { "OverlapFirstGoes", "abab", "aba", "b" }, RemoveCase { "OverlapOfThree", "ababa", "aba", "ba" },
        RemoveCase { "PatternLongerThanText", "ab", "abc", "ab" },
        RemoveCase { "NulBytes", std::string("a\0b", 3), std::string(1, '\0'), "ab" }),
    RowName());

TEST(RemoveAll, AnEmptyPatternLeavesTheTextAsItIs)
{
    std::string text = "0208";
    RemoveAll(text, "");
    EXPECT_EQ(text, "0208");
}

// Erases the first occurrence from the start until none is left: the
// definition, slow but plain.
std::string RemoveByRepeatedSearch(std::string text, const std::string& pattern)
{
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern))
        text.erase(at, pattern.size());
    return text;
}

TEST(RemoveAll, AgreesWithRepeatedSearchFromTheStart)
{
    std::mt19937 random(20240611);
    const std::string patterns[] = { "a", "ab", "aab", "aba", "abab", "bba" };
    for (int round = 0; round < 2000; ++round) {
        std::string text(random() % 40, 'a');
        for (char& c : text)
            c = "ab"[random() % 2];
        for (const std::string& pattern : patterns) {
            std::string removed = text;
            RemoveAll(removed, pattern);
            ASSERT_EQ(removed, RemoveByRepeatedSearch(text, pattern)) << "text " << text << " pattern " << pattern;
        }
    }
}

// Eight megabytes with a line end every 64 characters: erasing each of the
// 131072 line ends in place would move hundreds of gigabytes.
TEST(RemoveAll, HandlesManyOccurrencesInALongText)
{
    std::string line(63, '0');
    line += '\n';
    std::string text;
    for (int i = 0; i < 131072; ++i)
        text += line;

    RemoveAll(text, "\n");

    EXPECT_EQ(text, std::string(63 * 131072, '0'));
}

}
