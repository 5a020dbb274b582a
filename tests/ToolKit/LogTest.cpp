/*
 * Runs the separate log probe program in a fresh temporary directory and inspects the ErrLog.log
 * it leaves behind. A stale log is fully replaced by the probe's whole lines, and a directory
 * blocking the log path still lets the probe exit with status zero.
 */
#include "support/ProcessRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

const std::string logProbe = STEPORA_BINARY_DIR "/tests/log_probe";

TEST(Log, EachRunStartsAnEmptyLogAndWritesWholeLines)
{
    const std::string directory = MakeTemporaryDirectory();
    // This stale line means the exact match below can only pass if the run truncates the log
    // rather than appending to it.
    std::ofstream(directory + "/ErrLog.log") << "left over from an earlier run\n";

    const ProcessResult result = RunProcess(logProbe, directory);

    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(ReadWholeFile(directory + "/ErrLog.log"), "first message 1\nsecond message -2 0.0625\n");
    std::filesystem::remove_all(directory);
}

TEST(Log, ARunWhereTheLogCannotBeOpenedGoesOnWithoutALog)
{
    const std::string directory = MakeTemporaryDirectory();
    // A directory in the log file's place cannot be opened for writing, even by root.
    std::filesystem::create_directory(directory + "/ErrLog.log");

    const ProcessResult result = RunProcess(logProbe, directory);

    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.exitStatus, 0);
    // Checking that the directory is still there and still empty shows the probe neither replaced
    // it nor wrote inside it.
    EXPECT_TRUE(std::filesystem::is_directory(directory + "/ErrLog.log"));
    EXPECT_TRUE(std::filesystem::is_empty(directory + "/ErrLog.log"));
    std::filesystem::remove_all(directory);
}

}
