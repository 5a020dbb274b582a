#pragma once
// The screen on which one song is played. It holds the play field and adds
// the choice of the song, the two ways of leaving it (SELECT held for 16
// frames, or 31 frames after the music has finished) and the hand-over of
// the results to the result screen.
#include "Game/PlayField.h"
#include "ToolKit/GameState.h"
#include "ToolKit/Singleton"

#include <string>

class ChunkWrapper;

class PlayState : public GameStateModule::GameState, public Singleton<PlayState> {
public:
    PlayState();
    ~PlayState() override;

    void Init(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Pause(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Resume(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Cleanup(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Update(GfxModuleWrapper* gfx, SoundModuleWrapper* sound, InputModule* input, StateManager* states) override;

    // Chooses the built-in song at the BASIC difficulty; the arguments are
    // not used, since the game has one song. Always true.
    bool SelectSong(const std::string& song, int index);

    PlayField playField;
    Uint32 selectHeldFrames;
    ChunkWrapper* backSound;
    ChunkWrapper* startSound;
    Uint32 musicFinishedFrames;
};
