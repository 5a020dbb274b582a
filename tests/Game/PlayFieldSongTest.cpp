// A whole song, played as the game plays it: 33-ms frames on the fake clock,
// music from the sound fixtures, and presses timed on the frames in which each
// arrow reaches the target row; and the same song left alone, which fails.
#include "support/Arrows.h"
#include "support/PlayFieldRig.h"
#include "support/SoundFixtures.h"

#include "ToolKit/MusicManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

constexpr Uint32 FramePeriodMs = 33;

// 117.1875 BPM scrolls exactly 16 raw units per millisecond, so the sync
// buffer agrees with the frame-by-frame advance and the song position at t ms
// is start + 16 t. Sixteenth notes, 128 ms apart, six of them jumps, after a
// gap of 500 ms: the last arrow reaches the row 4468 ms into the 5-s music.
const std::string song = ChartText("117.1875", 500, "(4286 4286 1642 8963 4286 7A24 4286 B628)");

// How a player presses a set of directions in one frame: one direction or a
// diagonal on the d-pad, any other set on the face buttons.
Uint32 ButtonsFor(const std::set<int>& directions)
{
    static const std::map<std::set<int>, Uint32> dpad = {
        { { Left }, Buttons::Left },
        { { Down }, Buttons::Down },
        { { Up }, Buttons::Up },
        { { Right }, Buttons::Right },
        { { Left, Up }, Buttons::UpLeft },
        { { Up, Right }, Buttons::UpRight },
        { { Left, Down }, Buttons::DownLeft },
        { { Down, Right }, Buttons::DownRight },
    };
    if (const auto held = dpad.find(directions); held != dpad.end())
        return held->second;
    static const std::map<int, Uint32> face = {
        { Left, Buttons::A }, { Down, Buttons::LowerFace }, { Up, Buttons::UpperFace }, { Right, Buttons::B }
    };
    Uint32 buttons = 0;
    for (int direction : directions)
        buttons |= face.at(direction);
    return buttons;
}

class PlayFieldWholeSong : public testing::Test {
protected:
    void SetUp() override
    {
        rig.Load(song, SoundFixtures::LongTone());
        ASSERT_NE(rig.sound.musicManager->music, nullptr);
        ASSERT_EQ(rig.field.scrollSpeed.raw, 16);
        arrowCount = static_cast<Uint32>(rig.field.notes.size());
        ASSERT_EQ(arrowCount, 38u);
        start = rig.field.songPosition.raw;
        // An arrow stands on the row when the song position equals its
        // position; it is pressed in the frame that ends nearest that time.
        const double rawPerFrame = rig.field.scrollSpeed.raw * double(FramePeriodMs);
        for (const Note& note : rig.field.notes) {
            const auto frame = static_cast<int>(std::lround((note.position.raw - start) / rawPerFrame));
            pressesByFrame[frame].insert(note.type);
        }
        lastFrame = pressesByFrame.rbegin()->first + 15;
    }

    // Runs every frame of the song, pressing in the frames given; after each
    // frame, check sees the field.
    template <typename Check>
    void Play(const std::map<int, std::set<int>>& presses, Check check)
    {
        for (int frame = 1; frame <= lastFrame; ++frame) {
            const auto pressed = presses.find(frame);
            rig.Frame(pressed == presses.end() ? 0 : ButtonsFor(pressed->second), FramePeriodMs);
            check();
        }
    }

    void ExpectEveryArrowRetired()
    {
        EXPECT_EQ(rig.field.songPosition.raw, start + 16 * std::int32_t(FramePeriodMs) * lastFrame);
        EXPECT_GT(rig.field.syncIndex, 1u);
        for (const Note& note : rig.field.notes) {
            EXPECT_EQ(note.type, Note::None);
            EXPECT_EQ(note.sprite, nullptr);
        }
        EXPECT_EQ(rig.FreeSprites(), 128u - 20);
    }

    PlayFieldRig rig;
    Uint32 arrowCount = 0;
    std::int32_t start = 0;
    std::map<int, std::set<int>> pressesByFrame;
    int lastFrame = 0;
};

TEST_F(PlayFieldWholeSong, PressingOnEveryArrowGradesEveryOneMarvelous)
{
    Play(pressesByFrame, [] {});

    ExpectEveryArrowRetired();
    EXPECT_EQ(rig.field.marvelousCount, arrowCount);
    EXPECT_EQ(rig.field.perfectCount + rig.field.greatCount + rig.field.goodCount + rig.field.booCount, 0u);
    EXPECT_EQ(rig.field.missingCount, 0u);
    // The n-th Marvelous of an unbroken combo earns 5 n.
    EXPECT_EQ(rig.field.score, 5 * arrowCount * (arrowCount + 1) / 2);
    EXPECT_EQ(rig.field.combo, arrowCount);
    EXPECT_EQ(rig.field.maxCombo, arrowCount);
    EXPECT_EQ(rig.field.health, std::min<Sint32>(150 + 9 * Sint32(arrowCount), 300));
    EXPECT_EQ(rig.field.multiplier, 1);
}

TEST_F(PlayFieldWholeSong, LeavingEveryArrowMissesThemAllAndFailsTheSong)
{
    // Health 150 outlasts 25 misses at 6 each; the miss after that fails.
    Uint32 missesWhileAlive = 0;
    Uint32 missesAtFailure = 0;
    Play({}, [&] {
        if (rig.field.multiplier == 1)
            missesWhileAlive = rig.field.missingCount;
        else if (missesAtFailure == 0)
            missesAtFailure = rig.field.missingCount;
    });

    ExpectEveryArrowRetired();
    EXPECT_EQ(rig.field.missingCount, arrowCount);
    EXPECT_EQ(rig.field.marvelousCount + rig.field.perfectCount + rig.field.greatCount + rig.field.goodCount
            + rig.field.booCount,
        0u);
    EXPECT_EQ(rig.field.score, 0u);
    EXPECT_EQ(rig.field.maxCombo, 0u);
    EXPECT_EQ(rig.field.health, 0);
    EXPECT_EQ(rig.field.multiplier, 0);
    EXPECT_LE(missesWhileAlive, 25u);
    EXPECT_GE(missesAtFailure, 26u);
    EXPECT_EQ(rig.GradePicture(), rig.Slot(29));
}

}
