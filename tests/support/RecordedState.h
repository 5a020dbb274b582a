#pragma once
// One of the game's real states that also writes each call the state manager
// makes to it into a shared journal, as "Name.Operation", before the state
// does its work. The calls a state makes to its own operations from inside
// Init, Pause, Resume or Cleanup (Resume running Init, Cleanup running Pause)
// are not written, so the journal shows the calls as the state manager made
// them, also those made while the state's own Update pushes or pops. A test
// may look at the screen's work after each Update, before the render pass
// draws and clears it.
#include "ToolKit/GameState.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

using Journal = std::vector<std::string>;

template <typename State>
class Recorded : public State {
public:
    Recorded(std::string name, Journal& journal)
        : name(std::move(name))
        , journal(journal)
    {
    }

    void Init(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override
    {
        Call("Init", [&] { State::Init(gfx, sound); });
    }

    void Pause(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override
    {
        Call("Pause", [&] { State::Pause(gfx, sound); });
    }

    void Resume(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override
    {
        Call("Resume", [&] { State::Resume(gfx, sound); });
    }

    void Cleanup(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override
    {
        Call("Cleanup", [&] { State::Cleanup(gfx, sound); });
    }

    void Update(GfxModuleWrapper* gfx, SoundModuleWrapper* sound, InputModule* input, StateManager* states) override
    {
        journal.push_back(name + ".Update");
        State::Update(gfx, sound, input, states);
        if (afterUpdate)
            afterUpdate(gfx);
    }

    std::function<void(GfxModuleWrapper*)> afterUpdate;

private:
    void Call(const char* operation, const std::function<void()>& work)
    {
        if (depth == 0)
            journal.push_back(name + "." + operation);
        ++depth;
        work();
        --depth;
    }

    std::string name;
    Journal& journal;
    int depth = 0;
};

// The same entry count times, for journals of many frames.
inline Journal Repeated(const std::string& entry, int count)
{
    return Journal(static_cast<std::size_t>(count), entry);
}

inline Journal Joined(std::initializer_list<Journal> parts)
{
    Journal joined;
    for (const Journal& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}
