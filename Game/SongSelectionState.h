#pragma once
// A screen for choosing a song before play: a full-screen picture, B to
// start the song, the lower face button to go back. The game's screen flow
// never reaches it; it behaves the same whenever the state manager runs it.
#include "ToolKit/GameState.h"
#include "ToolKit/Singleton"

class BGLayer;
class ChunkWrapper;
class SurfaceWrapper;

class SongSelectionState : public GameStateModule::GameState, public Singleton<SongSelectionState> {
public:
    SongSelectionState();
    ~SongSelectionState() override;

    void Init(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Pause(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Resume(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Cleanup(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Update(GfxModuleWrapper* gfx, SoundModuleWrapper* sound, InputModule* input, StateManager* states) override;

    SurfaceWrapper* background;
    BGLayer* backgroundLayer;
    ChunkWrapper* backSound;
    ChunkWrapper* startSound;
};
