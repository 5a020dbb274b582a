// Every input kept from fuzzing the chart reader (the seed corpus and any
// crash found since) is read again here as a regression case.
#include "Game/DwiFile.h"

#include "support/LogCapture.h"
#include "support/ValueNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Collects every regular file from the fuzz corpus and crashes directories under the source tree.
// A directory that does not exist is passed over, so the list can be empty. Sorting fixes the
// order, so the test instances keep the same order and names from run to run.
std::vector<std::string> KeptInputs()
{
    std::vector<std::string> inputs;
    for (const char* directory : { STEPORA_SOURCE_DIR "/tests/fuzz/corpus", STEPORA_SOURCE_DIR "/tests/fuzz/crashes" }) {
        if (!std::filesystem::is_directory(directory))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            if (entry.is_regular_file())
                inputs.push_back(entry.path().string());
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

class DwiKeptInput : public testing::TestWithParam<std::string> {
protected:
    LogCapture log;
};

TEST_P(DwiKeptInput, ReadsToTheEndWithSoundNotes)
{
    const std::string& path = GetParam();
    // The file size bounds the note count. One character writes at most two arrows (1, 3, 7, 9, A
    // and B write two each), so more than 2 × size notes would mean the reader produced notes the
    // bytes cannot account for.
    const auto size = std::filesystem::file_size(path);
    DwiHeader header;

    EXPECT_EQ(DwiFile::ParseHeader(&header, path), 1);

    // Covers each difficulty code from 0 through Maniac. Code 0 names no chart, so inputs are also
    // read with a code that matches no named chart.
    for (int difficulty = 0; difficulty <= DwiFile::Maniac; ++difficulty) {
        std::vector<Note> notes;
        DwiFile::ParseSteps(notes, path, difficulty);
        ASSERT_LE(notes.size(), 2 * size);
        for (std::size_t i = 0; i < notes.size(); ++i) {
            EXPECT_GE(notes[i].type, Note::Left);
            EXPECT_LE(notes[i].type, Note::Right);
            // Fresh notes from the reader carry no sprite.
            EXPECT_EQ(notes[i].sprite, nullptr);
            // Inputs this small cannot reach the wrap of the position.
            if (i > 0) {
                EXPECT_LE(notes[i - 1].position, notes[i].position);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzzing, DwiKeptInput, testing::ValuesIn(KeptInputs()),
    [](const testing::TestParamInfo<std::string>& info) { return FileNameAsTestName(info.param); });

}
