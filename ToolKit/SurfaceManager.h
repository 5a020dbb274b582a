#pragma once
// The image pool: a fixed set of cells, each holding at most one picture
// loaded from a PNG or JPEG file, converted to the screen's pixel format and
// colour-keyed on (255, 0, 255). Screens take a cell by loading a file into
// it and give it back when they leave. The pool also makes the process-wide
// BlankSurface, and must therefore be made after the video mode is set and
// before any background layer or sprite.
#include "ToolKit/ResourcePool.h"
#include "ToolKit/SurfaceWrapper.h"

#include <string>

class SurfaceManager : public ResourcePool<SurfaceWrapper> {
public:
    explicit SurfaceManager(unsigned count);
    ~SurfaceManager();

    // Takes the front free cell with the file loaded into it; null when no
    // cell is free or the file fails, and the cell then stays at the front.
    SurfaceWrapper* CreateSurface(const std::string& fileName);
    // Takes the front free cell, holding no picture; null when none is free.
    SurfaceWrapper* GetFreeWrapper();
    // Replaces the picture of a taken cell. Null when the cell is null or the
    // file fails; the cell when loaded, and also when the conversion failed,
    // in which case it holds no picture.
    SurfaceWrapper* LoadSurface(SurfaceWrapper* cell, const std::string& fileName);
    void ClearSurface(SurfaceWrapper* cell);
    void ClearAllSurfaces();
    // Gives a taken cell back, behind every free one. A cell given back twice
    // is queued twice: holders give back what they hold, once.
    void FreeSurface(SurfaceWrapper* cell);
    void FreeAllSurfaces();
};
