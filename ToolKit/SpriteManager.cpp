/*
 * Runs the sprite pool. Taking and giving back go through the shared queue, and resetting restores
 * a sprite to its defaults. The per-frame rebuild both sorts sprites into layer lists and animates
 * them, so each call is also one animation step.
 */
#include "ToolKit/SpriteManager.h"

#include "ToolKit/Log.h"

namespace {

void ResetSprite(Sprite& sprite)
{
    // A fresh Sprite supplies every default, including a surface set to BlankSurface as it is at
    // that moment, which is null outside the image pool's life.
    Sprite cleared;
    cleared.paused = sprite.paused;
    cleared.frameRect.x = sprite.frameRect.x;
    cleared.frameRect.y = sprite.frameRect.y;
    sprite = cleared;
}

}

SpriteManager::SpriteManager(unsigned numLayers, unsigned numSprites)
    : ResourcePool<Sprite>(numSprites)
{
    ErrLog << "<< Creating a Sprite Manager of " << numSprites << " Sprites and " << numLayers << " Layers >>\n";
    ErrLog << "Sprites Created\n";
    layerLists.resize(numLayers);
    ErrLog << "Layered Sprite lists Created\n";
    ErrLog << "<< Created a Sprite Manager >>\n";
}

SpriteManager::~SpriteManager()
{
    ErrLog << "<< Destroying a Sprite Manager >>\n";
    // Sprites only borrow their cells, so deleting them releases no picture.
    DeleteCells();
    ErrLog << "Freeed memory from all Sprites\n";
    layerLists.clear();
    ErrLog << "Freeed memory from Surface Layers\n";
    ErrLog << "<< Destroyed a Sprite Manager >>\n";
}

Sprite* SpriteManager::GetFreeSprite()
{
    ErrLog << "Getting a Free Sprite\n";
    Sprite* sprite = TakeFrontFreeCell();
    if (!sprite)
        ErrLog << "No more free sprites\n";
    return sprite;
}

void SpriteManager::ClearSprite(Sprite* sprite)
{
    ErrLog << "Clearing a Sprite\n";
    if (!sprite) {
        ErrLog << "Sprite pointer is NULL\n";
        return;
    }
    ResetSprite(*sprite);
    ErrLog << "Cleared a Sprite\n";
}

void SpriteManager::FreeSprite(Sprite* sprite)
{
    ErrLog << "Freeing a Sprite\n";
    if (sprite) {
        ClearSprite(sprite);
        QueueAtBack(sprite);
    } else {
        ErrLog << "Sprite pointer is NULL\n";
    }
    ErrLog << "Freeed a Sprite\n";
}

void SpriteManager::ClearAllSprites()
{
    ErrLog << "Clearing all Sprites\n";
    for (Sprite* sprite : pool)
        ResetSprite(*sprite);
    ErrLog << "Cleared all Sprites\n";
}

void SpriteManager::FreeAllSprites()
{
    ErrLog << "Freeing all the Sprites\n";
    FreeEveryCell(ResetSprite);
    ErrLog << "Freeed all the Sprites\n";
}

void SpriteManager::RebuildLayerLists()
{
    for (std::list<Sprite*>& list : layerLists)
        list.clear();
    for (Sprite* sprite : pool) {
        if (sprite->layer >= 0 && static_cast<std::size_t>(sprite->layer) < layerLists.size())
            layerLists[static_cast<std::size_t>(sprite->layer)].push_back(sprite);
        // Free sprites animate too. With 2 layers, a sprite on layer 2 or -1 lands in no list but
        // still steps.
        sprite->Animate();
    }
}
