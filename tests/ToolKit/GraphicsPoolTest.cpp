// The image, sprite and font pools share one shape: cells handed out in pool
// order from a first-in-first-out free queue, given-back cells queued behind
// the free ones, clearing that keeps a cell taken, and null handles that only
// write log lines. Each pool is driven here through a small adapter.
#include "ToolKit/FontManager.h"
#include "ToolKit/SpriteManager.h"
#include "ToolKit/SurfaceManager.h"

#include "support/LogCapture.h"
#include "support/SdlSession.h"
#include "support/TestFont.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A named namespace rather than the anonymous one, so that each typed test
// is named after its pool ("<Pools::SurfacePool>") in the test list.
namespace Pools {

using Lines = std::vector<std::string>;

// Reuses the manager's constructors and makes its pool, the cells in their fixed order, public so
// tests can compare hand-out order against it.
template <typename Manager>
class Inspectable : public Manager {
public:
    using Manager::Manager;
    using Manager::pool;
};

// Adapter for the image pool: Take loads a small picture written for the test, TakeFailing asks
// for a file that is never written.
class SurfacePool {
public:
    using Cell = SurfaceWrapper;

    explicit SurfacePool(unsigned count)
        : manager(count)
    {
    }

    Cell* Take() { return manager.CreateSurface(picture); }
    Cell* TakeFailing() { return manager.CreateSurface(missing); }
    void GiveBack(Cell* cell) { manager.FreeSurface(cell); }
    void Clear(Cell* cell) { manager.ClearSurface(cell); }
    void GiveAllBack() { manager.FreeAllSurfaces(); }
    void ClearAll() { manager.ClearAllSurfaces(); }
    // An image cell counts as holding something when its surface is not null.
    static bool Holds(const Cell* cell) { return cell->surface != nullptr; }

    Lines ExhaustedLines() const { return { "Creating a new SDL_Surface with Filename: " + picture, "No Surface Wrappers are Free" }; }
    Lines FailedLoadLines() const
    {
        // SDL_GetError is read when this is called, so it must be called after the failed load, as
        // the test does.
        return { "Creating a new SDL_Surface with Filename: " + missing, std::string("File failed to load. Error: ") + SDL_GetError() };
    }
    // A null give-back still writes its closing line, unlike the sprite and font null clears.
    static Lines NullGiveBackLines() { return { "Freeing a Surface Wrapper", "Wrapper is NULL", "Freed the Surface" }; }
    static Lines NullClearLines() { return { "Clearing the Surface of a Wrapper", "Wrapper is NULL", "Cleared Surface of a Wrapper" }; }

    TestPictureFolder pictures;
    // A 2 by 2 picture of one colour; the tests only check whether a cell holds a surface, never
    // its pixels.
    std::string picture = pictures.Png("dot.png", 2, 2, PngChannels::Rgb, [](int, int) { return PixelColour { 9, 9, 9 }; });
    std::string missing = pictures.Path("missing.png");
    // Declared after the picture folder, so the manager is built after the files exist and
    // destroyed before they are removed.
    Inspectable<SurfaceManager> manager;
};

// Adapter for the sprite pool, whose cells are Sprites that always point at some image cell.
class SpritePool {
public:
    using Cell = Sprite;

    // Five layers; only the sprite count changes between adapters.
    explicit SpritePool(unsigned count)
        : manager(5, count)
    {
    }

    // A taken sprite is given a picture cell of its own, so that clearing it
    // shows.
    Cell* Take()
    {
        Sprite* sprite = manager.GetFreeSprite();
        if (sprite)
            sprite->surface = pictureCell;
        return sprite;
    }
    void GiveBack(Cell* sprite) { manager.FreeSprite(sprite); }
    void Clear(Cell* sprite) { manager.ClearSprite(sprite); }
    void GiveAllBack() { manager.FreeAllSprites(); }
    void ClearAll() { manager.ClearAllSprites(); }
    // An empty sprite points at BlankSurface, so any other image cell counts as held.
    static bool Holds(const Cell* sprite) { return sprite->surface != BlankSurface; }

    // Running out writes no closing line.
    static Lines ExhaustedLines() { return { "Getting a Free Sprite", "No more free sprites" }; }
    static Lines NullGiveBackLines() { return { "Freeing a Sprite", "Sprite pointer is NULL", "Freeed a Sprite" }; }
    // A null clear writes no closing line, while a null give-back does.
    static Lines NullClearLines() { return { "Clearing a Sprite", "Sprite pointer is NULL" }; }

    // A one-cell image pool whose single cell every taken sprite points at; it is taken without
    // loading anything, which is enough since Holds only compares against BlankSurface.
    SurfaceManager images { 1 };
    SurfaceWrapper* pictureCell = images.GetFreeWrapper();
    Inspectable<SpriteManager> manager;
};

// Adapter for the font pool, opening the test font at 12 points on each Take.
class FontPool {
public:
    using Cell = FontWrapper;

    // Reads the screen from SDL, so the SDL session must already be up when this adapter is built.
    explicit FontPool(unsigned count)
        : manager(count, SDL_GetVideoSurface())
    {
    }

    Cell* Take() { return manager.CreateFont(TestFontPath, 12); }
    Cell* TakeFailing() { return manager.CreateFont(missing, 12); }
    void GiveBack(Cell* cell) { manager.FreeFont(cell); }
    void Clear(Cell* cell) { manager.ClearFont(cell); }
    void GiveAllBack() { manager.FreeAllFonts(); }
    void ClearAll() { manager.ClearAllFonts(); }
    // A font cell counts as holding something when its font is not null.
    static bool Holds(const Cell* cell) { return cell->font != nullptr; }

    static Lines ExhaustedLines() { return { std::string("Creating a Font from filename: ") + TestFontPath + " of pt size 12", "No free fonts left" }; }
    Lines FailedLoadLines() const { return { "Creating a Font from filename: " + missing + " of pt size 12", "Error loading Font" }; }
    static Lines NullGiveBackLines() { return { "Freeing a Font", "Font Wrapper not valid", "Freeed a Font" }; }
    static Lines NullClearLines() { return { "Clearing a Font", "Font Wrapper not valid" }; }

    std::string missing = "./no-such-font.ttf";
    Inspectable<FontManager> manager;
};

}

namespace {

using Pools::Lines;

// Three cells are enough to run a pool dry and still show queue order among distinct cells.
constexpr unsigned CellCount = 3;

template <typename Pool>
class PoolBehaviour : public ::testing::Test {
protected:
    using Cell = typename Pool::Cell;

    // Takes CellCount cells in turn; any Take that finds no free cell adds a null.
    std::vector<Cell*> TakeAll()
    {
        std::vector<Cell*> cells;
        for (unsigned i = 0; i < CellCount; ++i)
            cells.push_back(pool.Take());
        return cells;
    }

    // A copy of the manager's fixed cell order, used as the expected hand-out order of a fresh or
    // fully freed pool.
    std::vector<Cell*> PoolOrder() const { return pool.manager.pool; }

    // Declared before the pool so SDL video is up when the pool is built, which the font adapter
    // needs.
    SdlSession session;
    Pool pool { CellCount };
    // Declared last, so the lines written while building the pool are not captured.
    LogCapture log;
};

using AllPools = ::testing::Types<Pools::SurfacePool, Pools::SpritePool, Pools::FontPool>;
TYPED_TEST_SUITE(PoolBehaviour, AllPools);

// A fresh pool hands out its cells in pool order; one more Take returns null and logs the pool's
// exhausted lines.
TYPED_TEST(PoolBehaviour, HandsOutCellsInPoolOrderThenNone)
{
    EXPECT_EQ(this->TakeAll(), this->PoolOrder());
    EXPECT_EQ(this->pool.manager.FreeCount(), 0u);

    this->log.Clear();
    EXPECT_EQ(this->pool.Take(), nullptr);
    EXPECT_EQ(this->log.Lines(), this->pool.ExhaustedLines());
}

// The given-back first cell goes behind the two still free, so the next three takes are cells 1, 2
// and then 0.
TYPED_TEST(PoolBehaviour, GivenBackCellQueuesBehindTheFreeOnes)
{
    auto order = this->PoolOrder();
    auto* first = this->pool.Take();
    this->pool.GiveBack(first);

    EXPECT_EQ(this->TakeAll(), (std::vector { order[1], order[2], order[0] }));
}

// Cells given back in the order 2 then 0 come out again as 2 then 0.
TYPED_TEST(PoolBehaviour, CellsGivenBackComeOutInTheOrderGiven)
{
    auto cells = this->TakeAll();
    this->pool.GiveBack(cells[2]);
    this->pool.GiveBack(cells[0]);

    EXPECT_EQ(this->pool.Take(), cells[2]);
    EXPECT_EQ(this->pool.Take(), cells[0]);
}

TYPED_TEST(PoolBehaviour, GivenBackCellIsEmptied)
{
    auto* cell = this->pool.Take();
    ASSERT_TRUE(this->pool.Holds(cell));

    this->pool.GiveBack(cell);

    EXPECT_FALSE(this->pool.Holds(cell));
}

// Clearing empties the cell but keeps it taken: two cells stay free and the next Take hands out a
// different one.
TYPED_TEST(PoolBehaviour, ClearedCellIsEmptiedAndStaysTaken)
{
    auto* cell = this->pool.Take();
    this->pool.Clear(cell);

    EXPECT_FALSE(this->pool.Holds(cell));
    EXPECT_EQ(this->pool.manager.FreeCount(), CellCount - 1);
    EXPECT_NE(this->pool.Take(), cell);
}

// Cell 1 is given back and taken again, so all three are taken before GiveAllBack; afterwards all
// are free and come out in pool order again.
TYPED_TEST(PoolBehaviour, GivingAllBackFreesEveryCellInPoolOrder)
{
    auto cells = this->TakeAll();
    this->pool.GiveBack(cells[1]);
    this->pool.Take();

    this->pool.GiveAllBack();

    EXPECT_EQ(this->pool.manager.FreeCount(), CellCount);
    for (auto* cell : cells)
        EXPECT_FALSE(this->pool.Holds(cell));
    EXPECT_EQ(this->TakeAll(), this->PoolOrder());
}

// With two cells taken, clearing all leaves one free, and the next Take hands out the third cell
// in pool order.
TYPED_TEST(PoolBehaviour, ClearingAllEmptiesEveryCellAndMovesNone)
{
    auto* first = this->pool.Take();
    auto* second = this->pool.Take();

    this->pool.ClearAll();

    EXPECT_FALSE(this->pool.Holds(first));
    EXPECT_FALSE(this->pool.Holds(second));
    EXPECT_EQ(this->pool.manager.FreeCount(), CellCount - 2);
    EXPECT_EQ(this->pool.Take(), this->PoolOrder()[2]);
}

// One cell is taken first, so any change to the free queue from the null give-back would show in
// the count of two.
TYPED_TEST(PoolBehaviour, NullHandleGivenBackOnlyLogs)
{
    this->pool.Take();
    this->log.Clear();

    this->pool.GiveBack(nullptr);

    EXPECT_EQ(this->log.Lines(), this->pool.NullGiveBackLines());
    EXPECT_EQ(this->pool.manager.FreeCount(), CellCount - 1);
}

// A null clear on a full pool must leave all three cells free.
TYPED_TEST(PoolBehaviour, NullHandleClearedOnlyLogs)
{
    this->log.Clear();

    this->pool.Clear(nullptr);

    EXPECT_EQ(this->log.Lines(), this->pool.NullClearLines());
    EXPECT_EQ(this->pool.manager.FreeCount(), CellCount);
}

// The pools that load a file into the cell they hand out.
template <typename Pool>
class LoadingPoolBehaviour : public PoolBehaviour<Pool> {
};

using LoadingPools = ::testing::Types<Pools::SurfacePool, Pools::FontPool>;
TYPED_TEST_SUITE(LoadingPoolBehaviour, LoadingPools);

// A load that fails hands out nothing, logs why and keeps the cell free and at the front, so the
// next successful Take gets it.
TYPED_TEST(LoadingPoolBehaviour, FailedLoadLeavesTheCellFreeAtTheFront)
{
    this->log.Clear();
    EXPECT_EQ(this->pool.TakeFailing(), nullptr);
    EXPECT_EQ(this->log.Lines(), this->pool.FailedLoadLines());
    EXPECT_EQ(this->pool.manager.FreeCount(), CellCount);
    EXPECT_FALSE(this->pool.Holds(this->PoolOrder()[0]));

    EXPECT_EQ(this->pool.Take(), this->PoolOrder()[0]);
}

}
