#pragma once
// The sound files that the build makes for the sound module's tests
// (support/make-sound-fixtures.sh), and a bounded wait for the mixer's audio
// thread, which plays them in real time.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace SoundFixtures {

inline std::string Path(const char* name)
{
    return std::string(STEPORA_BINARY_DIR) + "/test-fixtures/" + name;
}

// A 0.3 s tone, short enough to wait for its end.
inline std::string ShortTone() { return Path("tone-short.ogg"); }
// A 5 s tone that keeps sounding for the whole of a test.
inline std::string LongTone() { return Path("tone-long.ogg"); }
// Named .ogg but holding no Vorbis stream.
inline std::string Undecodable() { return Path("undecodable.ogg"); }
inline std::string Missing() { return Path("no-such-sound.ogg"); }

// The two ways a sound file fails to load, as a table for parameterised tests.
struct BadFile {
    const char* name;
    std::string (*path)();
};

inline void PrintTo(const BadFile& row, std::ostream* out) { *out << row.name; }

inline auto BadFiles()
{
    return ::testing::Values(BadFile { "Missing", Missing }, BadFile { "Undecodable", Undecodable });
}

// Polls every 10 ms, for at most timeoutMs, until condition holds; whether it did.
inline bool WaitUntil(const std::function<bool()>& condition, Uint32 timeoutMs = 3000)
{
    for (Uint32 waited = 0; waited < timeoutMs; waited += 10) {
        if (condition())
            return true;
        SDL_Delay(10);
    }
    return condition();
}

}
