#pragma once
// The title menu: the title picture, the game's name and the items "start"
// and "quit" with a selector bar behind the chosen one. It lies at the bottom
// of the state stack for the whole run; "start" sets up the built-in song and
// pushes the result screen and the play screen, "quit" pops it and ends the
// run. Unlike the other screens its four entry and exit operations differ:
// the title picture stays on layer 0 while the screen is covered.
#include "ToolKit/GameState.h"
#include "ToolKit/Singleton"

class BGLayer;
class ChunkWrapper;
class FontWrapper;
class Sprite;
class SurfaceWrapper;

class TitleScreenState : public GameStateModule::GameState, public Singleton<TitleScreenState> {
public:
    TitleScreenState();
    ~TitleScreenState() override;

    void Init(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Pause(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Resume(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Cleanup(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Update(GfxModuleWrapper* gfx, SoundModuleWrapper* sound, InputModule* input, StateManager* states) override;

    FontWrapper* bigFont;
    FontWrapper* smallFont;
    SurfaceWrapper* titlePicture;
    SurfaceWrapper* selectorPicture;
    BGLayer* titleLayer;
    Sprite* selector;
    int selection;
    ChunkWrapper* changeSound;
    ChunkWrapper* startSound;

private:
    void TakeMenuResources(GfxModuleWrapper* gfx, SoundModuleWrapper* sound);
    void SetUpSelector(GfxModuleWrapper* gfx);
    void OpenFonts(GfxModuleWrapper* gfx);
    void LoadSounds(SoundModuleWrapper* sound);
};
