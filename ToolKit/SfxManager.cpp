/*
 * Manages the effect pool on SDL_mixer. A cell is peeked, loaded and only then taken. A sound is
 * released in place or together with giving the cell back. The manager's volume is written into
 * each loaded chunk, so a volume step reaches sounds already playing. Channel calls pass -1, which
 * the mixer reads as every channel.
 */
#include "ToolKit/SfxManager.h"

#include "ToolKit/Log.h"
#include "ToolKit/VolumeStep.h"

namespace {

// Mix_FreeChunk halts every channel still playing the chunk first, so a
// sound may be released while it sounds.
void ReleaseChunk(ChunkWrapper& cell)
{
    Mix_FreeChunk(cell.chunk);
    cell.chunk = nullptr;
}

}

SfxManager::SfxManager(unsigned numChunks, unsigned numChannels)
    : ResourcePool<ChunkWrapper>(numChunks)
    , volume(64)
{
    ErrLog << "<< Creating SfxManager >>\n";
    ErrLog << "Opening " << numChannels << " Channels\n";
    // The mixer may open a different number of channels than asked, so the count it returns is
    // what gets logged.
    const int opened = Mix_AllocateChannels(static_cast<int>(numChannels));
    ErrLog << "Opened " << opened << " Channels\n";
    ErrLog << "<< Created SfxManager >>\n";
}

SfxManager::~SfxManager()
{
    ErrLog << "<< Destroying the Sfx Manager >>\n";
    StopAll();
    // Releases the sound of every cell, held or free, before DeleteCells deletes the cells
    // themselves.
    for (ChunkWrapper* cell : pool)
        ReleaseChunk(*cell);
    DeleteCells();
    ErrLog << "<< Destroyed the Sfx Manager >>\n";
}

void SfxManager::LoadInto(ChunkWrapper& cell, const std::string& file)
{
    // The argument 1 hands the file stream to the mixer, which closes it.
    cell.chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
}

ChunkWrapper* SfxManager::CreateChunk(const std::string& file)
{
    ErrLog << "Creating a new Sfx Chunk with Filename: " << file << "\n";
    // Peeks instead of taking, so a failed load needs no putting back and the queue order stays as
    // it was.
    ChunkWrapper* cell = FrontFreeCell();
    if (!cell) {
        ErrLog << "No free Sfx Chunk left\n";
        return nullptr;
    }
    LoadInto(*cell, file);
    if (!cell->chunk) {
        ErrLog << "Loading Sfx file failed\n";
        return nullptr;
    }
    TakeFrontFreeCell();
    // A new chunk gets the manager's current volume, so it matches the steps already taken.
    Mix_VolumeChunk(cell->chunk, volume);
    ErrLog << "Created a Sfx Chunk\n";
    return cell;
}

ChunkWrapper* SfxManager::LoadChunk(ChunkWrapper* cell, const std::string& file)
{
    ErrLog << "Loading Sfx to a Sfx Chunk with Filename: " << file << "\n";
    if (!cell) {
        ErrLog << "ChunkWrapper not valid\n";
        return nullptr;
    }
    ErrLog << "Freeing the Mix_Chunk\n";
    ReleaseChunk(*cell);
    LoadInto(*cell, file);
    if (!cell->chunk) {
        ErrLog << "Loading Sfx file failed\n";
        return nullptr;
    }
    Mix_VolumeChunk(cell->chunk, volume);
    ErrLog << "Loaded Sfx to a Sfx Chunk\n";
    return cell;
}

int SfxManager::PlayChunk(ChunkWrapper* cell, int loops)
{
    // Loops counts repeats after the first play: 0 plays once, 2 plays three times, -1 repeats
    // until halted. Channel -1 picks the first free channel, and the last -1 sets no time limit.
    if (!cell) {
        ErrLog << "Playing Chunk not valid\n";
        return -1;
    }
    // A cell without a sound needs no test here: the mixer refuses a null
    // chunk with -1.
    return Mix_PlayChannelTimed(-1, cell->chunk, loops, -1);
}

void SfxManager::ClearChunk(ChunkWrapper* cell)
{
    ErrLog << "Clearing a Chunk\n";
    if (!cell) {
        ErrLog << "Chunk not valid\n";
        return;
    }
    ReleaseChunk(*cell);
    ErrLog << "Cleared a Chunk\n";
}

void SfxManager::ClearAllChunks()
{
    ErrLog << "Clearing all Chunks\n";
    // Every cell, taken or free, loses its sound; the queue is untouched, so taken cells stay
    // taken.
    for (ChunkWrapper* cell : pool)
        ReleaseChunk(*cell);
    ErrLog << "Cleared all Chunks\n";
}

void SfxManager::FreeChunk(ChunkWrapper* cell)
{
    ErrLog << "Freeing a Chunk\n";
    if (!cell) {
        ErrLog << "Chunk not valid\n";
        return;
    }
    ReleaseChunk(*cell);
    // The cell goes behind every free one, so CreateChunk hands it out only after all of those.
    QueueAtBack(cell);
    ErrLog << "Freeed a Chunk\n";
}

void SfxManager::FreeAllChunks()
{
    ErrLog << "Freeing all Chunks\n";
    FreeEveryCell(ReleaseChunk);
    ErrLog << "Freeed all Chunks\n";
}

void SfxManager::PauseAll()
{
    // Affects only effect channels; music plays on its own stream, which this call does not touch.
    Mix_Pause(-1);
    ErrLog << "Paused all Channels\n";
}

void SfxManager::ResumeAll()
{
    Mix_Resume(-1);
    ErrLog << "Resumed all Channels\n";
}

void SfxManager::StopAll()
{
    Mix_HaltChannel(-1);
    ErrLog << "Stopped all Channels\n";
}

void SfxManager::VolumeUp()
{
    if (StepVolumeUp(volume))
        ApplyVolumeToLoadedChunks();
}

void SfxManager::VolumeDown()
{
    if (StepVolumeDown(volume))
        ApplyVolumeToLoadedChunks();
}

// The mixer reads a chunk's own volume each time it mixes it, so the step is
// heard at once, also on a sound already playing.
void SfxManager::ApplyVolumeToLoadedChunks()
{
    // Cells holding no sound are skipped; the others, taken or free, all get the new volume.
    for (ChunkWrapper* cell : pool) {
        if (cell->chunk)
            Mix_VolumeChunk(cell->chunk, volume);
    }
}
