#pragma once
// Chart files written by a test into a fresh temporary directory, which is
// removed with everything in it when the ChartFiles object goes.
#include "support/ProcessRunner.h"

#include <filesystem>
#include <fstream>
#include <string>

// The whole of a string literal, NUL bytes included.
template <std::size_t N> std::string Bytes(const char (&text)[N]) { return std::string(text, N - 1); }

class ChartFiles {
public:
    ChartFiles() : directory(MakeTemporaryDirectory()) { }
    ~ChartFiles() { std::filesystem::remove_all(directory); }

    ChartFiles(const ChartFiles&) = delete;
    ChartFiles& operator=(const ChartFiles&) = delete;

    // Writes text byte for byte into a new file and returns its path.
    std::string Write(const std::string& text)
    {
        const std::string path = directory + "/chart" + std::to_string(written++) + ".dwi";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::string MissingFile() const { return directory + "/missing.dwi"; }
    const std::string& Directory() const { return directory; }

private:
    std::string directory;
    int written = 0;
};
