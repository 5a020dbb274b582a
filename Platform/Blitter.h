#pragma once
// The console's hardware blitter must be idle before a flip. A desktop has no
// such blitter, so the wait returns at once.

namespace Platform {
void WaitForBlitterIdle();
}
