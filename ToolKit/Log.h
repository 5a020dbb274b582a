#pragma once
// The process-wide diagnostic log. It opens "./ErrLog.log" in the working
// directory before main runs, emptying any log left by an earlier run, and is
// the program's only diagnostic channel. When the file cannot be opened the
// stream stays failed and every message is silently dropped.
#include <fstream>

extern std::ofstream ErrLog;
