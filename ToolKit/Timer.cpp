/*
 * Keeps the tick count of the last lap, taken at construction and moved on by each Lap, and logs
 * construction and destruction to ErrLog.
 */
#include "ToolKit/Timer.h"

#include "ToolKit/Log.h"

Timer::Timer()
{
    ErrLog << "<< Creating a Timer >>\n";
    lastTicks = 0;
    lastTicks = SDL_GetTicks();
    ErrLog << "<< Created a Timer with start tick count: " << lastTicks << " >>\n";
}

Timer::~Timer()
{
    ErrLog << "<< Destroying a Timer >>\n";
    ErrLog << "<< Desttroyed a Timer >>\n";
}

Uint32 Timer::Lap()
{
    const Uint32 now = SDL_GetTicks();
    const Uint32 result = now - lastTicks;
    lastTicks = now;
    return result;
}

void Timer::Delay(Uint32 ms)
{
    SDL_Delay(ms);
}
