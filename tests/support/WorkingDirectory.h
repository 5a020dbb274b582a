#pragma once
// Runs a test inside another working directory, such as the generated game
// directory whose fonts and pictures the code under test opens by relative
// path, and goes back when it ends.
#include <filesystem>
#include <string>

class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::string& directory)
        : previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(directory);
    }

    ~WorkingDirectory() { std::filesystem::current_path(previous); }

    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path previous;
};

// The directory the asset generator fills with everything the game reads.
inline const std::string GameDirectory = STEPORA_BINARY_DIR "/run";
