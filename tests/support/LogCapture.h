#pragma once
// Collects what the code under test writes to ErrLog, in place of the log
// file, for as long as it lives.
#include "ToolKit/Log.h"

#include <sstream>
#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture()
        : previous(static_cast<std::ostream&>(ErrLog).rdbuf(&captured))
    {
    }

    ~LogCapture() { static_cast<std::ostream&>(ErrLog).rdbuf(previous); }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text() const { return captured.str(); }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        std::istringstream text(captured.str());
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    void Clear() { captured.str(""); }

private:
    std::stringbuf captured;
    std::streambuf* previous;
};
