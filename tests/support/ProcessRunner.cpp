/*
 * Runs a program in a child process and waits for it, makes fresh directories under /tmp and reads
 * files whole; the directory and environment change only in the child.
 */
#include "support/ProcessRunner.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

ProcessResult RunProcess(const std::string& program, const std::string& workingDirectory,
    const std::vector<std::string>& environment)
{
    const pid_t child = fork();
    if (child == 0) {
        // Exit status 127 stands for a child that could not enter the directory or start the
        // program.
        if (chdir(workingDirectory.c_str()) != 0)
            _exit(127);
        for (const std::string& assignment : environment)
            putenv(const_cast<char*>(assignment.c_str()));
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives {false, -1}.
    return { WIFEXITED(status), WIFEXITED(status) ? WEXITSTATUS(status) : -1 };
}

std::string MakeTemporaryDirectory()
{
    std::string pattern = "/tmp/stepora-test-XXXXXX";
    return mkdtemp(pattern.data());
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
