/*
 * Under the linker's --wrap convention, calls to SDL_GetTicks and SDL_Delay land in the __wrap_
 * functions here. These serve the fake tick count while a FakeClock is active and otherwise
 * forward to the __real_ SDL calls. The state is file-wide, so only one clock may live at a time.
 */
#include "support/FakeClock.h"

#include <cassert>

extern "C" {
Uint32 __real_SDL_GetTicks(void);
void __real_SDL_Delay(Uint32 ms);
}

namespace {
bool clockActive = false;
Uint32 fakeTicks = 0;
std::vector<Uint32> recordedDelays;
}

extern "C" Uint32 __wrap_SDL_GetTicks(void)
{
    return clockActive ? fakeTicks : __real_SDL_GetTicks();
}

extern "C" void __wrap_SDL_Delay(Uint32 ms)
{
    if (!clockActive) {
        __real_SDL_Delay(ms);
        return;
    }
    recordedDelays.push_back(ms);
    fakeTicks += ms;
}

FakeClock::FakeClock(Uint32 startTicks)
{
    assert(!clockActive);
    clockActive = true;
    fakeTicks = startTicks;
    // Each clock starts with no recorded delays; the destructor leaves the ticks and delays as
    // they are.
    recordedDelays.clear();
}

FakeClock::~FakeClock()
{
    clockActive = false;
}

void FakeClock::Advance(Uint32 ms)
{
    fakeTicks += ms;
}

void FakeClock::Set(Uint32 ticks)
{
    fakeTicks = ticks;
}

Uint32 FakeClock::Now() const
{
    return fakeTicks;
}

const std::vector<Uint32>& FakeClock::Delays() const
{
    return recordedDelays;
}

void SleepForReal(Uint32 ms)
{
    __real_SDL_Delay(ms);
}
