// Writes two messages to the log and exits normally; the log tests run it in
// prepared working directories.
#include "ToolKit/Log.h"

int main()
{
    ErrLog << "first message " << 1 << "\n";
    ErrLog << "second message " << -2 << " " << 0.0625 << "\n";
    return 0;
}
