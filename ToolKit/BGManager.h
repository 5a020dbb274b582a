#pragma once
// The fixed, numbered set of background layers, layer 0 at the back. The
// render pass walks `layers` in number order; screens fetch the layers they
// use by number and clear them when they leave. Made after the image pool,
// since every new layer shows the BlankSurface.
#include "ToolKit/BGLayer.h"

#include <vector>

class BGManager {
public:
    explicit BGManager(unsigned count);
    ~BGManager();

    BGManager(const BGManager&) = delete;
    BGManager& operator=(const BGManager&) = delete;

    // The layer of that number, or null when there is none.
    BGLayer* GetLayer(unsigned number);
    // Puts the layer back at (0, 0) showing the BlankSurface; null is ignored.
    void ClearLayer(BGLayer* layer);
    void ClearAllLayers();

    std::vector<BGLayer*> layers;
};
