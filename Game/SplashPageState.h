#pragma once
// The first screen of a run: two pictures on background layers 3 and 2 with
// a jingle. They stand still for 61 frames, then slide apart 4 pixels a
// frame, uncovering the title picture beneath, and the screen pops itself
// once the lower picture is more than 330 pixels to the right. It counts
// frames only and reads no button.
#include "ToolKit/GameState.h"
#include "ToolKit/Singleton"

#include <SDL/SDL.h>

class BGLayer;
class SurfaceWrapper;

class SplashPageState : public GameStateModule::GameState, public Singleton<SplashPageState> {
public:
    SplashPageState();
    ~SplashPageState() override;

    void Init(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Pause(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Resume(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Cleanup(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Update(GfxModuleWrapper* gfx, SoundModuleWrapper* sound, InputModule* input, StateManager* states) override;

    BGLayer* upperLayer;
    BGLayer* lowerLayer;
    SurfaceWrapper* firstPicture;
    SurfaceWrapper* secondPicture;
    Uint32 frameCounter;
};
