#pragma once
// A copy of the generated game directory in a fresh temporary directory, in
// which a test may replace files: a chart of its own, or a sound that lasts
// long enough to be seen sounding, since the mixer plays in real time. The
// copy is removed with everything in it when the object goes.
#include "support/ProcessRunner.h"
#include "support/SoundFixtures.h"
#include "support/WorkingDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class GameCopy {
public:
    GameCopy()
        : directory(MakeTemporaryDirectory())
    {
        std::filesystem::copy(GameDirectory, directory,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

    ~GameCopy() { std::filesystem::remove_all(directory); }

    GameCopy(const GameCopy&) = delete;
    GameCopy& operator=(const GameCopy&) = delete;

    // Replaces a file, named relative to the game directory, by text.
    void Write(const std::string& file, const std::string& text) const
    {
        std::ofstream(directory + "/" + file, std::ios::binary | std::ios::trunc) << text;
    }

    // Replaces a file by a copy of another.
    void Replace(const std::string& file, const std::string& source) const
    {
        std::filesystem::copy_file(source, directory + "/" + file, std::filesystem::copy_options::overwrite_existing);
    }

    // Replaces a file by an Ogg Vorbis tone of that many seconds, made with
    // sox and oggenc at the mixer's rate; whether it was made.
    bool MakeTone(const std::string& file, double seconds) const
    {
        const std::string wave = directory + "/tone.wav";
        const std::string command = "sox -n -r 11025 -c 1 -b 16 '" + wave + "' synth " + std::to_string(seconds)
            + " sine 440 vol 0.5 && oggenc --quiet -o '" + directory + "/" + file + "' '" + wave + "' && rm '" + wave
            + "'";
        return std::system(command.c_str()) == 0;
    }

    const std::string directory;
};

// A game copy whose menu sounds are all the 5 s test tone, so that a sound a
// screen plays is still sounding whenever the test looks, however slowly
// the frames run.
class GameWithLongMenuSounds : public GameCopy {
public:
    GameWithLongMenuSounds()
    {
        for (const char* sound : { "Sounds/_common change.ogg", "Sounds/Common start.ogg", "Sounds/Common back.ogg" })
            Replace(sound, SoundFixtures::LongTone());
    }
};
