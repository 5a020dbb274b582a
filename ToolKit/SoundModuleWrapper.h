#pragma once
// The sound module as the kernel and the game states see it: it makes and
// owns the sound-effect manager and the music manager, which users reach
// through the public members. The kernel creates it right after opening the
// mixer and deletes it before closing it.
class SfxManager;
class MusicManager;

class SoundModuleWrapper {
public:
    SoundModuleWrapper(unsigned numChunks, unsigned numChannels);
    // The music manager goes first, the reverse of the making order.
    ~SoundModuleWrapper();

    SoundModuleWrapper(const SoundModuleWrapper&) = delete;
    SoundModuleWrapper& operator=(const SoundModuleWrapper&) = delete;

    SfxManager* sfxManager;
    MusicManager* musicManager;
};
