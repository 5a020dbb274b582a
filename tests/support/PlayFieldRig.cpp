/*
 * Builds the files a play field needs and drives one field frame by frame on the fake clock. The
 * pictures and the font are written once to a shared temporary directory, which each rig enters
 * unless it asks for an empty one. Charts are written through ChartFiles and loaded at Basic
 * difficulty. Frame advances the clock before the field's Update, and PlaceNote and DistanceOf
 * convert between a note's position and the song position.
 */
#include "support/PlayFieldRig.h"

#include "Game/DwiFile.h"

#include "support/ProcessRunner.h"
#include "support/TestFont.h"
#include "support/TestPictures.h"

#include <filesystem>

namespace {

struct PictureFile {
    const char* path;
    int width;
    int height;
};

// Every picture the play screen opens, at the size it is drawn at; the song's
// background is small so that loading zooms it.
constexpr PictureFile playScreenPictures[] = {
    { SongBackgroundPath, 32, 24 },
    { "Backgrounds/InGameForeground.png", 320, 240 },
    { "Graphics/LeftArrowPress.png", 124, 32 },
    { "Graphics/DownArrowPress.png", 124, 32 },
    { "Graphics/UpArrowPress.png", 124, 32 },
    { "Graphics/RightArrowPress.png", 124, 32 },
    { "Graphics/LeftStep.png", 496, 32 },
    { "Graphics/DownStep.png", 496, 32 },
    { "Graphics/UpStep.png", 496, 32 },
    { "Graphics/RightStep.png", 496, 32 },
    { "Graphics/LeftHoldHead.png", 31, 32 },
    { "Graphics/LeftHoldBody.png", 31, 32 },
    { "Graphics/LeftHoldEnd.png", 31, 32 },
    { "Graphics/DownHoldHead.png", 31, 32 },
    { "Graphics/DownHoldBody.png", 31, 32 },
    { "Graphics/DownHoldEnd.png", 31, 32 },
    { "Graphics/UpHoldHead.png", 31, 32 },
    { "Graphics/UpHoldBody.png", 31, 32 },
    { "Graphics/UpHoldEnd.png", 31, 32 },
    { "Graphics/RightHoldHead.png", 31, 32 },
    { "Graphics/RightHoldBody.png", 31, 32 },
    { "Graphics/RightHoldEnd.png", 31, 32 },
    { "Graphics/BlackHealthBar.png", 320, 28 },
    { "Graphics/ColouredHealthBar.png", 320, 28 },
    { "Graphics/Rating_Marvelous.png", 84, 12 },
    { "Graphics/Rating_Perfect.png", 84, 12 },
    { "Graphics/Rating_Great.png", 84, 12 },
    { "Graphics/Rating_Good.png", 84, 12 },
    { "Graphics/Rating_Boo.png", 84, 12 },
    { "Graphics/Rating_Missing.png", 84, 12 },
    { "Graphics/Rating_Blank.png", 84, 12 },
};

// A directory holding the play screen's pictures and font, written once for
// the whole test run; the field only reads it.
class PlayScreenDirectory {
public:
    PlayScreenDirectory()
        : path(MakeTemporaryDirectory())
    {
        namespace fs = std::filesystem;
        for (const char* folder : { "Graphics", "Backgrounds", "Fonts", "Songs" })
            fs::create_directory(path + "/" + folder);
        // Each picture gets its own red shade, starting at 16 and rising by 7 per entry. With 31
        // entries the last shade is 226, so no shade wraps past 255 and no two pictures share a
        // colour.
        Uint8 shade = 16;
        for (const PictureFile& picture : playScreenPictures) {
            const PixelColour colour { shade, 128, 64 };
            // The lambda ignores x and y, so every pixel of a picture has the same colour.
            WritePng(path + "/" + picture.path, picture.width, picture.height, PngChannels::Rgb,
                [colour](int, int) { return colour; });
            shade = static_cast<Uint8>(shade + 7);
        }
        fs::copy_file(TestFontPath, path + "/Fonts/adlibn.ttf");
    }

    ~PlayScreenDirectory() { std::filesystem::remove_all(path); }

    PlayScreenDirectory(const PlayScreenDirectory&) = delete;
    PlayScreenDirectory& operator=(const PlayScreenDirectory&) = delete;

    const std::string path;
};

const std::string& SharedPlayScreenDirectory()
{
    // Built on first use and removed when the program ends, so all rigs in a run share one
    // directory.
    static const PlayScreenDirectory directory;
    return directory.path;
}

}

// Only PlayScreenFiles::Nothing makes a private empty directory; an empty emptyDirectory means the
// shared directory is entered instead.
PlayScreenWorkingDirectory::PlayScreenWorkingDirectory(PlayScreenFiles files)
    : emptyDirectory(files == PlayScreenFiles::Nothing ? MakeTemporaryDirectory() : std::string())
    , inside(std::make_unique<WorkingDirectory>(emptyDirectory.empty() ? SharedPlayScreenDirectory() : emptyDirectory))
{
}

PlayScreenWorkingDirectory::~PlayScreenWorkingDirectory()
{
    // The WorkingDirectory is ended before the private directory it entered is removed.
    inside.reset();
    if (!emptyDirectory.empty())
        std::filesystem::remove_all(emptyDirectory);
}

std::string ChartText(const std::string& bpm, unsigned gap, const std::string& steps)
{
    // For example, bpm "120", gap 0 and steps "0808" give the title, #BPM:120;, #GAP:0; and a
    // Basic single chart ending in 0808;.
    return "#TITLE:Rig Song;\n#BPM:" + bpm + ";\n#GAP:" + std::to_string(gap) + ";\n#SINGLE:BASIC:1:\n" + steps + ";\n";
}

PlayFieldRig::PlayFieldRig(unsigned spriteCount, PlayScreenFiles files)
    : workingDirectory(files)
    , gfx(5, spriteCount, 4, session.screen)
{
}

PlayFieldRig::~PlayFieldRig()
{
    // Unload runs only while the field is still loaded, so a test may unload it itself first.
    if (loaded)
        Unload();
}

void PlayFieldRig::Load(const std::string& chartText, const std::string& music)
{
    LoadFiles(charts.Write(chartText), music);
}

void PlayFieldRig::LoadFiles(const std::string& chartPath, const std::string& music)
{
    field.SetSongFiles(music, chartPath, SongBackgroundPath);
    // Basic matches the #SINGLE:BASIC chart that ChartText writes, and it must be set before Load
    // reads the chart.
    field.difficulty = DwiFile::Basic;
    field.Load(&gfx, &sound);
    loaded = true;
}

void PlayFieldRig::Unload()
{
    field.Unload(&gfx, &sound);
    loaded = false;
}

void PlayFieldRig::Frame(Uint32 buttons, Uint32 lapMs)
{
    // The clock moves before Update so the field sees this frame's lap. Last frame's buttons move
    // to previousButtons before the new ones are set.
    clock.Advance(lapMs);
    input.previousButtons = input.buttons;
    input.buttons = buttons;
    field.Update(&gfx, &sound, &input);
}

void PlayFieldRig::PlaceNote(std::size_t index, int distance)
{
    // Puts the song distance units before the note: a note at 40 with distance 10 gives
    // songPosition 30, and DistanceOf then returns 10.
    field.songPosition = FixedPoint::FromInt(field.notes[index].position.ToInt() - distance);
}

int PlayFieldRig::DistanceOf(std::size_t index) const
{
    return field.notes[index].position.ToInt() - field.songPosition.ToInt();
}
