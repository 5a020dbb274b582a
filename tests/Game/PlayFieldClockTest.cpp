// The song clock: each frame's lap moves the song position at the truncated
// scroll speed, and every 2000 ms of song time the position is put back where
// the sync buffer says the music is, one sync point per frame at most, until
// the buffer's 90 entries are used up.
#include "support/PlayFieldRig.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// At 120 BPM the speed is 16 raw units per millisecond and sync entry k is
// 32768 x (k + 1); the chart starts on the row (GAP 0).
const std::string chartAt120Bpm = ChartText("120", 0, "0000");

struct ClockCase {
    const char* name;
    std::vector<Uint32> laps;
    std::int32_t position;
    Uint32 syncIndex;
    Uint32 syncElapsed;
};

void PrintTo(const ClockCase& row, std::ostream* out) { *out << row.name; }

class PlayFieldSongClock : public testing::TestWithParam<ClockCase> {
protected:
    PlayFieldRig rig;
};

TEST_P(PlayFieldSongClock, MovesTheSongPositionByTheLapsAndTheSyncPoints)
{
    const ClockCase& row = GetParam();
    rig.Load(chartAt120Bpm);

    for (Uint32 lap : row.laps)
        rig.Frame(0, lap);

    EXPECT_EQ(rig.field.songPosition.raw, row.position);
    EXPECT_EQ(rig.field.syncIndex, row.syncIndex);
    EXPECT_EQ(rig.field.syncElapsed, row.syncElapsed);
}

INSTANTIATE_TEST_SUITE_P(Laps, PlayFieldSongClock,
    testing::Values(
        ClockCase { "ThirtyThreeMsMove528RawUnits", { 33 }, 528, 0, 33 },
        ClockCase { "ALapOfZeroMovesNothing", { 33, 0 }, 528, 0, 33 },
        ClockCase { "ExactlyTwoThousandMsIsNotYetASyncPoint", { 2000 }, 32000, 0, 2000 },
        ClockCase { "TheFirstFrameAboveTwoThousandTakesTheFirstEntry", { 2000, 1 }, 32768 + 16, 1, 1 },
        ClockCase { "AStallTakesOneEntryAndKeepsTheRest", { 500, 5000 }, 32768 + 16 * 3500, 1, 3500 },
        ClockCase { "TheFrameAfterAStallTakesTheNextEntry", { 500, 5000, 33 }, 65536 + 16 * 1533, 2, 1533 },
        ClockCase { "OnceCaughtUpTheClockRunsOnNormally", { 500, 5000, 33, 33 }, 65536 + 16 * 1566, 2, 1566 }),
    RowName());

TEST(PlayFieldSongClockLimit, StandsStillOnceAllNinetySyncEntriesAreUsed)
{
    PlayFieldRig rig;
    rig.Load(chartAt120Bpm);
    // Each frame passes one sync point and keeps 1 ms beyond it.
    rig.Frame(0, 2001);
    for (int point = 1; point < 90; ++point)
        rig.Frame(0, 2000);
    ASSERT_EQ(rig.field.syncIndex, 90u);
    ASSERT_EQ(rig.field.songPosition.raw, 2949120 + 16);

    // Up to the next sync point the position still moves...
    rig.Frame(0, 1999);
    const std::int32_t lastPosition = 2949120 + 16 * 2000;
    EXPECT_EQ(rig.field.songPosition.raw, lastPosition);

    // ...and from there it never moves again.
    for (Uint32 lap : { 1u, 33u, 5000u, 33u }) {
        rig.Frame(0, lap);
        EXPECT_EQ(rig.field.songPosition.raw, lastPosition);
        EXPECT_EQ(rig.field.syncIndex, 90u);
    }
    EXPECT_EQ(rig.field.syncElapsed, 2000u + 1 + 33 + 5000 + 33);
}

TEST(PlayFieldSongClockLimit, AFrozenChartNoLongerRetiresOrMissesArrows)
{
    PlayFieldRig rig;
    // The chart stops at 11520 + 125 pixels; the arrow is moved to stand 23
    // pixels above the row there, one pixel short of retiring.
    rig.Load(ChartText("120", 0, "4"));
    rig.field.notes[0].position = FixedPoint::FromInt(11645 - 23);
    rig.Frame(0, 2001);
    for (int point = 1; point < 90; ++point)
        rig.Frame(0, 2000);
    rig.Frame(0, 1999);
    ASSERT_EQ(rig.field.songPosition.ToInt(), 11645);

    for (int frame = 0; frame < 100; ++frame)
        rig.Frame(0, 33);

    EXPECT_EQ(rig.DistanceOf(0), -23);
    EXPECT_EQ(rig.field.missingCount, 0u);
    EXPECT_NE(rig.field.notes[0].sprite, nullptr);
}

}
