// Whole runs of the game with bad files: every file the game reads missing
// in turn, and the song's chart replaced by hostile ones. Each run goes from
// the splash pages through the title screen, a song and the result screen to
// "quit", ends normally, and gives back everything it took; the song's
// results add up.
#include "Game/DwiFile.h"
#include "support/GameCopy.h"
#include "support/LogCapture.h"
#include "support/RowName.h"
#include "support/SoundFixtures.h"
#include "support/ValueNames.h"
#include "support/WholeGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string SongFolder = "Songs/Vem (Old Skool Mix)/";

std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// A chart of 64 eighth notes from the first frame on, left, down, up, right
// in turn, so that every arrow picture and, with the right arrows let pass,
// the Missing picture are shown during a short song.
const std::string PlainChart = "#BPM:132;#GAP:0;#SINGLE:BASIC:1:" + Repeated("4286", 16) + ";";

// The results as the result screen holds them in its lines.
struct ShownResults {
    Uint32 marvelous, perfect, great, good, boo, missing, maxCombo, score;

    Uint32 Graded() const { return marvelous + perfect + great + good + boo; }
};

// A line holds a number when it is its plain decimal text.
bool ReadLine(const std::string& line, Uint32& value)
{
    if (line.empty() || !std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    value = static_cast<Uint32>(std::stoul(line));
    return std::to_string(value) == line;
}

::testing::AssertionResult ReadResults(const RatingState& rating, ShownResults& shown)
{
    Uint32* fields[] = { &shown.marvelous, &shown.perfect, &shown.great, &shown.good, &shown.boo, &shown.missing,
        &shown.maxCombo, &shown.score };
    if (rating.resultLines.size() != 8)
        return ::testing::AssertionFailure() << rating.resultLines.size() << " result lines";
    for (std::size_t line = 0; line < 8; ++line) {
        if (!ReadLine(rating.resultLines[line], *fields[line]))
            return ::testing::AssertionFailure() << "line " << line << " is \"" << rating.resultLines[line] << "\"";
    }
    return ::testing::AssertionSuccess();
}

// The arrows of the chart at the game's difficulty, as the game reads them.
std::size_t ArrowsOfChart(const std::string& path)
{
    std::vector<Note> notes;
    DwiFile::ParseSteps(notes, path, DwiFile::Basic);
    return notes.size();
}

// What the play field held just before the song was taken down.
struct SongEnd {
    bool seen = false;
    std::size_t standing = 0; // arrows neither graded nor retired
    Uint32 graded = 0;
    Uint32 missing = 0;
};

// Presses buttons before each frame of a song.
using Player = std::function<void(WholeGame&)>;

struct RunRecord {
    int splashFrames = 0;
    FreePoolCells atTheFirstTitle {};
    FreePoolCells backAtTheTitle {};
    SongEnd songEnd;
    int songFrames = 0;
    bool arrowsSeen = false;
    ShownResults shown {};
    std::vector<std::string> resultLines;
    Uint8 cleared = 0;
    bool endedByQuit = false;
};

// One whole run in directory: the splash pages, "start", the song played by
// player until the play state pops itself, the result screen, B back to the
// title and "quit"; then the game is taken down as main does it.
void RunFromTheSplashPagesToQuit(const std::string& directory, const Player& player, RunRecord& record)
{
    WholeGame game(directory);
    ASSERT_TRUE(game.kernel->ok);
    record.splashFrames = game.PassTheSplashPages();
    ASSERT_EQ(game.Top(), game.title) << "the splash pages did not end";
    record.atTheFirstTitle = game.FreeCells();

    game.StartTheSong();
    ASSERT_EQ(game.Top(), game.play) << "the song did not start";
    game.play->beforeCleanup = [&record](const PlayField& field) {
        record.songEnd.seen = true;
        record.songEnd.standing = static_cast<std::size_t>(std::count_if(
            field.notes.begin(), field.notes.end(), [](const Note& note) { return note.type != Note::None; }));
        record.songEnd.graded = field.marvelousCount + field.perfectCount + field.greatCount + field.goodCount + field.booCount;
        record.songEnd.missing = field.missingCount;
    };
    game.PlayTheSong([&] {
        record.arrowsSeen = record.arrowsSeen || !game.play->playField.notes.empty();
        if (player)
            player(game);
    }, 30000);
    record.songFrames = game.play->updates;
    ASSERT_EQ(game.Top(), game.rating) << "the song did not end on the result screen";
    ASSERT_TRUE(record.songEnd.seen);

    // The result screen as it stands after a frame of its own.
    game.Frames(2);
    ASSERT_EQ(game.Top(), game.rating);
    record.resultLines = game.rating->resultLines;
    record.cleared = game.rating->cleared;
    ASSERT_TRUE(ReadResults(*game.rating, record.shown));

    game.LeaveTheResults();
    ASSERT_EQ(game.Top(), game.title) << "B did not lead back to the title screen";
    record.backAtTheTitle = game.FreeCells();
    game.Quit();
    record.endedByQuit = !game.Running();
}

// Each arrow of the chart is counted once, as a grade or as Missing, unless
// it was still standing unjudged when the song ended; and the result screen
// shows the counts the play field kept.
::testing::AssertionResult ResultsAddUp(const RunRecord& record, std::size_t chartArrows)
{
    const SongEnd& end = record.songEnd;
    if (record.shown.Graded() != end.graded || record.shown.missing != end.missing) {
        return ::testing::AssertionFailure() << "the result screen shows " << record.shown.Graded() << " graded and "
                                             << record.shown.missing << " missing, the play field counted " << end.graded
                                             << " and " << end.missing;
    }
    if (end.graded + end.missing + end.standing != chartArrows) {
        return ::testing::AssertionFailure() << end.graded << " graded + " << end.missing << " missing + "
                                             << end.standing << " standing, but the chart has " << chartArrows
                                             << " arrows";
    }
    return ::testing::AssertionSuccess();
}

// The run went through every screen in order and ended by "quit", the
// results add up, the pools had as many free cells after the song as before
// it, and the kernel was taken down last.
::testing::AssertionResult RanNormally(const RunRecord& record, std::size_t chartArrows, const LogCapture& log)
{
    if (record.splashFrames != 144)
        return ::testing::AssertionFailure() << "the splash pages lasted " << record.splashFrames << " frames";
    if (const ::testing::AssertionResult addUp = ResultsAddUp(record, chartArrows); !addUp)
        return addUp;
    if (record.backAtTheTitle != record.atTheFirstTitle) {
        return ::testing::AssertionFailure() << "free cells back at the title " << record.backAtTheTitle
                                             << ", at the first title " << record.atTheFirstTitle;
    }
    if (!record.endedByQuit)
        return ::testing::AssertionFailure() << "\"quit\" did not end the run";
    const std::vector<std::string> lines = log.Lines();
    if (lines.empty() || lines.back() != "<< Destroyed Kernel >>")
        return ::testing::AssertionFailure() << "the log does not end with the kernel's destruction";
    return ::testing::AssertionSuccess();
}

// Buttons pressed for one frame: each is released before the next frame.
class Taps {
public:
    void ReleaseLast(WholeGame& game)
    {
        for (Uint8 button : pressed)
            game.Release(button);
        pressed.clear();
    }

    void Tap(WholeGame& game, Uint8 button)
    {
        game.Press(button);
        pressed.push_back(button);
    }

private:
    std::vector<Uint8> pressed;
};

// A player who presses the left, down and up arrows as they reach the
// target row and lets the right ones pass. A press pushed now is seen by the
// Update after next, two frame steps on.
class OnTheBeatPlayer {
public:
    void operator()(WholeGame& game)
    {
        taps.ReleaseLast(game);
        const PlayField& field = game.play->playField;
        const FixedPoint frameStep = field.scrollSpeed * FixedPoint::FromInt(33);
        const FixedPoint seenAt = field.songPosition + frameStep + frameStep;
        std::set<int> looked;
        for (auto note = field.firstLiveNote; note != field.notes.end(); ++note) {
            if ((note->position - seenAt).ToInt() > 64)
                break;
            if (note->type == Note::None || note->type == Note::Right || looked.count(note->type))
                continue;
            looked.insert(note->type);
            if (std::abs((note->position - seenAt).ToDouble()) * 2 > frameStep.ToDouble())
                continue;
            taps.Tap(game, ButtonOf(note->type));
        }
    }

private:
    static Uint8 ButtonOf(int type)
    {
        return type == Note::Left ? ConsoleButton::A
            : type == Note::Down  ? ConsoleButton::LowerFace
                                  : ConsoleButton::UpperFace;
    }

    Taps taps;
};

// A player who taps the four arrows at random, about every other frame.
// Right is the d-pad's, since B would also leave the result screen.
class RandomPlayer {
public:
    void operator()(WholeGame& game)
    {
        taps.ReleaseLast(game);
        if (random() % 2)
            return;
        for (Uint8 button : { ConsoleButton::A, ConsoleButton::LowerFace, ConsoleButton::UpperFace, ConsoleButton::Right }) {
            if (random() % 3 == 0)
                taps.Tap(game, button);
        }
    }

private:
    std::mt19937 random { 20261214 };
    Taps taps;
};

// ---------------------------------------------------------------------------
// Every file the game reads, missing in turn.

enum class SongWithout { Nothing, Music, Chart };

struct GameFile {
    const char* path; // relative to the game directory
    SongWithout effect;
};

// What the screens, the kernel and the built-in song read.
const GameFile gameFiles[] = {
    { "Fonts/adlibn.ttf", SongWithout::Nothing },
    { "Fonts/drvinyl.ttf", SongWithout::Nothing },
    { "Backgrounds/Splash1.png", SongWithout::Nothing },
    { "Backgrounds/Splash2.png", SongWithout::Nothing },
    { "Backgrounds/TitleScreen.png", SongWithout::Nothing },
    { "Backgrounds/InGameForeground.png", SongWithout::Nothing },
    { "Backgrounds/Ranking.png", SongWithout::Nothing },
    { "Graphics/SelectorBar.png", SongWithout::Nothing },
    { "Graphics/LeftArrowPress.png", SongWithout::Nothing },
    { "Graphics/DownArrowPress.png", SongWithout::Nothing },
    { "Graphics/UpArrowPress.png", SongWithout::Nothing },
    { "Graphics/RightArrowPress.png", SongWithout::Nothing },
    { "Graphics/LeftStep.png", SongWithout::Nothing },
    { "Graphics/DownStep.png", SongWithout::Nothing },
    { "Graphics/UpStep.png", SongWithout::Nothing },
    { "Graphics/RightStep.png", SongWithout::Nothing },
    { "Graphics/LeftHoldHead.png", SongWithout::Nothing },
    { "Graphics/LeftHoldBody.png", SongWithout::Nothing },
    { "Graphics/LeftHoldEnd.png", SongWithout::Nothing },
    { "Graphics/DownHoldHead.png", SongWithout::Nothing },
    { "Graphics/DownHoldBody.png", SongWithout::Nothing },
    { "Graphics/DownHoldEnd.png", SongWithout::Nothing },
    { "Graphics/UpHoldHead.png", SongWithout::Nothing },
    { "Graphics/UpHoldBody.png", SongWithout::Nothing },
    { "Graphics/UpHoldEnd.png", SongWithout::Nothing },
    { "Graphics/RightHoldHead.png", SongWithout::Nothing },
    { "Graphics/RightHoldBody.png", SongWithout::Nothing },
    { "Graphics/RightHoldEnd.png", SongWithout::Nothing },
    { "Graphics/BlackHealthBar.png", SongWithout::Nothing },
    { "Graphics/ColouredHealthBar.png", SongWithout::Nothing },
    { "Graphics/Rating_Marvelous.png", SongWithout::Nothing },
    { "Graphics/Rating_Perfect.png", SongWithout::Nothing },
    { "Graphics/Rating_Great.png", SongWithout::Nothing },
    { "Graphics/Rating_Good.png", SongWithout::Nothing },
    { "Graphics/Rating_Boo.png", SongWithout::Nothing },
    { "Graphics/Rating_Missing.png", SongWithout::Nothing },
    { "Graphics/Rating_Blank.png", SongWithout::Nothing },
    { "Graphics/Cleared.png", SongWithout::Nothing },
    { "Graphics/Failed.png", SongWithout::Nothing },
    { "Sounds/RiviroDovidov music.ogg", SongWithout::Nothing },
    { "Sounds/_common change.ogg", SongWithout::Nothing },
    { "Sounds/Common start.ogg", SongWithout::Nothing },
    { "Sounds/Common back.ogg", SongWithout::Nothing },
    { "Songs/Vem (Old Skool Mix)/vemtrack.ogg", SongWithout::Music },
    { "Songs/Vem (Old Skool Mix)/vemtrack.dwi", SongWithout::Chart },
    { "Songs/Vem (Old Skool Mix)/vemtrack-bg.jpg", SongWithout::Nothing },
};

// Files of the generated game directory that no screen of the game reads.
const std::set<std::string> unreadFiles = {
    "Backgrounds/SongSelect.png", // only the song selection screen, which no screen reaches
    "Fonts/adlibn.ttf.copyright",
    "Fonts/drvinyl.ttf.copyright",
};

// The log line with which each kind of loader reports a file that failed.
const char* const failureLines[] = {
    "File failed to load. Error: ",
    "Error loading Font",
    "Loading Sfx file failed",
    "Error loading Music file",
    "Parsing DwiFile Failed: ",
};

bool IsFailureLine(const std::string& line)
{
    return std::any_of(std::begin(failureLines), std::end(failureLines),
        [&](const char* failure) { return line.find(failure) != std::string::npos; });
}

// The files whose loading the log reports as failed: a failure line that
// names the file, or that follows the line naming the file being loaded.
std::set<std::string> FailedLoadsIn(const std::vector<std::string>& lines, const std::vector<std::string>& candidates)
{
    std::set<std::string> failed;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        for (const std::string& file : candidates) {
            if (lines[index].find(file) == std::string::npos)
                continue;
            if (IsFailureLine(lines[index]) || (index + 1 < lines.size() && IsFailureLine(lines[index + 1])))
                failed.insert(file);
        }
    }
    return failed;
}

std::vector<std::string> AllGameFiles()
{
    std::vector<std::string> files;
    for (const GameFile& file : gameFiles)
        files.push_back(file.path);
    return files;
}

TEST(GameFiles, TheTableNamesEveryDataFileThatTheGameReads)
{
    const std::vector<std::string> files = AllGameFiles();
    const std::set<std::string> listed(files.begin(), files.end());
    std::set<std::string> present;
    for (const char* folder : { "Fonts", "Backgrounds", "Graphics", "Sounds", "Songs" }) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(GameDirectory + "/" + folder)) {
            const std::string file = std::filesystem::relative(entry.path(), GameDirectory).string();
            if (entry.is_regular_file() && !unreadFiles.count(file))
                present.insert(file);
        }
    }
    EXPECT_EQ(listed, present);
}

// A copy of the game directory with a short music and the plain chart.
class ShortSongCopy : public GameCopy {
public:
    ShortSongCopy(const std::string& chart = PlainChart, const std::string& music = SoundFixtures::ShortTone())
    {
        Write(SongFolder + "vemtrack.dwi", chart);
        Replace(SongFolder + "vemtrack.ogg", music);
    }

    std::string Path(const std::string& file) const { return directory + "/" + file; }
};

void PrintTo(const GameFile& file, std::ostream* out) { *out << file.path; }

// One run of the game with the short song, played on the beat, and its log.
class ShortSongRun {
protected:
    void RunTheGame()
    {
        chartArrows = ArrowsOfChart(copy.Path(SongFolder + "vemtrack.dwi"));
        RunFromTheSplashPagesToQuit(copy.directory, OnTheBeatPlayer(), run);
    }

    ShortSongCopy copy;
    LogCapture log;
    RunRecord run;
    std::size_t chartArrows = 0;
};

class CompleteGame : public ShortSongRun, public ::testing::Test { };

TEST_F(CompleteGame, RunsWithoutAFailedLoadAndGradesAndMissesArrows)
{
    RunTheGame();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_TRUE(RanNormally(run, chartArrows, log));
    EXPECT_GT(run.shown.Graded(), 0u);
    EXPECT_GT(run.shown.missing, 0u);
    EXPECT_EQ(FailedLoadsIn(log.Lines(), AllGameFiles()), std::set<std::string> {});
}

class MissingFile : public ShortSongRun, public ::testing::TestWithParam<GameFile> { };

TEST_P(MissingFile, TheRunEndsNormallyAndTheLogNamesTheFile)
{
    const GameFile& missing = GetParam();
    ASSERT_TRUE(std::filesystem::remove(copy.Path(missing.path)));
    RunTheGame();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_TRUE(RanNormally(run, chartArrows, log));
    EXPECT_EQ(FailedLoadsIn(log.Lines(), AllGameFiles()), std::set<std::string> { missing.path });

    // A song without its music or its chart was never played: it ends as
    // it always did, but the result screen does not call it cleared.
    if (missing.effect == SongWithout::Music) {
        EXPECT_EQ(run.songFrames, 31);
        EXPECT_EQ(run.cleared, 0);
    }
    if (missing.effect == SongWithout::Chart) {
        EXPECT_FALSE(run.arrowsSeen);
        EXPECT_EQ(run.resultLines, std::vector<std::string>(8, "0"));
        EXPECT_EQ(run.cleared, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EachFile, MissingFile, ::testing::ValuesIn(gameFiles),
    [](const ::testing::TestParamInfo<GameFile>& info) { return FileNameAsTestName(info.param.path); });

// ---------------------------------------------------------------------------
// The song's chart replaced by hostile ones.

// Seeded noise without semicolons, so that as a step string it runs to the
// end of the file.
std::string Noise(std::size_t bytes)
{
    std::mt19937 random(1234567);
    std::string noise(bytes, '\0');
    for (char& byte : noise) {
        do
            byte = static_cast<char>(random() & 0xFF);
        while (byte == ';');
    }
    return noise;
}

std::string EmptyChart() { return ""; }
std::string BinaryNoise() { return Noise(65536); }
std::string NoiseAsSteps() { return "#BPM:132;#GAP:0;#SINGLE:BASIC:1:" + Noise(65536) + ";"; }
// 344 of them stand in the view at once, more than three times the sprites.
std::string HundredThousandArrowsAt192nds() { return "#BPM:132;#GAP:0;#SINGLE:BASIC:1:`" + Repeated("2468", 25000) + "';"; }
std::string HugeGap() { return "#BPM:132;#GAP:4294967295;#SINGLE:BASIC:1:" + Repeated("2468", 64) + ";"; }
std::string ZeroBpm() { return "#BPM:0;#GAP:0;#SINGLE:BASIC:1:" + Repeated("2468", 64) + ";"; }
std::string NegativeBpm() { return "#BPM:-132;#GAP:0;#SINGLE:BASIC:1:" + Repeated("2468", 64) + ";"; }
// 1760 pixels a frame: an arrow goes from below the view to above it in one.
std::string ArrowsCrossTheScreenInOneFrame() { return "#BPM:100000;#GAP:0;#SINGLE:BASIC:1:" + Repeated("2468", 250) + ";"; }
// 8 pixels a second, 16 a frame of two seconds; the chart reaches well past
// where the song clock stops.
std::string SlowLongChart() { return "#BPM:15;#GAP:0;#SINGLE:BASIC:1:" + Repeated("2468", 64) + ";"; }

// What the play field showed during the song, looked at between frames.
class SongWatch {
public:
    // Before each frame of the song: the first look, before the song's first
    // frame, finds no arrow drawn yet.
    void Look(const PlayField& field)
    {
        if (looks++ == 0) {
            lastPosition = field.songPosition;
            return;
        }
        std::size_t inView = 0;
        std::size_t withoutSprite = 0;
        for (auto note = field.firstLiveNote; note != field.notes.end(); ++note) {
            const int distance = note->position.ToInt() - field.songPosition.ToInt();
            if (distance > 204)
                break;
            if (distance < -24 || note->type == Note::None)
                continue;
            ++inView;
            withoutSprite += note->sprite == nullptr;
        }
        mostArrowsInView = std::max(mostArrowsInView, inView);
        mostArrowsWithoutSprite = std::max(mostArrowsWithoutSprite, withoutSprite);
        if (field.songPosition != lastPosition)
            positionMoved = true;
        lastPosition = field.songPosition;

        const bool stopped = field.syncIndex == field.syncBuffer.size() && field.syncElapsed > 2000;
        if (!stopped)
            return;
        if (looksSinceStop++ == 0) {
            positionWhenStopped = field.songPosition;
            missingWhenStopped = field.missingCount;
        }
        movedAfterStop = movedAfterStop || field.songPosition != positionWhenStopped;
        missedAfterStop = missedAfterStop || field.missingCount != missingWhenStopped;
    }

    std::size_t mostArrowsInView = 0;
    std::size_t mostArrowsWithoutSprite = 0; // unjudged arrows in view that no sprite shows
    bool positionMoved = false;
    int looksSinceStop = 0; // looks after the song clock stopped at the end of its sync points
    bool movedAfterStop = false;
    bool missedAfterStop = false;

private:
    int looks = 0;
    FixedPoint lastPosition;
    FixedPoint positionWhenStopped;
    Uint32 missingWhenStopped = 0;
};

// How a hostile chart shows.
struct ChartEffect {
    bool hasArrows = true;
    bool arrowsInView = true;
    bool moreArrowsInViewThanSprites = false;
    bool arrowsMove = true;
    bool everyArrowRetires = false; // none left standing when the song ends
    bool clockStops = false; // the sync points run out while the music plays
};

struct HostileChart {
    const char* name;
    std::string (*text)();
    std::string (*music)();
    // How long each frame of the song takes, as on a machine that cannot
    // keep up with the frame cap; 0 for frames within the cap.
    Uint32 songFrameMs;
    ChartEffect effect;
};

void PrintTo(const HostileChart& chart, std::ostream* out) { *out << chart.name; }

const HostileChart hostileCharts[] = {
    { "Empty", EmptyChart, SoundFixtures::ShortTone, 0, { .hasArrows = false, .arrowsInView = false, .arrowsMove = false } },
    { "BinaryNoise", BinaryNoise, SoundFixtures::ShortTone, 0, { .hasArrows = false, .arrowsInView = false, .arrowsMove = false } },
    { "BinaryNoiseAsSteps", NoiseAsSteps, SoundFixtures::ShortTone, 0, {} },
    { "HundredThousandArrowsAt192nds", HundredThousandArrowsAt192nds, SoundFixtures::ShortTone, 0, { .moreArrowsInViewThanSprites = true } },
    { "HugeGap", HugeGap, SoundFixtures::ShortTone, 0, { .arrowsInView = false } },
    { "ZeroBpm", ZeroBpm, SoundFixtures::ShortTone, 0, { .arrowsMove = false } },
    { "NegativeBpm", NegativeBpm, SoundFixtures::ShortTone, 0, {} },
    { "ArrowsCrossTheScreenInOneFrame", ArrowsCrossTheScreenInOneFrame, SoundFixtures::ShortTone, 0, { .everyArrowRetires = true } },
    // Frames of two seconds use up the 90 sync points in about 90 frames,
    // well within the 5 s of music, which keeps real time.
    { "SongLongerThanTheSyncBuffer", SlowLongChart, SoundFixtures::LongTone, 2000, { .clockStops = true } },
};

class HostileChartRun : public ::testing::TestWithParam<HostileChart> { };

TEST_P(HostileChartRun, EndsNormallyWithResultsThatAddUp)
{
    const HostileChart& chart = GetParam();
    const ChartEffect& effect = chart.effect;
    ShortSongCopy copy(chart.text(), chart.music());
    const std::size_t chartArrows = ArrowsOfChart(copy.Path(SongFolder + "vemtrack.dwi"));

    LogCapture log;
    RunRecord run;
    SongWatch watch;
    RandomPlayer player;
    RunFromTheSplashPagesToQuit(copy.directory, [&](WholeGame& game) {
        watch.Look(game.play->playField);
        game.clock.Advance(chart.songFrameMs);
        player(game);
    }, run);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_TRUE(RanNormally(run, chartArrows, log));
    EXPECT_EQ(chartArrows > 0, effect.hasArrows);
    // A chart that was read but has no steps is a song with nothing to miss.
    if (!effect.hasArrows) {
        EXPECT_EQ(run.cleared, 1);
    }
    EXPECT_EQ(watch.mostArrowsInView > 0, effect.arrowsInView) << watch.mostArrowsInView << " arrows in view at most";
    EXPECT_EQ(watch.mostArrowsWithoutSprite > 0, effect.moreArrowsInViewThanSprites)
        << "at most " << watch.mostArrowsInView << " arrows in view, " << watch.mostArrowsWithoutSprite << " without a sprite";
    EXPECT_EQ(watch.positionMoved, effect.arrowsMove);
    if (effect.everyArrowRetires) {
        EXPECT_EQ(run.songEnd.standing, 0u);
    }
    EXPECT_EQ(watch.looksSinceStop > 1, effect.clockStops) << watch.looksSinceStop << " frames after the clock stopped";
    if (effect.clockStops) {
        EXPECT_FALSE(watch.movedAfterStop);
        EXPECT_FALSE(watch.missedAfterStop);
        EXPECT_GT(run.songEnd.standing, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(EachChart, HostileChartRun, ::testing::ValuesIn(hostileCharts), RowName());

}
