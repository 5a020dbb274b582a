#pragma once
// The interface of every screen. The StateManager calls these operations when
// a state is pushed (Init), covered (Pause), uncovered (Resume), popped
// (Cleanup) and once per frame while it is on top (Update). Every body is
// empty so a state overrides only what it needs. A state keeps none of the
// arguments beyond the call.

class GfxModuleWrapper;
class SoundModuleWrapper;
class InputModule;
class StateManager;

namespace GameStateModule {

class GameState {
public:
    virtual ~GameState() {}
    virtual void Init(GfxModuleWrapper*, SoundModuleWrapper*) {}
    virtual void Pause(GfxModuleWrapper*, SoundModuleWrapper*) {}
    virtual void Resume(GfxModuleWrapper*, SoundModuleWrapper*) {}
    virtual void Cleanup(GfxModuleWrapper*, SoundModuleWrapper*) {}
    virtual void Update(GfxModuleWrapper*, SoundModuleWrapper*, InputModule*, StateManager*) {}
};

}
