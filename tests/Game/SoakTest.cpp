// A long run of the whole game under random input: every console button,
// tapped and held, on every screen, with songs started, played to their end
// and abandoned many times. Whenever the title screen comes back, the four
// pools must have as many free cells as at the first title screen, and at
// the end the heap must not have grown. STEPORA_SOAK_SECONDS sets how long
// it runs (60 s by default; scripts/soak runs ten minutes) and
// STEPORA_SOAK_SEED the input.
#include "ToolKit/InputModule.h"
#include "ToolKit/Log.h"
#include "support/GameCopy.h"
#include "support/WholeGame.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define STEPORA_HEAP_FROM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STEPORA_HEAP_FROM_ASAN 1
#endif
#endif

#ifdef STEPORA_HEAP_FROM_ASAN
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

const std::string SongFolder = "Songs/Vem (Old Skool Mix)/";

unsigned long Setting(const char* name, unsigned long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtoul(value, nullptr, 10) : fallback;
}

// Bytes the program holds on the heap now. Under AddressSanitizer freed
// blocks wait in a quarantine, which the process's size counts and this
// does not.
std::size_t LiveHeapBytes()
{
#ifdef STEPORA_HEAP_FROM_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks live in mappings of their own, counted apart.
    return heap.uordblks + heap.hblkhd;
#endif
}

std::size_t ResidentBytes()
{
    std::size_t pages = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Swallows the log for the run, which would otherwise fill the disk or, if
// captured, the memory being watched.
class DiscardedLog {
public:
    DiscardedLog()
        : previous(static_cast<std::ostream&>(ErrLog).rdbuf(&discard))
    {
    }
    ~DiscardedLog() { static_cast<std::ostream&>(ErrLog).rdbuf(previous); }

    DiscardedLog(const DiscardedLog&) = delete;
    DiscardedLog& operator=(const DiscardedLog&) = delete;

private:
    class Discard : public std::streambuf {
    protected:
        int overflow(int c) override { return traits_type::not_eof(c); }
        std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    };

    Discard discard;
    std::streambuf* previous;
};

// The console's nineteen buttons pressed at random: each free button is
// pressed now and then, half the time for one frame and otherwise held for
// up to two seconds. It never lets the title screen act on "quit", which
// would end the run, and during a song that is to be played to its end it
// keeps SELECT up.
class RandomConsole {
public:
    RandomConsole(WholeGame& game, unsigned seed)
        : game(game)
        , random(seed)
    {
    }

    // Pushes this frame's presses and releases, before the frame runs.
    void PushEvents(bool keepSelectUp)
    {
        Uint32 after = game.kernel->input->buttons;
        std::vector<Uint8> presses;
        std::vector<Uint8> releases;
        for (Uint8 button = 0; button < ConsoleButton::Count; ++button) {
            const Uint32 bit = Buttons::BitOfButton[button];
            const bool selectKeptUp = keepSelectUp && button == ConsoleButton::Select;
            if (held[button]) {
                if (--framesLeft[button] > 0 && !selectKeptUp)
                    continue;
                releases.push_back(button);
                after &= ~bit;
            } else if (random() % 40 == 0 && !selectKeptUp) {
                presses.push_back(button);
                framesLeft[button] = random() % 2 ? 1 : 2 + static_cast<int>(random() % 60);
                after |= bit;
            }
        }
        const auto pressOfB = std::find(presses.begin(), presses.end(), ConsoleButton::B);
        if (pressOfB != presses.end() && WouldQuit(after))
            presses.erase(pressOfB);
        for (Uint8 button : releases) {
            held[button] = false;
            game.Release(button);
        }
        for (Uint8 button : presses) {
            held[button] = true;
            game.Press(button);
        }
    }

    void ReleaseAll()
    {
        for (Uint8 button = 0; button < ConsoleButton::Count; ++button) {
            if (held[button])
                game.Release(button);
            held[button] = false;
        }
    }

private:
    // The selection after a title Update that sees these bits.
    static int SelectionAfter(int selection, Uint32 now, Uint32 before)
    {
        if ((now & Buttons::Up) && !(before & Buttons::Up) && selection != 0)
            selection -= 1;
        if ((now & Buttons::Down) && !(before & Buttons::Down) && selection == 0)
            selection = 1;
        return selection;
    }

    // Whether the title screen would act on "quit" in the frame after next,
    // when the input module has taken this frame's events and holds
    // `after`. The next frame's Update sees the bits the input module holds
    // now; a title screen that comes back in the next frame resumes on
    // "start".
    bool WouldQuit(Uint32 after) const
    {
        const InputModule& input = *game.kernel->input;
        const bool newlyPressed = (after & Buttons::B) && !(input.buttons & Buttons::B);
        if (!newlyPressed)
            return false;
        const int next = game.Top() == game.title ? SelectionAfter(game.title->selection, input.buttons, input.previousButtons) : 0;
        return SelectionAfter(next, after, input.buttons) == 1;
    }

    WholeGame& game;
    std::mt19937 random;
    std::array<bool, ConsoleButton::Count> held {};
    std::array<int, ConsoleButton::Count> framesLeft {};
};

struct SoakCounts {
    long frames = 0;
    int songsStarted = 0;
    int songsPlayedToTheEnd = 0;
    int songsAbandoned = 0;
    int returnsToTheTitle = 0;
    int poolMismatches = 0;
};

TEST(Soak, RandomInputOnEveryScreenLeaksNoPoolCellAndNoMemory)
{
    const unsigned long seconds = Setting("STEPORA_SOAK_SECONDS", 60);
    const unsigned seed = static_cast<unsigned>(Setting("STEPORA_SOAK_SEED", 20261214));
    GameCopy copy;
    // A song of two seconds of music on the built-in chart, so that songs
    // also end by themselves.
    ASSERT_TRUE(copy.MakeTone(SongFolder + "vemtrack.ogg", 2.0));

    DiscardedLog discarded;
    WholeGame game(copy.directory);
    ASSERT_TRUE(game.kernel->ok);
    RandomConsole console(game, seed);
    std::mt19937 songChoice(seed);

    SoakCounts counts;
    FreePoolCells atTheFirstTitle {};
    bool titleSeen = false;
    bool playThrough = false;
    std::size_t heapAfterWarmUp = 0;
    std::size_t residentAfterWarmUp = 0;
    std::size_t heapAtLastTitle = 0;
    std::size_t residentAtLastTitle = 0;
    // The fake clock records every sleep of the frame cap; that record is
    // the test's, not the game's.
    const auto heapOfTheGame = [&] { return LiveHeapBytes() - game.clock.Delays().capacity() * sizeof(Uint32); };

    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    const auto warmedUp = start + std::chrono::seconds(seconds) / 4;
    bool heapMeasured = false;
    GameStateModule::GameState* previousTop = game.Top();
    while (std::chrono::steady_clock::now() < end) {
        console.PushEvents(game.Top() == game.play && playThrough);
        game.Frame();
        ++counts.frames;
        ASSERT_TRUE(game.Running()) << "the run ended by itself after " << counts.frames << " frames";

        GameStateModule::GameState* top = game.Top();
        if (top == previousTop)
            continue;
        if (top == game.play) {
            ++counts.songsStarted;
            playThrough = songChoice() % 2 == 0;
        }
        if (previousTop == game.play)
            ++(top == game.rating ? counts.songsPlayedToTheEnd : counts.songsAbandoned);
        if (top == game.title) {
            if (!titleSeen) {
                titleSeen = true;
                atTheFirstTitle = game.FreeCells();
            } else {
                ++counts.returnsToTheTitle;
                if (game.FreeCells() != atTheFirstTitle && ++counts.poolMismatches <= 3) {
                    ADD_FAILURE() << "back at the title after " << counts.frames << " frames: free cells "
                                  << game.FreeCells() << ", at the first title " << atTheFirstTitle;
                }
                // The first quarter of the run warms up what the libraries
                // and the allocator's caches keep for good.
                if (!heapMeasured && std::chrono::steady_clock::now() >= warmedUp) {
                    heapMeasured = true;
                    heapAfterWarmUp = heapOfTheGame();
                    residentAfterWarmUp = ResidentBytes();
                }
                heapAtLastTitle = heapOfTheGame();
                residentAtLastTitle = ResidentBytes();
            }
        }
        previousTop = top;
    }

    std::cout << "soak: " << seconds << " s, seed " << seed << ", " << counts.frames << " frames, "
              << counts.songsStarted << " songs started, " << counts.songsPlayedToTheEnd << " played to the end, "
              << counts.songsAbandoned << " abandoned, " << counts.returnsToTheTitle << " returns to the title; heap "
              << heapAfterWarmUp << " -> " << heapAtLastTitle << " bytes, resident " << residentAfterWarmUp << " -> "
              << residentAtLastTitle << " bytes\n";
    EXPECT_EQ(counts.poolMismatches, 0);
    EXPECT_GE(counts.songsPlayedToTheEnd, 2);
    EXPECT_GE(counts.songsAbandoned, 2);
    EXPECT_GE(counts.returnsToTheTitle, 3);
    EXPECT_TRUE(heapMeasured);
    // The heap may differ by what a pool's free queue or a library's cache
    // happens to hold at that moment, not by anything that grows per song.
    EXPECT_LE(heapAtLastTitle, heapAfterWarmUp + 64 * 1024);

    // The end, on purpose: a quit event empties the stack wherever the run is.
    console.ReleaseAll();
    PushQuit();
    game.FramesUntil([] { return false; }, 3);
    EXPECT_FALSE(game.Running());
}

}
