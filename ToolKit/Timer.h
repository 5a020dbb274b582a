#pragma once
// Measures laps in milliseconds on SDL's tick count. A Timer is always
// running: every Lap ends one lap and starts the next. Delay sleeps and needs
// no Timer object.
#include <SDL/SDL.h>

class Timer {
public:
    Timer();
    ~Timer();

    // Milliseconds since the previous lap (or construction), correct across
    // the wrap of the tick count.
    Uint32 Lap();

    static void Delay(Uint32 ms);

private:
    Uint32 lastTicks;
};
