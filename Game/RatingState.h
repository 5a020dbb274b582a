#pragma once
// The result screen: the count of each grade, the longest combo and the
// score of the last song, with a Cleared or a Failed picture. It lies under
// the play screen during a song, receives the results just before it is
// uncovered, and returns to the title screen on B.
#include "ToolKit/GameState.h"
#include "ToolKit/Singleton"

#include <SDL/SDL.h>

#include <string>
#include <vector>

class BGLayer;
class ChunkWrapper;
class FontWrapper;
class SurfaceWrapper;

class RatingState : public GameStateModule::GameState, public Singleton<RatingState> {
public:
    RatingState();
    ~RatingState() override;

    void Init(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Pause(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Resume(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Cleanup(GfxModuleWrapper* gfx, SoundModuleWrapper* sound) override;
    void Update(GfxModuleWrapper* gfx, SoundModuleWrapper* sound, InputModule* input, StateManager* states) override;

    void SetResults(Uint32 maxCombo, Uint32 missing, Uint32 boo, Uint32 good, Uint32 great, Uint32 perfect,
        Uint32 marvelous, Uint32 score, Uint8 cleared);

    SurfaceWrapper* background;
    SurfaceWrapper* clearedPicture;
    SurfaceWrapper* failedPicture;
    BGLayer* backgroundLayer;
    BGLayer* verdictLayer;
    ChunkWrapper* startSound;
    FontWrapper* font;
    // Marvelous, Perfect, Great, Good, Boo, Missing, longest combo, score.
    std::vector<std::string> resultLines;
    Uint8 cleared;
};
