#pragma once
// Stands in for SDL's tick count and sleep while a FakeClock lives, so tests
// of lap timing, frame caps and the song clock neither wait nor depend on the
// machine's speed. SDL_Delay on the fake clock advances it instead of
// sleeping. Outside a FakeClock's life both calls go to SDL.
#include <SDL/SDL.h>

#include <vector>

class FakeClock {
public:
    explicit FakeClock(Uint32 startTicks = 1000);
    ~FakeClock();

    void Advance(Uint32 ms);
    void Set(Uint32 ticks);
    Uint32 Now() const;
    // Every SDL_Delay asked for while this clock lived, in order.
    const std::vector<Uint32>& Delays() const;
};

// Sleeps for real whether or not a FakeClock lives, for tests that wait on
// the mixer's audio thread, which keeps real time.
void SleepForReal(Uint32 ms);
