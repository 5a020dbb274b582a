#pragma once
// The gameplay of one song: loads its pictures, sprites, font, chart and
// music, scrolls the arrows in step with the music, turns button presses
// into grades, and keeps score, combo, health and the count of each grade.
// The play state owns one, sets the song, and calls Load, Update once per
// frame and Unload. Everything taken from the managers is borrowed between
// Load and Unload; the results stay readable after Unload until the next Load.
#include "Game/FixedPoint.h"
#include "Game/Note.h"
#include "ToolKit/Timer.h"

#include <SDL/SDL.h>

#include <string>
#include <vector>

class BGLayer;
class FontWrapper;
class GfxModuleWrapper;
class InputModule;
class SoundModuleWrapper;
class Sprite;
class SurfaceWrapper;

class PlayField {
public:
    PlayField();
    ~PlayField();

    PlayField(const PlayField&) = delete;
    PlayField& operator=(const PlayField&) = delete;

    void SetSongFiles(const std::string& music, const std::string& chart, const std::string& background);
    void Load(GfxModuleWrapper* gfx, SoundModuleWrapper* sound);
    void Unload(GfxModuleWrapper* gfx, SoundModuleWrapper* sound);
    // One frame of play: texts, presses, the song clock, the arrows, the health bar.
    void Update(GfxModuleWrapper* gfx, SoundModuleWrapper* sound, InputModule* input);
    void UpdateNotes(GfxModuleWrapper* gfx, SoundModuleWrapper* sound, int directions);
    void Judge(Note* note);
    void UpdateHealthBar();
    // What the result screen shows: 1 Cleared, 0 Failed. A song whose chart
    // or music could not be loaded was never really played, so it is Failed
    // whatever its health.
    Uint8 ClearedFlag() const;

    std::vector<SurfaceWrapper*> surfaces;
    BGLayer* songLayer;
    BGLayer* foregroundLayer;
    std::string musicFile;
    std::string chartFile;
    std::string backgroundFile;
    int difficulty;
    std::vector<Sprite*> sprites;
    std::vector<Note> notes;
    FixedPoint scrollSpeed;
    std::vector<FixedPoint> syncBuffer;
    Uint32 syncElapsed;
    Uint32 syncIndex;
    std::vector<Note>::iterator firstLiveNote;
    FixedPoint songPosition;
    Timer timer;
    FontWrapper* font;
    Uint32 score;
    Sint32 health;
    Uint8 multiplier;
    Uint32 combo;
    Uint32 maxCombo;
    Uint32 missingCount;
    Uint32 booCount;
    Uint32 goodCount;
    Uint32 greatCount;
    Uint32 perfectCount;
    Uint32 marvelousCount;
    // Whether the last Load read the chart and loaded the music.
    bool songFilesLoaded;

private:
    void LoadPictures(GfxModuleWrapper* gfx);
    void SetUpFixedSprites();
    // Returns whether the chart's header could be read.
    bool ComputeScrolling(const std::string& chart);
    void TakeArrowSprite(GfxModuleWrapper* gfx, Note& note);
    void RetireNote(GfxModuleWrapper* gfx, Note& note);
    void AdvanceSongPosition();
    void FlashTarget(unsigned arrow);
    void ShowGrade(unsigned slot);
};
