#pragma once
// A game state that records every call it receives in a shared journal, and
// runs an action of the test's choosing inside its Update, for tests of the
// order in which the state manager calls states.
#include "ToolKit/GameState.h"

#include <functional>
#include <string>
#include <vector>

class RecordingState : public GameStateModule::GameState {
public:
    RecordingState(std::string name, std::vector<std::string>& journal)
        : name(std::move(name))
        , journal(journal)
    {
    }

    void Init(GfxModuleWrapper*, SoundModuleWrapper*) override { Record("Init"); }
    void Pause(GfxModuleWrapper*, SoundModuleWrapper*) override { Record("Pause"); }
    void Resume(GfxModuleWrapper*, SoundModuleWrapper*) override { Record("Resume"); }
    void Cleanup(GfxModuleWrapper*, SoundModuleWrapper*) override { Record("Cleanup"); }
    void Update(GfxModuleWrapper*, SoundModuleWrapper*, InputModule*, StateManager* states) override
    {
        Record("Update");
        if (onUpdate)
            onUpdate(states);
    }

    std::function<void(StateManager*)> onUpdate;

private:
    void Record(const char* operation) { journal.push_back(name + "." + operation); }

    std::string name;
    std::vector<std::string>& journal;
};
