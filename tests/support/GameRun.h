#pragma once
// The real kernel and state manager with the game's settings, started inside
// a game directory and on the fake clock, for tests of the screens. A test
// makes the states it needs after the GameRun, so they go before the kernel
// as they do in main, and runs frames one at a time. The buttons can be set
// directly as the input module would hold them, or arrive as joystick events
// that the input module takes at the end of the next frame.
#include "ToolKit/ChunkWrapper.h"
#include "ToolKit/GameState.h"
#include "ToolKit/GfxModuleWrapper.h"
#include "ToolKit/InputModule.h"
#include "ToolKit/Kernel.h"
#include "ToolKit/SoundModuleWrapper.h"
#include "ToolKit/StateManager.h"
#include "support/FakeClock.h"
#include "support/ProcessRunner.h"
#include "support/WorkingDirectory.h"

#include <SDL/SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

class GameRun {
public:
    explicit GameRun(const std::string& directory = GameDirectory)
        : workingDirectory(directory)
        , kernel(320, 240, 16, ScreenFlags, 5, 128, 30, 16, 4, 4)
        , states(&kernel)
    {
    }

    // One frame, as main runs it.
    void Frame() { states.Update(); }

    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
            states.Update();
    }

    // The buttons the next Update sees as held now; the previous frame's
    // bits stay as the last frame left them.
    void SetButtons(Uint32 bits) { kernel.input->buttons = bits; }

    // Pushes a state over the top one that pops itself in its first Update,
    // and runs that frame with the buttons held, so that the state beneath
    // is uncovered with them, as a screen is when the one over it ends on a
    // button.
    void CoverAndUncover(Uint32 buttons)
    {
        states.PushState(&cover);
        SetButtons(buttons);
        Frame();
    }

    GameStateModule::GameState* Top() const { return states.stack.empty() ? nullptr : states.stack.back(); }

    std::size_t HaltCount(Uint32 ms) const
    {
        return static_cast<std::size_t>(std::count(clock.Delays().begin(), clock.Delays().end(), ms));
    }

    GfxModuleWrapper* Gfx() const { return kernel.gfx; }
    SoundModuleWrapper* Sound() const { return kernel.sound; }

    WorkingDirectory workingDirectory;
    FakeClock clock;
    Kernel kernel;
    StateManager states;

private:
    class SelfPoppingState : public GameStateModule::GameState {
    public:
        void Update(GfxModuleWrapper*, SoundModuleWrapper*, InputModule*, StateManager* states) override
        {
            states->PopState();
        }
    };

    SelfPoppingState cover;
};

// The sound effects sounding on the mixing channels right now, one entry per
// busy channel.
inline std::vector<Mix_Chunk*> SoundingChunks()
{
    std::vector<Mix_Chunk*> sounding;
    const int channels = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < channels; ++channel) {
        if (Mix_Playing(channel))
            sounding.push_back(Mix_GetChunk(channel));
    }
    return sounding;
}

// How many mixing channels are sounding the sound of this cell right now.
inline int SoundingCount(const ChunkWrapper* sound)
{
    const std::vector<Mix_Chunk*> sounding = SoundingChunks();
    return static_cast<int>(std::count(sounding.begin(), sounding.end(), sound->chunk));
}

// An empty temporary directory, removed with the object: a game directory in
// which none of the files the screens open is found.
class EmptyGameDirectory {
public:
    EmptyGameDirectory()
        : path(MakeTemporaryDirectory())
    {
    }

    ~EmptyGameDirectory() { std::filesystem::remove_all(path); }

    EmptyGameDirectory(const EmptyGameDirectory&) = delete;
    EmptyGameDirectory& operator=(const EmptyGameDirectory&) = delete;

    const std::string path;
};
