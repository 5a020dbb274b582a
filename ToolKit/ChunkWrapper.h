#pragma once
// One cell of the sound-effect pool and the handle by which a screen holds a
// sound. The SfxManager owns the cell and its chunk; holders only pass the
// handle back. The chunk is null while the cell is free, after a failed load
// and after the cell is cleared.
#include <SDL/SDL_mixer.h>

struct ChunkWrapper {
    Mix_Chunk* chunk = nullptr;
};
