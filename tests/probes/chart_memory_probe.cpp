// Reads one large chart twice, the second time on an allocator that refuses
// the room its notes need, as a machine short of memory would, and logs what
// the reader returned each time. A process of its own, since replacing
// operator new replaces it for the whole program.
#include "Game/DwiFile.h"
#include "ToolKit/Log.h"

#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <vector>

namespace {

// The step string needs about this much; its notes need 32 times as much.
constexpr std::size_t StepCharacters = 65536;
constexpr std::size_t RefusedAbove = 1 << 20;

bool refusing = false;

void ReadAndLog(const char* label, const std::string& path)
{
    // Notes of an earlier song, which a read must not leave behind.
    std::vector<Note> notes(3, Note { Note::Left, FixedPoint::FromInt(0), nullptr });
    const int result = DwiFile::ParseSteps(notes, path, DwiFile::Basic);
    ErrLog << label << ": result " << result << ", " << notes.size() << " notes\n";
}

}

void* operator new(std::size_t size)
{
    if (refusing && size > RefusedAbove)
        throw std::bad_alloc();
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

int main()
{
    const std::string path = "./large.dwi";
    std::ofstream(path) << "#SINGLE:BASIC:1:" << std::string(StepCharacters, '8') << ";";

    ReadAndLog("with memory", path);
    refusing = true;
    ReadAndLog("short of memory", path);
    refusing = false;
    return 0;
}
