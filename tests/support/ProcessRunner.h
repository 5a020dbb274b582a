#pragma once
// Starts a program of the build as a separate process in a chosen working
// directory and waits for its exit status, for tests of what a whole process
// leaves behind.
#include <string>
#include <vector>

struct ProcessResult {
    bool exited;
    int exitStatus;
};

ProcessResult RunProcess(const std::string& program, const std::string& workingDirectory,
    const std::vector<std::string>& environment = {});

// A fresh, empty directory under the system's temporary directory.
std::string MakeTemporaryDirectory();

std::string ReadWholeFile(const std::string& path);
