// The generated run-time files (tools/make-assets, run by the build into
// run/): every file the game opens is there, loads with the library the game
// loads it with, and has the size the screens draw it at; the built-in chart
// matches the music it was made with.
#include "Game/DwiFile.h"

#include "support/LogCapture.h"
#include "support/RowName.h"
#include "support/SdlSession.h"
#include "support/SurfacePixels.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <SDL/SDL_mixer.h>
#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string RunDirectory = STEPORA_BINARY_DIR "/run/";
const std::string SongDirectory = RunDirectory + "Songs/Vem (Old Skool Mix)/";

constexpr int AnySize = 0;

struct PictureRow {
    const char* name;
    const char* path;
    int width;
    int height;
};

void PrintTo(const PictureRow& row, std::ostream* out) { *out << row.name; }

class Pictures : public testing::TestWithParam<PictureRow> { };

TEST_P(Pictures, LoadAtTheSizeTheScreensDrawThem)
{
    SDL_Surface* picture = IMG_Load((RunDirectory + GetParam().path).c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    if (GetParam().width != AnySize) {
        EXPECT_EQ(picture->w, GetParam().width);
        EXPECT_EQ(picture->h, GetParam().height);
    }
    // The game ignores alpha: see-through places must use the key colour.
    EXPECT_EQ(picture->format->Amask, 0u);
    SDL_FreeSurface(picture);
}

INSTANTIATE_TEST_SUITE_P(Game, Pictures,
    testing::Values(PictureRow { "Splash1", "Backgrounds/Splash1.png", 320, 240 },
        PictureRow { "Splash2", "Backgrounds/Splash2.png", 320, 240 },
        PictureRow { "TitleScreen", "Backgrounds/TitleScreen.png", 320, 240 },
        PictureRow { "InGameForeground", "Backgrounds/InGameForeground.png", 320, 240 },
        PictureRow { "Ranking", "Backgrounds/Ranking.png", 320, 240 },
        PictureRow { "SongSelect", "Backgrounds/SongSelect.png", 320, 240 },
        PictureRow { "LeftArrowPress", "Graphics/LeftArrowPress.png", 4 * 31, 32 },
        PictureRow { "DownArrowPress", "Graphics/DownArrowPress.png", 4 * 31, 32 },
        PictureRow { "UpArrowPress", "Graphics/UpArrowPress.png", 4 * 31, 32 },
        PictureRow { "RightArrowPress", "Graphics/RightArrowPress.png", 4 * 31, 32 },
        PictureRow { "LeftStep", "Graphics/LeftStep.png", 16 * 31, 32 },
        PictureRow { "DownStep", "Graphics/DownStep.png", 16 * 31, 32 },
        PictureRow { "UpStep", "Graphics/UpStep.png", 16 * 31, 32 },
        PictureRow { "RightStep", "Graphics/RightStep.png", 16 * 31, 32 },
        PictureRow { "LeftHoldHead", "Graphics/LeftHoldHead.png", AnySize, AnySize },
        PictureRow { "LeftHoldBody", "Graphics/LeftHoldBody.png", AnySize, AnySize },
        PictureRow { "LeftHoldEnd", "Graphics/LeftHoldEnd.png", AnySize, AnySize },
        PictureRow { "DownHoldHead", "Graphics/DownHoldHead.png", AnySize, AnySize },
        PictureRow { "DownHoldBody", "Graphics/DownHoldBody.png", AnySize, AnySize },
        PictureRow { "DownHoldEnd", "Graphics/DownHoldEnd.png", AnySize, AnySize },
        PictureRow { "UpHoldHead", "Graphics/UpHoldHead.png", AnySize, AnySize },
        PictureRow { "UpHoldBody", "Graphics/UpHoldBody.png", AnySize, AnySize },
        PictureRow { "UpHoldEnd", "Graphics/UpHoldEnd.png", AnySize, AnySize },
        PictureRow { "RightHoldHead", "Graphics/RightHoldHead.png", AnySize, AnySize },
        PictureRow { "RightHoldBody", "Graphics/RightHoldBody.png", AnySize, AnySize },
        PictureRow { "RightHoldEnd", "Graphics/RightHoldEnd.png", AnySize, AnySize },
        PictureRow { "BlackHealthBar", "Graphics/BlackHealthBar.png", 320, 28 },
        PictureRow { "ColouredHealthBar", "Graphics/ColouredHealthBar.png", 320, 28 },
        PictureRow { "RatingMarvelous", "Graphics/Rating_Marvelous.png", 84, 12 },
        PictureRow { "RatingPerfect", "Graphics/Rating_Perfect.png", 84, 12 },
        PictureRow { "RatingGreat", "Graphics/Rating_Great.png", 84, 12 },
        PictureRow { "RatingGood", "Graphics/Rating_Good.png", 84, 12 },
        PictureRow { "RatingBoo", "Graphics/Rating_Boo.png", 84, 12 },
        PictureRow { "RatingMissing", "Graphics/Rating_Missing.png", 84, 12 },
        PictureRow { "RatingBlank", "Graphics/Rating_Blank.png", 84, 12 },
        PictureRow { "Cleared", "Graphics/Cleared.png", AnySize, AnySize },
        PictureRow { "Failed", "Graphics/Failed.png", AnySize, AnySize },
        PictureRow { "SelectorBar", "Graphics/SelectorBar.png", 128, 21 },
        PictureRow { "SongBackground", "Songs/Vem (Old Skool Mix)/vemtrack-bg.jpg", AnySize, AnySize }),
    RowName());

// Whether the game would take the pixel for the key colour: it compares in
// the screen's 16-bit format, where red 255, green 0, blue 255 packs to 0xF81F.
bool IsSeeThrough(SDL_Surface* picture, int x, int y)
{
    Uint8 red, green, blue;
    SDL_GetRGB(PixelAt(picture, x, y), picture->format, &red, &green, &blue);
    return red >> 3 == 31 && green >> 2 == 0 && blue >> 3 == 31;
}

int SeeThroughCount(SDL_Surface* picture, int left, int top, int right, int bottom)
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            count += IsSeeThrough(picture, x, y);
    return count;
}

// What the play screen draws over its foreground (Game/PlayField*.cpp). The
// arrows' columns lie between the rails at x 86..88 and 227..229; an arrow's
// top runs from y 239, where it comes in, to the target row at y 35. The
// figures are DejaVu Sans Bold at 18 points, right-aligned, with their tops at
// y 212: a digit is 13 px wide and inks rows 216 to 228.
constexpr int HealthBarRows = 28;
constexpr int BetweenTheRailsLeft = 89;
constexpr int BetweenTheRailsRight = 227;
constexpr int TargetRow = 35;
constexpr int ArrowWay = 239 - TargetRow;
constexpr int DigitWidth = 13;
constexpr int DigitInkTop = 216;
constexpr int DigitInkBottom = 229;

struct Box {
    int left;
    int top;
    int right;
    int bottom;
};

constexpr Box GradeBox { 18, 198, 18 + 84, 198 + 12 };
constexpr Box ComboBox { 115 - 4 * DigitWidth, DigitInkTop, 115, DigitInkBottom };
constexpr Box ScoreBox { 315 - 6 * DigitWidth, DigitInkTop, 315, DigitInkBottom };

bool IsDarkBehindWhiteText(SDL_Surface* picture, int x, int y)
{
    Uint8 red, green, blue;
    SDL_GetRGB(PixelAt(picture, x, y), picture->format, &red, &green, &blue);
    return !IsSeeThrough(picture, x, y) && 2126 * red + 7152 * green + 722 * blue <= 60 * 10000;
}

// The pixels of the box, grown by the margin, that are see-through or too
// light for white figures.
int PoorBackingCount(SDL_Surface* picture, Box box, int margin)
{
    int count = 0;
    for (int y = box.top - margin; y < box.bottom + margin; ++y)
        for (int x = box.left - margin; x < box.right + margin; ++x)
            count += !IsDarkBehindWhiteText(picture, x, y);
    return count;
}

// The first row, below the health bar, that the foreground covers at x.
int FirstCoveredRow(SDL_Surface* picture, int x)
{
    int y = HealthBarRows;
    while (y < picture->h && IsSeeThrough(picture, x, y))
        ++y;
    return y;
}

class PlayScreenForeground : public testing::Test {
protected:
    void SetUp() override
    {
        frame = IMG_Load((RunDirectory + "Backgrounds/InGameForeground.png").c_str());
        ASSERT_NE(frame, nullptr) << IMG_GetError();
        ASSERT_EQ(frame->w, 320);
        ASSERT_EQ(frame->h, 240);
        bandTop = FirstCoveredRow(frame, BetweenTheRailsLeft);
    }
    void TearDown() override { SDL_FreeSurface(frame); }

    SDL_Surface* frame = nullptr;
    int bandTop = 0;
};

TEST_F(PlayScreenForeground, LeavesTheHealthBarSeeThrough)
{
    EXPECT_EQ(SeeThroughCount(frame, 0, 0, 320, HealthBarRows), 320 * HealthBarRows);
}

TEST_F(PlayScreenForeground, CoversTheSameRowsOfEveryColumn)
{
    // See-through above the band, covered from its top to the bottom edge,
    // all the way across: no column loses more of its arrows than another.
    int mismatches = 0;
    for (int x = BetweenTheRailsLeft; x < BetweenTheRailsRight; ++x)
        for (int y = HealthBarRows; y < 240; ++y)
            mismatches += IsSeeThrough(frame, x, y) != (y < bandTop);
    EXPECT_EQ(mismatches, 0) << "band top " << bandTop;
    EXPECT_LT(bandTop, 240) << "nothing carries the grade and the figures";
}

TEST_F(PlayScreenForeground, KeepsArrowsInSightForThreeQuartersOfTheirWay)
{
    // In sight while an arrow's top is above the band.
    EXPECT_GE(4 * (bandTop - TargetRow), 3 * ArrowWay) << "band top " << bandTop;
    EXPECT_EQ(SeeThroughCount(frame, 90, TargetRow, 226, TargetRow + 32), (226 - 90) * 32);
}

TEST_F(PlayScreenForeground, RailsRunFromTheHealthBarIntoTheBand)
{
    for (int x : { 86, 87, 88, 227, 228, 229 })
        EXPECT_EQ(SeeThroughCount(frame, x, HealthBarRows, x + 1, 240), 0) << "rail at x " << x;
}

TEST_F(PlayScreenForeground, SetsTheGradeAndTheFiguresOnDarkPanelsInTheBand)
{
    for (Box box : { GradeBox, ComboBox, ScoreBox })
        EXPECT_GE(box.top - 2, bandTop) << "a box crosses the band's rim into the columns";
    // The grade's letters are edged in ink, its slot is as dark; the figures
    // need a dark window a little wider and taller than their digits.
    EXPECT_EQ(PoorBackingCount(frame, GradeBox, 0), 0);
    EXPECT_EQ(PoorBackingCount(frame, ComboBox, 2), 0);
    EXPECT_EQ(PoorBackingCount(frame, ScoreBox, 2), 0);
}

TEST(BlankGrade, ShowsNothing)
{
    SDL_Surface* blank = IMG_Load((RunDirectory + "Graphics/Rating_Blank.png").c_str());
    ASSERT_NE(blank, nullptr) << IMG_GetError();

    EXPECT_EQ(SeeThroughCount(blank, 0, 0, 84, 12), 84 * 12);
    SDL_FreeSurface(blank);
}

TEST(GradePictures, ShowTheirNameInsideTheSlot)
{
    for (const char* grade : { "Marvelous", "Perfect", "Great", "Good", "Boo", "Missing" }) {
        SDL_Surface* picture = IMG_Load((RunDirectory + "Graphics/Rating_" + grade + ".png").c_str());
        ASSERT_NE(picture, nullptr) << grade;
        EXPECT_GT(84 * 12 - SeeThroughCount(picture, 0, 0, 84, 12), 84 * 12 / 8) << grade;
        // Clear of the picture's edges, so the slot's rim shows all round.
        EXPECT_EQ(SeeThroughCount(picture, 0, 0, 1, 12), 12) << grade;
        EXPECT_EQ(SeeThroughCount(picture, 83, 0, 84, 12), 12) << grade;
        SDL_FreeSurface(picture);
    }
}

TEST(ResultScreenVerdicts, StayLeftOfTheFigures)
{
    // Drawn at (10, 10); the figures reach left to about x 130.
    for (const char* path : { "Graphics/Cleared.png", "Graphics/Failed.png" }) {
        SDL_Surface* verdict = IMG_Load((RunDirectory + path).c_str());
        ASSERT_NE(verdict, nullptr) << path;
        EXPECT_LE(10 + verdict->w, 125) << path;
        SDL_FreeSurface(verdict);
    }
}

struct FontRow {
    const char* name;
    const char* path;
    int points;
};

void PrintTo(const FontRow& row, std::ostream* out) { *out << row.name; }

class Fonts : public testing::TestWithParam<FontRow> {
protected:
    SdlSession session;
};

TEST_P(Fonts, OpenAtTheSizesTheScreensUse)
{
    TTF_Font* font = TTF_OpenFont((RunDirectory + GetParam().path).c_str(), GetParam().points);
    ASSERT_NE(font, nullptr) << TTF_GetError();

    SDL_Color white = { 255, 255, 255, 255 };
    SDL_Surface* text = TTF_RenderText_Solid(font, "Stepora 0123456789", white);
    EXPECT_NE(text, nullptr);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
}

INSTANTIATE_TEST_SUITE_P(Game, Fonts,
    testing::Values(FontRow { "FrameRate", "Fonts/adlibn.ttf", 12 }, FontRow { "PlayScreen", "Fonts/adlibn.ttf", 18 },
        FontRow { "ResultScreen", "Fonts/adlibn.ttf", 20 }, FontRow { "TitleName", "Fonts/drvinyl.ttf", 32 },
        FontRow { "TitleItems", "Fonts/drvinyl.ttf", 12 }),
    RowName());

class Sounds : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.audioOpen); }

    SdlSession session { true };
};

TEST_F(Sounds, EffectsLoadAsChunks)
{
    for (const char* path : { "Sounds/_common change.ogg", "Sounds/Common start.ogg", "Sounds/Common back.ogg" }) {
        Mix_Chunk* chunk = Mix_LoadWAV((RunDirectory + path).c_str());
        EXPECT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        if (chunk)
            Mix_FreeChunk(chunk);
    }
}

TEST_F(Sounds, JingleAndSongLoadAsMusic)
{
    for (const std::string& path : { RunDirectory + "Sounds/RiviroDovidov music.ogg", SongDirectory + "vemtrack.ogg" }) {
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        EXPECT_NE(music, nullptr) << path << ": " << Mix_GetError();
        if (music)
            Mix_FreeMusic(music);
    }
}

// Milliseconds of the song's music, decoded at the mixer's 11025 Hz mono.
double SongLengthMs()
{
    Mix_Chunk* song = Mix_LoadWAV((SongDirectory + "vemtrack.ogg").c_str());
    if (!song)
        return 0;
    const double length = song->alen / 2 / 11.025;
    Mix_FreeChunk(song);
    return length;
}

TEST_F(Sounds, SongLastsAsLongAsItsGeneratorSays)
{
    const double length = SongLengthMs();

    EXPECT_NEAR(length, STEPORA_SONG_LENGTH_MS, 50);
    EXPECT_GE(length, 90000);
    EXPECT_LE(length, 150000);
}

class BuiltInChart : public testing::Test {
protected:
    const std::string path = SongDirectory + "vemtrack.dwi";
    LogCapture log;
};

TEST_F(BuiltInChart, HeaderCarriesTheMusicsTempoAndGap)
{
    DwiHeader header;

    ASSERT_EQ(DwiFile::ParseHeader(&header, path), 1);

    EXPECT_EQ(header.bpm, STEPORA_SONG_BPM * 256);
    EXPECT_EQ(header.gap, static_cast<std::uint32_t>(STEPORA_SONG_GAP_MS));
    EXPECT_GT(header.basicDifficulty, 0u);
    EXPECT_GT(header.anotherDifficulty, header.basicDifficulty);
    EXPECT_GT(header.maniacDifficulty, header.anotherDifficulty);
}

TEST_F(BuiltInChart, EveryDifficultyHasSteps)
{
    for (int difficulty : { DwiFile::Basic, DwiFile::Another, DwiFile::Maniac }) {
        std::vector<Note> notes;
        DwiFile::ParseSteps(notes, path, difficulty);
        EXPECT_FALSE(notes.empty()) << "difficulty " << difficulty;
    }
}

TEST_F(BuiltInChart, BasicStartsOnTheGapAndEndsWithinTheMusic)
{
    std::vector<Note> notes;
    DwiFile::ParseSteps(notes, path, DwiFile::Basic);
    ASSERT_FALSE(notes.empty());

    // A beat is 32 pixels of chart; the first step is GAP ms into the music.
    const double msPerPixel = 60000.0 / STEPORA_SONG_BPM / 32;
    EXPECT_EQ(notes.front().position.ToInt(), 0);
    const double lastStepMs = STEPORA_SONG_GAP_MS + notes.back().position.ToDouble() * msPerPixel;
    EXPECT_LT(lastStepMs, STEPORA_SONG_LENGTH_MS - 1000);
    EXPECT_LT(lastStepMs, 180000) << "the play field's sync buffer covers 180 s";
}

TEST_F(BuiltInChart, BasicStepsAreNeverCloserThanAnEighthNote)
{
    std::vector<Note> notes;
    DwiFile::ParseSteps(notes, path, DwiFile::Basic);

    for (std::size_t i = 1; i < notes.size(); ++i) {
        const int gap = notes[i].position.ToInt() - notes[i - 1].position.ToInt();
        EXPECT_TRUE(gap == 0 || gap >= 16) << "between steps " << i - 1 << " and " << i;
    }
}

TEST_F(BuiltInChart, BasicJumpsAreDiagonalsTheDpadCanPress)
{
    std::vector<Note> notes;
    DwiFile::ParseSteps(notes, path, DwiFile::Basic);

    for (std::size_t i = 1; i < notes.size(); ++i) {
        if (notes[i].position.ToInt() != notes[i - 1].position.ToInt())
            continue;
        const int a = notes[i - 1].type, b = notes[i].type;
        const bool leftAndRight = (a == Note::Left && b == Note::Right) || (a == Note::Right && b == Note::Left);
        const bool upAndDown = (a == Note::Up && b == Note::Down) || (a == Note::Down && b == Note::Up);
        EXPECT_FALSE(leftAndRight || upAndDown) << "jump at step " << i;
    }
}

} // namespace
