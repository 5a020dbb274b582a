#pragma once
// Owns the short sound effects: a fixed pool of ChunkWrapper cells, made at
// construction and released at destruction, each holding one decoded sound;
// the number of mixing channels the effects play on; and the effect volume,
// which every loaded sound carries as its own. A screen takes a cell with
// CreateChunk, plays it, and gives it back with FreeChunk.
#include "ToolKit/ChunkWrapper.h"
#include "ToolKit/ResourcePool.h"

#include <string>

class SfxManager : public ResourcePool<ChunkWrapper> {
public:
    SfxManager(unsigned numChunks, unsigned numChannels);
    // Halts every channel before it releases the sounds, also those of cells
    // still held; their handles are invalid afterwards.
    ~SfxManager();

    // Takes the front free cell and loads the file into it; null when no cell
    // is free or the file does not load, and a failed load leaves the cell
    // at the front of the queue.
    ChunkWrapper* CreateChunk(const std::string& file);
    // Replaces the sound of a cell the caller holds; null on failure, which
    // leaves the cell taken and empty.
    ChunkWrapper* LoadChunk(ChunkWrapper* cell, const std::string& file);
    // The channel the sound now plays on, or -1 when every channel is busy,
    // the cell holds no sound or the handle is null.
    int PlayChunk(ChunkWrapper* cell, int loops);
    // Releases the cell's sound; the cell stays taken.
    void ClearChunk(ChunkWrapper* cell);
    void ClearAllChunks();
    // Releases the cell's sound and gives the cell back.
    void FreeChunk(ChunkWrapper* cell);
    // Afterwards every cell is free, in pool order, as after construction.
    void FreeAllChunks();
    void PauseAll();
    void ResumeAll();
    void StopAll();
    void VolumeUp();
    void VolumeDown();

    int volume;

private:
    void LoadInto(ChunkWrapper& cell, const std::string& file);
    void ApplyVolumeToLoadedChunks();
};
