/*
 * Creates, hands out and resets the fixed set of heap-allocated layers; a layer's index in layers
 * is its number and never changes after construction.
 */
#include "ToolKit/BGManager.h"

#include "ToolKit/Log.h"

BGManager::BGManager(unsigned count)
{
    ErrLog << "<< Creating the BGManager with " << count << " layers >>\n";
    layers.reserve(count);
    for (unsigned number = 0; number < count; ++number)
        layers.push_back(new BGLayer());
    ErrLog << "<< Created the BGManager >>\n";
}

BGManager::~BGManager()
{
    ErrLog << "<< Destroying the BGManager >>\n";
    for (BGLayer*& layer : layers) {
        delete layer;
        layer = nullptr;
    }
    ErrLog << "<< Destroyed the BGManager >>\n";
}

BGLayer* BGManager::GetLayer(unsigned number)
{
    // Valid numbers run from 0 to count - 1; with 4 layers, asking for 4 logs and returns null.
    if (number < layers.size())
        return layers[number];
    ErrLog << "Getting BGLayer number " << number << " does not exist\n";
    return nullptr;
}

void BGManager::ClearLayer(BGLayer* layer)
{
    // Assigning a default BGLayer resets x, y and flag and points the layer at the BlankSurface.
    if (!layer)
        return;
    *layer = BGLayer();
    ErrLog << "Cleared a BG Object\n";
}

void BGManager::ClearAllLayers()
{
    for (BGLayer* layer : layers)
        ClearLayer(layer);
}
