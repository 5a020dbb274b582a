#pragma once
// A play field on the real managers and SDL's dummy drivers, run inside a
// working directory that holds the play screen's pictures and font (or
// nothing at all), with its lap timer on a fake clock. Tests load a chart
// text, then drive frames one at a time: they choose each frame's lap and
// buttons, and may put the song position wherever a case needs the arrows.
#include "Game/PlayField.h"
#include "ToolKit/GfxModuleWrapper.h"
#include "ToolKit/InputModule.h"
#include "ToolKit/SoundModuleWrapper.h"

#include "support/ChartFiles.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"
#include "support/SdlSession.h"
#include "support/WorkingDirectory.h"

#include <memory>
#include <string>

// The text of a chart file with one BASIC single chart.
std::string ChartText(const std::string& bpm, unsigned gap, const std::string& steps);

// Which files the working directory holds.
enum class PlayScreenFiles { PicturesAndFont, Nothing };

// The picture every rig hands to SetSongFiles as the song's background.
inline constexpr const char* SongBackgroundPath = "./Songs/background.png";

// Puts the test inside a directory holding the play screen's files (one made
// once for the whole run) or inside an empty one of its own, removed after.
class PlayScreenWorkingDirectory {
public:
    explicit PlayScreenWorkingDirectory(PlayScreenFiles files);
    ~PlayScreenWorkingDirectory();

    PlayScreenWorkingDirectory(const PlayScreenWorkingDirectory&) = delete;
    PlayScreenWorkingDirectory& operator=(const PlayScreenWorkingDirectory&) = delete;

private:
    std::string emptyDirectory;
    std::unique_ptr<WorkingDirectory> inside;
};

class PlayFieldRig {
public:
    explicit PlayFieldRig(unsigned spriteCount = 128, PlayScreenFiles files = PlayScreenFiles::PicturesAndFont);
    // Unloads a field that is still loaded.
    ~PlayFieldRig();

    PlayFieldRig(const PlayFieldRig&) = delete;
    PlayFieldRig& operator=(const PlayFieldRig&) = delete;

    // Writes the chart, chooses it at BASIC with the given music and loads it.
    void Load(const std::string& chartText, const std::string& music = "");
    // The same with a chart file of the test's choosing, which may not exist.
    void LoadFiles(const std::string& chartPath, const std::string& music);
    void Unload();
    // One frame: the clock moves on lapMs, the buttons go from the previous
    // frame's to these, as the input module would have left them, and the
    // field updates.
    void Frame(Uint32 buttons = 0, Uint32 lapMs = 0);
    // Puts the song position so that note `index` stands `distance` whole
    // pixels below the target row (above it when negative).
    void PlaceNote(std::size_t index, int distance);
    int DistanceOf(std::size_t index) const;

    Sprite* TargetArrow(unsigned arrow) const { return field.sprites[arrow]; }
    Sprite* GradeSprite() const { return field.sprites[6]; }
    Sprite* BlackBar() const { return field.sprites[5]; }
    SurfaceWrapper* GradePicture() const { return GradeSprite()->surface; }
    SurfaceWrapper* Slot(unsigned slot) const { return field.surfaces[slot]; }

    std::size_t FreeSprites() const { return gfx.spriteManager->FreeCount(); }

    // In the order of making: the log is captured before anything writes,
    // SDL is up before the modules, and the fake clock runs before the
    // field's lap timer reads it.
    LogCapture log;
    SdlSession session { true };
    PlayScreenWorkingDirectory workingDirectory;
    FakeClock clock;
    GfxModuleWrapper gfx;
    SoundModuleWrapper sound { 16, 4 };
    InputModule input;
    ChartFiles charts;
    PlayField field;

private:
    bool loaded = false;
};
