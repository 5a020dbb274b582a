#pragma once
// The whole game in this process, made and taken down as main does it,
// inside a game directory and on the fake clock, and driven as the console
// drives it: joystick events pushed into SDL's queue between frames, which
// the input module takes at the end of the next frame. Each step of a run
// runs frames until the screen it waits for is on top, within a bound, so a
// run that goes wrong fails instead of hanging. For tests of whole runs with
// bad files or bad input, where only the end matters: that the run gets
// through every screen and gives back all it took.
#include "Game/PlayState.h"
#include "Game/RatingState.h"
#include "Game/SplashPageState.h"
#include "Game/TitleScreenState.h"
#include "ToolKit/GfxModuleWrapper.h"
#include "ToolKit/Kernel.h"
#include "ToolKit/SfxManager.h"
#include "ToolKit/SoundModuleWrapper.h"
#include "ToolKit/StateManager.h"
#include "support/FakeClock.h"
#include "support/JoystickEvents.h"
#include "support/WorkingDirectory.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

// The play state as main makes it, counting its frames and letting a test
// look at the play field just before each song is taken down, while its
// arrows are still there.
class WatchedPlayState : public PlayState {
public:
    void Init(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override
    {
        updates = 0;
        PlayState::Init(gfx, sound);
    }

    void Update(GfxModuleWrapper* gfx, SoundModuleWrapper* sound, InputModule* input, StateManager* states) override
    {
        ++updates;
        PlayState::Update(gfx, sound, input, states);
    }

    void Cleanup(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override
    {
        if (beforeCleanup)
            beforeCleanup(playField);
        PlayState::Cleanup(gfx, sound);
    }

    // Frame updates of the current or the last song.
    int updates = 0;
    std::function<void(const PlayField&)> beforeCleanup;
};

// How many cells each of the four pools has free.
struct FreePoolCells {
    std::size_t images;
    std::size_t sprites;
    std::size_t fonts;
    std::size_t soundEffects;

    bool operator==(const FreePoolCells&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const FreePoolCells& free)
{
    return out << "{images " << free.images << ", sprites " << free.sprites << ", fonts " << free.fonts
               << ", sound effects " << free.soundEffects << "}";
}

class WholeGame {
public:
    // Starts the game in directory as main does: kernel, state manager, the
    // four states, the title pushed and the splash pages over it. A kernel
    // that is not ok is left alone, as main leaves it.
    explicit WholeGame(const std::string& directory)
        : workingDirectory(directory)
    {
        kernel = new Kernel(320, 240, 16, ScreenFlags, 5, 128, 30, 16, 4, 4);
        if (!kernel->ok)
            return;
        states = new StateManager(kernel);
        title = new TitleScreenState();
        splash = new SplashPageState();
        rating = new RatingState();
        play = new WatchedPlayState();
        states->PushState(TitleScreenState::GetSingletonPtr());
        states->PushState(SplashPageState::GetSingletonPtr());
    }

    // Takes everything down as main does after its loop, whether or not the
    // run has ended.
    ~WholeGame()
    {
        delete play;
        delete rating;
        delete splash;
        delete title;
        delete states;
        delete kernel;
    }

    WholeGame(const WholeGame&) = delete;
    WholeGame& operator=(const WholeGame&) = delete;

    bool Running() const { return states && !states->stack.empty(); }
    GameStateModule::GameState* Top() const { return Running() ? states->stack.back() : nullptr; }

    // One frame as main runs it, if the run has not ended.
    void Frame()
    {
        if (Running())
            states->Update();
    }

    // Runs frames until done() holds or the run ends, at most maxFrames;
    // the number of frames run.
    int FramesUntil(const std::function<bool()>& done, int maxFrames)
    {
        int frames = 0;
        while (Running() && !done() && frames < maxFrames) {
            Frame();
            ++frames;
        }
        return frames;
    }

    int FramesUntilOnTop(const GameStateModule::GameState* state, int maxFrames)
    {
        return FramesUntil([&] { return Top() == state; }, maxFrames);
    }

    void Press(Uint8 button) { PushJoystickButton(button, true); }
    void Release(Uint8 button) { PushJoystickButton(button, false); }

    // The splash pages run their 144 frames; the number of frames until the
    // title screen is on top.
    int PassTheSplashPages() { return FramesUntilOnTop(title, 1000); }

    // B on the title screen's "start": the song is on from the frame after next.
    void StartTheSong()
    {
        Press(ConsoleButton::B);
        FramesUntilOnTop(play, 5);
        Release(ConsoleButton::B);
    }

    // Runs the song's frames until the play state has popped itself; before
    // each frame, eachFrame may push buttons. The music keeps real time, so
    // the bound is in real time as well as in frames.
    void PlayTheSong(const std::function<void()>& eachFrame, int maxFrames, Uint32 realTimeoutMs = 60000)
    {
        int frames = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(realTimeoutMs);
        while (Top() == play && frames < maxFrames && std::chrono::steady_clock::now() < deadline) {
            if (eachFrame)
                eachFrame();
            Frame();
            ++frames;
        }
    }

    // B on the result screen: back to the title screen, which then sees B
    // released.
    void LeaveTheResults()
    {
        Press(ConsoleButton::B);
        FramesUntilOnTop(title, 5);
        Release(ConsoleButton::B);
        Frames(2);
    }

    // Down to "quit", then B: the title screen pops itself and the run ends,
    // with B still held.
    void Quit()
    {
        Press(ConsoleButton::Down);
        Frames(2);
        Release(ConsoleButton::Down);
        Press(ConsoleButton::B);
        FramesUntil([] { return false; }, 5);
    }

    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
            Frame();
    }

    FreePoolCells FreeCells() const
    {
        return { kernel->gfx->surfaceManager->FreeCount(), kernel->gfx->spriteManager->FreeCount(),
            kernel->gfx->fontManager->FreeCount(), kernel->sound->sfxManager->FreeCount() };
    }

    WorkingDirectory workingDirectory;
    FakeClock clock;
    Kernel* kernel = nullptr;
    StateManager* states = nullptr;
    TitleScreenState* title = nullptr;
    SplashPageState* splash = nullptr;
    RatingState* rating = nullptr;
    WatchedPlayState* play = nullptr;
};
