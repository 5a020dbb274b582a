#pragma once
// The one volume step that the music and the sound-effect volumes share:
// 2 mixer units per call, refused past 0 or 128. The test looks at the old
// value, so from the start value of 64 both limits are reached exactly.
// Each returns whether the volume changed, so that the caller hands the new
// value to the mixer only then.

inline bool StepVolumeUp(int& volume)
{
    if (volume > 127)
        return false;
    volume += 2;
    return true;
}

inline bool StepVolumeDown(int& volume)
{
    if (volume <= 0)
        return false;
    volume -= 2;
    return true;
}
