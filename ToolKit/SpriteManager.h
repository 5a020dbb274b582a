#pragma once
// The fixed pool of sprites, made after the image pool since every new
// sprite shows the BlankSurface. Users take a sprite, set its fields and give
// it back. Once per frame the render pass calls RebuildLayerLists and then
// draws, for each layer, the sprites of `layerLists` of that number.
#include "ToolKit/ResourcePool.h"
#include "ToolKit/Sprite.h"

#include <list>
#include <vector>

class SpriteManager : public ResourcePool<Sprite> {
public:
    SpriteManager(unsigned numLayers, unsigned numSprites);
    ~SpriteManager();

    // The front free sprite, now taken, as the last clearing left it; null
    // when none is free.
    Sprite* GetFreeSprite();
    // Resets a taken sprite, which stays taken; paused and frameRect.x and .y
    // keep their values.
    void ClearSprite(Sprite* sprite);
    // Resets a taken sprite and gives it back, behind every free one. A
    // sprite given back twice is queued twice: holders give back what they
    // hold, once.
    void FreeSprite(Sprite* sprite);
    void ClearAllSprites();
    void FreeAllSprites();
    // Sorts every pooled sprite, taken or free, into the list of its layer in
    // pool order and advances it one animation step. A sprite whose layer has
    // no list is drawn in none, but still advances.
    void RebuildLayerLists();

    // One list per layer; valid from one rebuild to the next.
    std::vector<std::list<Sprite*>> layerLists;
};
