#pragma once
#include <SDL/SDL.h>

// How long a screen halts the whole game after playing its confirmation
// sound, so that the sound is heard before the screen changes.
constexpr Uint32 ConfirmationHaltMs = 800;
