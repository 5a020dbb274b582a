// libFuzzer target for the chart reader: each input is written to a chart
// file and read by both operations, for every difficulty code. Beyond the
// sanitizers' checks it traps when the notes break what the reader promises.
#include "Game/DwiFile.h"
#include "ToolKit/Log.h"

#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string chartPath;
// The log goes to memory and is emptied after every input, so a long run
// does not fill the disk.
std::stringbuf log;

void CheckNotes(const std::vector<Note>& notes, std::size_t size)
{
    if (notes.size() > 2 * size)
        __builtin_trap();
    for (const Note& note : notes) {
        if (note.type < Note::Left || note.type > Note::Right || note.sprite != nullptr)
            __builtin_trap();
    }
}

// Rewriting one file on a disk file system waits for the disk on every
// input (the old blocks are flushed on truncation); memory is much faster.
std::filesystem::path ScratchDirectory()
{
    if (std::filesystem::is_directory("/dev/shm"))
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

void RemoveChart()
{
    std::filesystem::remove(chartPath);
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    chartPath = (ScratchDirectory() / ("stepora-dwi-fuzz-" + std::to_string(getpid()) + ".dwi")).string();
    std::atexit(RemoveChart);
    static_cast<std::ostream&>(ErrLog).rdbuf(&log);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::ofstream(chartPath, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    DwiHeader header;
    if (DwiFile::ParseHeader(&header, chartPath) != 1)
        __builtin_trap();
    for (int difficulty = 0; difficulty <= DwiFile::Maniac; ++difficulty) {
        std::vector<Note> notes;
        DwiFile::ParseSteps(notes, chartPath, difficulty);
        CheckNotes(notes, size);
    }
    log.str("");
    return 0;
}
