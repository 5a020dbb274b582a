/*
 * Each fixture opens an SDL audio session, captures log lines, and builds a manager with a pool of
 * 16 cells and 4 mixer channels. CreateChunk hands out free cells, and FreeChunk and FreeAllChunks
 * give them back. Free cells behave as a first-in, first-out queue, so cells given back are reused
 * in the order they were returned. ClearChunk and ClearAllChunks empty a cell's sound but leave
 * the cell taken. PlayChunk returns a channel number, or -1 for a null or empty cell or when every
 * channel is busy. The parameterised tests cover bad files, null handles, and the pause, resume
 * and stop calls that act on every channel.
 */
#include "ToolKit/SfxManager.h"

#include "support/LogCapture.h"
#include "support/RowName.h"
#include "support/SdlSession.h"
#include "support/SoundFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Lets the tests compare what the manager hands out with its pool order.
class InspectableSfxManager : public SfxManager {
public:
    using SfxManager::SfxManager;
    using SfxManager::pool;
};

class SfxManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.audioOpen); }

    // Sixteen matches the fixture's pool size, and the cells come back in the order they were
    // handed out.
    std::vector<ChunkWrapper*> TakeEveryCell()
    {
        std::vector<ChunkWrapper*> cells;
        for (int i = 0; i < 16; ++i)
            cells.push_back(manager.CreateChunk(SoundFixtures::ShortTone()));
        return cells;
    }

    SdlSession session { true };
    LogCapture log;
    // The arguments are 16 cells and 4 channels, as the first test's checks confirm.
    InspectableSfxManager manager { 16, 4 };
};

TEST_F(SfxManagerTest, StartsWithTheChannelsAndEveryCellFree)
{
    // Passing -1 to Mix_AllocateChannels queries the channel count without changing it.
    EXPECT_EQ(Mix_AllocateChannels(-1), 4);
    EXPECT_EQ(manager.FreeCount(), 16u);
    EXPECT_EQ(manager.volume, 64);
    for (const ChunkWrapper* cell : manager.pool)
        EXPECT_EQ(cell->chunk, nullptr);
}

TEST_F(SfxManagerTest, CreatedChunkIsLoadedAtTheManagersVolume)
{
    log.Clear();
    ChunkWrapper* cell = manager.CreateChunk(SoundFixtures::ShortTone());

    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(log.Lines(), (Lines { "Creating a new Sfx Chunk with Filename: " + SoundFixtures::ShortTone(), "Created a Sfx Chunk" }));
    ASSERT_NE(cell->chunk, nullptr);
    EXPECT_EQ(cell->chunk->volume, 64);
    EXPECT_EQ(manager.FreeCount(), 15u);
}

TEST_F(SfxManagerTest, CellsAreHandedOutInPoolOrderUntilNoneIsLeft)
{
    // Vector equality compares the pointers in order, so a fresh manager hands cells out exactly
    // in pool order.
    EXPECT_EQ(TakeEveryCell(), manager.pool);
    log.Clear();

    // A seventeenth request finds no free cell, returns nullptr and logs that none is left.
    EXPECT_EQ(manager.CreateChunk(SoundFixtures::ShortTone()), nullptr);
    EXPECT_EQ(log.Lines(), (Lines { "Creating a new Sfx Chunk with Filename: " + SoundFixtures::ShortTone(), "No free Sfx Chunk left" }));
}

TEST_F(SfxManagerTest, GivenBackCellsAreHandedOutInTheOrderGivenBack)
{
    const std::vector<ChunkWrapper*> cells = TakeEveryCell();
    log.Clear();
    // The third cell is given back before the first, and the two creates below return them in that
    // same order.
    manager.FreeChunk(cells[2]);
    manager.FreeChunk(cells[0]);

    EXPECT_EQ(log.Lines(), (Lines { "Freeing a Chunk", "Freeed a Chunk", "Freeing a Chunk", "Freeed a Chunk" }));
    EXPECT_EQ(cells[2]->chunk, nullptr);
    EXPECT_EQ(manager.CreateChunk(SoundFixtures::ShortTone()), cells[2]);
    EXPECT_EQ(manager.CreateChunk(SoundFixtures::ShortTone()), cells[0]);
}

TEST_F(SfxManagerTest, FreeAllChunksMakesEveryCellFreeInPoolOrder)
{
    const std::vector<ChunkWrapper*> cells = TakeEveryCell();
    // Cell 5 is already free here, yet FreeAllChunks still ends with exactly 16 free cells and
    // hands them out in pool order, not with cell 5 first.
    manager.FreeChunk(cells[5]);
    log.Clear();

    manager.FreeAllChunks();

    EXPECT_EQ(log.Lines(), (Lines { "Freeing all Chunks", "Freeed all Chunks" }));
    EXPECT_EQ(manager.FreeCount(), 16u);
    for (const ChunkWrapper* cell : manager.pool)
        EXPECT_EQ(cell->chunk, nullptr);
    EXPECT_EQ(TakeEveryCell(), manager.pool);
}

TEST_F(SfxManagerTest, ClearAllChunksEmptiesEveryCellWithoutGivingAnyBack)
{
    const std::vector<ChunkWrapper*> cells = TakeEveryCell();
    manager.FreeChunk(cells[1]);
    log.Clear();

    // Only cell 1 was given back, so the free count stays 1. The other 15 cells stay taken, but
    // PlayChunk on them returns -1 because they are empty.
    manager.ClearAllChunks();

    EXPECT_EQ(log.Lines(), (Lines { "Clearing all Chunks", "Cleared all Chunks" }));
    EXPECT_EQ(manager.FreeCount(), 1u);
    for (const ChunkWrapper* cell : manager.pool)
        EXPECT_EQ(cell->chunk, nullptr);
    EXPECT_EQ(manager.PlayChunk(cells[0], 0), -1);
    EXPECT_EQ(manager.CreateChunk(SoundFixtures::ShortTone()), cells[1]);
}

TEST_F(SfxManagerTest, ClearedCellStaysTakenAndPlaysNothing)
{
    ChunkWrapper* cell = manager.CreateChunk(SoundFixtures::LongTone());
    const int channel = manager.PlayChunk(cell, 0);
    ASSERT_GE(channel, 0);
    log.Clear();

    // Clearing the cell also silences the channel it was playing on, as the Mix_Playing check
    // below shows.
    manager.ClearChunk(cell);

    EXPECT_EQ(log.Lines(), (Lines { "Clearing a Chunk", "Cleared a Chunk" }));
    EXPECT_EQ(cell->chunk, nullptr);
    EXPECT_EQ(Mix_Playing(channel), 0);
    EXPECT_EQ(manager.PlayChunk(cell, 0), -1);
    EXPECT_EQ(manager.FreeCount(), 15u);
    // Giving the emptied cell back releases nothing a second time.
    manager.FreeChunk(cell);
    // The count going from 15 to 16 shows that an emptied cell can still be given back normally.
    EXPECT_EQ(manager.FreeCount(), 16u);
}

TEST_F(SfxManagerTest, LoadChunkReplacesTheSoundOfAHeldCell)
{
    ChunkWrapper* cell = manager.CreateChunk(SoundFixtures::ShortTone());
    // alen is the Mix_Chunk's sample length in bytes. It is kept here to show the longer tone
    // really replaced the short one.
    const Uint32 shortLength = cell->chunk->alen;
    log.Clear();

    EXPECT_EQ(manager.LoadChunk(cell, SoundFixtures::LongTone()), cell);

    // The old Mix_Chunk is freed before the new file is loaded into the same cell, and the cell
    // keeps the manager's volume.
    EXPECT_EQ(log.Lines(), (Lines { "Loading Sfx to a Sfx Chunk with Filename: " + SoundFixtures::LongTone(), "Freeing the Mix_Chunk", "Loaded Sfx to a Sfx Chunk" }));
    ASSERT_NE(cell->chunk, nullptr);
    EXPECT_GT(cell->chunk->alen, shortLength);
    EXPECT_EQ(cell->chunk->volume, 64);
    EXPECT_EQ(manager.FreeCount(), 15u);
}

TEST_F(SfxManagerTest, PlayChunkOfAnEmptyCellLoadedAgainPlaysIt)
{
    ChunkWrapper* cell = manager.CreateChunk(SoundFixtures::LongTone());
    manager.ClearChunk(cell);

    ASSERT_EQ(manager.LoadChunk(cell, SoundFixtures::LongTone()), cell);
    EXPECT_GE(manager.PlayChunk(cell, 0), 0);
}

TEST_F(SfxManagerTest, FifthEffectIsDroppedWhileFourAreSounding)
{
    std::set<int> channels;
    // Four long tones fill all four channels, which come back as 0 through 3.
    for (int i = 0; i < 4; ++i)
        channels.insert(manager.PlayChunk(manager.CreateChunk(SoundFixtures::LongTone()), 0));
    log.Clear();

    EXPECT_EQ(channels, (std::set<int> { 0, 1, 2, 3 }));
    // The fifth create still succeeds, as its log lines show, but PlayChunk returns -1 because no
    // channel is free.
    EXPECT_EQ(manager.PlayChunk(manager.CreateChunk(SoundFixtures::LongTone()), 0), -1);
    EXPECT_EQ(Mix_Playing(-1), 4);
    EXPECT_EQ(log.Lines(), (Lines { "Creating a new Sfx Chunk with Filename: " + SoundFixtures::LongTone(), "Created a Sfx Chunk" }));
}

class SfxBadFileTest : public SfxManagerTest, public ::testing::WithParamInterface<SoundFixtures::BadFile> {
};

// Two cells are taken first, so a failed create must leave the third pool cell free and at the
// front of the queue. The next create then returns that cell, and the free count stays at 14.
TEST_P(SfxBadFileTest, FailedCreateLeavesTheCellAtTheFrontOfTheQueue)
{
    const std::string file = GetParam().path();
    manager.CreateChunk(SoundFixtures::ShortTone());
    manager.CreateChunk(SoundFixtures::ShortTone());
    log.Clear();

    EXPECT_EQ(manager.CreateChunk(file), nullptr);

    EXPECT_EQ(log.Lines(), (Lines { "Creating a new Sfx Chunk with Filename: " + file, "Loading Sfx file failed" }));
    EXPECT_EQ(manager.FreeCount(), 14u);
    EXPECT_EQ(manager.pool[2]->chunk, nullptr);
    EXPECT_EQ(manager.CreateChunk(SoundFixtures::ShortTone()), manager.pool[2]);
}

TEST_P(SfxBadFileTest, FailedLoadChunkLeavesTheCellTakenAndEmpty)
{
    const std::string file = GetParam().path();
    ChunkWrapper* cell = manager.CreateChunk(SoundFixtures::ShortTone());
    log.Clear();

    EXPECT_EQ(manager.LoadChunk(cell, file), nullptr);

    // LoadChunk frees the old chunk before trying the file, so a failure leaves the cell taken but
    // empty, and playing it returns -1.
    EXPECT_EQ(log.Lines(), (Lines { "Loading Sfx to a Sfx Chunk with Filename: " + file, "Freeing the Mix_Chunk", "Loading Sfx file failed" }));
    EXPECT_EQ(cell->chunk, nullptr);
    EXPECT_EQ(manager.PlayChunk(cell, 0), -1);
    EXPECT_EQ(manager.FreeCount(), 15u);
}

INSTANTIATE_TEST_SUITE_P(MissingOrUndecodable, SfxBadFileTest, SoundFixtures::BadFiles(), RowName());

struct NullHandleCase {
    const char* name;
    std::function<void(SfxManager&)> call;
    Lines lines;
};

void PrintTo(const NullHandleCase& row, std::ostream* out) { *out << row.name; }

class SfxNullHandleTest : public SfxManagerTest, public ::testing::WithParamInterface<NullHandleCase> {
};

TEST_P(SfxNullHandleTest, IsLoggedAndChangesNothing)
{
    const NullHandleCase& refused = GetParam();
    // Every cell is filled first, so a null call that wrongly emptied a cell or gave one back
    // would show in the checks below.
    TakeEveryCell();
    log.Clear();

    refused.call(manager);

    EXPECT_EQ(log.Lines(), refused.lines);
    EXPECT_EQ(manager.FreeCount(), 0u);
    for (const ChunkWrapper* cell : manager.pool)
        EXPECT_NE(cell->chunk, nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachOperation, SfxNullHandleTest,
    ::testing::Values(
        NullHandleCase { "PlayChunk", [](SfxManager& m) { EXPECT_EQ(m.PlayChunk(nullptr, 0), -1); }, { "Playing Chunk not valid" } },
        NullHandleCase { "ClearChunk", [](SfxManager& m) { m.ClearChunk(nullptr); }, { "Clearing a Chunk", "Chunk not valid" } },
        NullHandleCase { "FreeChunk", [](SfxManager& m) { m.FreeChunk(nullptr); }, { "Freeing a Chunk", "Chunk not valid" } },
        NullHandleCase { "LoadChunk",
            [](SfxManager& m) { EXPECT_EQ(m.LoadChunk(nullptr, SoundFixtures::ShortTone()), nullptr); },
            { "Loading Sfx to a Sfx Chunk with Filename: " + SoundFixtures::ShortTone(), "ChunkWrapper not valid" } }),
    RowName());

struct ChannelCase {
    const char* name;
    // pausedBefore applies Mix_Pause(-1) before the call. The two counts are what Mix_Paused(-1)
    // and Mix_Playing(-1) report afterwards.
    void (SfxManager::*act)();
    bool pausedBefore;
    const char* line;
    int pausedAfter;
    int playingAfter;
};

void PrintTo(const ChannelCase& row, std::ostream* out) { *out << row.name; }

class SfxChannelTest : public SfxManagerTest, public ::testing::WithParamInterface<ChannelCase> {
};

TEST_P(SfxChannelTest, ActsOnEveryChannelAndLeavesTheCells)
{
    const ChannelCase& channels = GetParam();
    ChunkWrapper* first = manager.CreateChunk(SoundFixtures::LongTone());
    ChunkWrapper* second = manager.CreateChunk(SoundFixtures::LongTone());
    manager.PlayChunk(first, 0);
    manager.PlayChunk(second, 0);
    if (channels.pausedBefore)
        Mix_Pause(-1);
    log.Clear();

    (manager.*channels.act)();

    EXPECT_EQ(log.Lines(), (Lines { channels.line }));
    EXPECT_EQ(Mix_Paused(-1), channels.pausedAfter);
    EXPECT_EQ(Mix_Playing(-1), channels.playingAfter);
    EXPECT_NE(first->chunk, nullptr);
    EXPECT_NE(second->chunk, nullptr);
}

INSTANTIATE_TEST_SUITE_P(PauseResumeStop, SfxChannelTest,
    ::testing::Values(
        ChannelCase { "PauseAll", &SfxManager::PauseAll, false, "Paused all Channels", 2, 2 },
        ChannelCase { "ResumeAll", &SfxManager::ResumeAll, true, "Resumed all Channels", 0, 2 },
        ChannelCase { "StopAll", &SfxManager::StopAll, false, "Stopped all Channels", 0, 0 }),
    RowName());

TEST_F(SfxManagerTest, DestructionHaltsEveryChannelThenReleasesHeldSounds)
{
    // A separate manager with 4 cells and 4 channels is created so it can be destroyed while two
    // of its sounds are playing.
    auto doomed = std::make_unique<SfxManager>(4, 4);
    doomed->PlayChunk(doomed->CreateChunk(SoundFixtures::LongTone()), 0);
    doomed->PlayChunk(doomed->CreateChunk(SoundFixtures::LongTone()), 0);
    ASSERT_EQ(Mix_Playing(-1), 2);
    log.Clear();

    doomed.reset();

    // The destructor stops every channel between its two banner lines, leaving nothing playing
    // afterwards.
    EXPECT_EQ(log.Lines(), (Lines { "<< Destroying the Sfx Manager >>", "Stopped all Channels", "<< Destroyed the Sfx Manager >>" }));
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}
