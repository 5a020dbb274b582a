/*
 * Checks the sprite manager's pool, its per-layer lists, clearing and freeing sprites, and scaling
 * a sprite's picture. The fixture builds 4 surface cells and a manager of 5 layers and 4 sprites,
 * so TakeAll empties the pool. RebuildLayerLists must rebuild the lists from scratch in pool order
 * and step each sprite's animation once, including sprites on no valid layer. Clearing and freeing
 * must reset every field except paused and the frame position, and must point the sprite at
 * BlankSurface. Scaling goes through a display-format conversion, which InjectedFailure can make
 * fail.
 */
#include "ToolKit/SpriteManager.h"
#include "ToolKit/SurfaceManager.h"

#include "support/InjectedFailure.h"
#include "support/LogCapture.h"
#include "support/RowName.h"
#include "support/SdlSession.h"
#include "support/TestPictures.h"
#include "support/ValueNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using SpriteList = std::list<Sprite*>;

class SpriteManagerTest : public ::testing::Test {
protected:
    // Takes all four sprites, in the order the pool hands them out.
    std::vector<Sprite*> TakeAll()
    {
        std::vector<Sprite*> taken;
        for (int i = 0; i < 4; ++i)
            taken.push_back(sprites.GetFreeSprite());
        return taken;
    }

    // A sprite with every field away from its cleared value.
    Sprite* BusySprite()
    {
        Sprite* sprite = sprites.GetFreeSprite();
        sprite->x = 3;
        sprite->y = 4;
        sprite->layer = 2;
        sprite->frame = 1;
        sprite->numFrames = 5;
        sprite->frameDelay = 6;
        sprite->delayCounter = 7;
        sprite->loop = true;
        sprite->paused = true;
        sprite->finished = true;
        sprite->frameRect = { 8, 9, 10, 11 };
        // Takes a real surface cell, so clearing can be seen to swap it for BlankSurface.
        sprite->surface = images.GetFreeWrapper();
        return sprite;
    }

    // paused and the frameRect position are passed in because clearing leaves them as they were.
    // Every other field must be zero and the surface must be BlankSurface.
    static void ExpectCleared(const Sprite* sprite, bool paused, Sint16 frameX, Sint16 frameY)
    {
        EXPECT_EQ(sprite->x, 0);
        EXPECT_EQ(sprite->y, 0);
        EXPECT_EQ(sprite->layer, 0);
        EXPECT_EQ(sprite->frame, 0u);
        EXPECT_EQ(sprite->numFrames, 0u);
        EXPECT_EQ(sprite->frameDelay, 0u);
        EXPECT_EQ(sprite->delayCounter, 0u);
        EXPECT_FALSE(sprite->loop);
        EXPECT_EQ(sprite->paused, paused);
        EXPECT_FALSE(sprite->finished);
        EXPECT_EQ(sprite->frameRect.x, frameX);
        EXPECT_EQ(sprite->frameRect.y, frameY);
        EXPECT_EQ(sprite->frameRect.w, 0);
        EXPECT_EQ(sprite->frameRect.h, 0);
        EXPECT_EQ(sprite->surface, BlankSurface);
    }

    SdlSession session;
    TestPictureFolder pictures;
    SurfaceManager images { 4 };
    // 5 layers and 4 sprites. The surface manager is built first because new sprites are expected
    // to show BlankSurface.
    SpriteManager sprites { 5, 4 };
    LogCapture log;
};

TEST_F(SpriteManagerTest, NewSpritesAreClearedAndShowTheBlankSurface)
{
    for (const Sprite* sprite : TakeAll())
        ExpectCleared(sprite, false, 0, 0);
    // One list per layer.
    EXPECT_EQ(sprites.layerLists.size(), 5u);
}

TEST_F(SpriteManagerTest, LayerListsHoldEverySpriteInPoolOrderWhateverTheTakingOrder)
{
    std::vector<Sprite*> pool = TakeAll();
    // Freed sprites come back in the order they were freed, so pool[1] is taken again first. The
    // lists must still follow pool order, with pool[0] before pool[1].
    sprites.FreeSprite(pool[1]);
    sprites.FreeSprite(pool[0]);
    Sprite* second = sprites.GetFreeSprite();
    Sprite* first = sprites.GetFreeSprite();
    ASSERT_EQ(second, pool[1]);
    ASSERT_EQ(first, pool[0]);
    first->layer = 2;
    second->layer = 2;
    pool[3]->layer = 4;

    sprites.RebuildLayerLists();

    // pool[2] keeps layer 0, and layers 1 and 3 hold nothing.
    EXPECT_EQ(sprites.layerLists[0], (SpriteList { pool[2] }));
    EXPECT_EQ(sprites.layerLists[1], SpriteList {});
    EXPECT_EQ(sprites.layerLists[2], (SpriteList { pool[0], pool[1] }));
    EXPECT_EQ(sprites.layerLists[3], SpriteList {});
    EXPECT_EQ(sprites.layerLists[4], (SpriteList { pool[3] }));
}

TEST_F(SpriteManagerTest, FreeSpritesAreListedOnLayerZero)
{
    std::vector<Sprite*> pool = TakeAll();
    // Freeing leaves every sprite on layer 0, so all four go on list 0 even though none is taken.
    sprites.FreeAllSprites();

    sprites.RebuildLayerLists();

    EXPECT_EQ(sprites.layerLists[0], SpriteList(pool.begin(), pool.end()));
}

TEST_F(SpriteManagerTest, EachRebuildStartsTheListsAfreshAndStepsEverySpriteOnce)
{
    Sprite* sprite = sprites.GetFreeSprite();
    sprite->numFrames = 8;
    sprite->frameDelay = 1;
    sprite->delayCounter = 1;
    sprite->layer = 3;

    // Each rebuild steps the sprite once with delay 1, so three rebuilds give frame 3. List 3
    // holds the sprite only once because each rebuild starts empty lists. List 0 holds the three
    // untaken sprites.
    sprites.RebuildLayerLists();
    sprites.RebuildLayerLists();
    sprites.RebuildLayerLists();

    EXPECT_EQ(sprite->frame, 3u);
    EXPECT_EQ(sprites.layerLists[3], (SpriteList { sprite }));
    EXPECT_EQ(sprites.layerLists[0].size(), 3u);
}

class LayerOutOfRange : public SpriteManagerTest, public ::testing::WithParamInterface<Sint32> {
};

TEST_P(LayerOutOfRange, SpriteIsInNoListButStillSteps)
{
    Sprite* sprite = sprites.GetFreeSprite();
    // Layers -1, 5 (one past the last index) and 1000 lie outside the five lists.
    sprite->layer = GetParam();
    sprite->numFrames = 2;
    sprite->frameDelay = 1;
    sprite->delayCounter = 1;

    sprites.RebuildLayerLists();

    for (const SpriteList& list : sprites.layerLists)
        EXPECT_EQ(std::count(list.begin(), list.end(), sprite), 0);
    // One rebuild still steps the sprite from frame 0 to 1.
    EXPECT_EQ(sprite->frame, 1u);
}

INSTANTIATE_TEST_SUITE_P(Layers, LayerOutOfRange, ::testing::Values(-1, 5, 1000),
    [](const ::testing::TestParamInfo<Sint32>& info) { return "Layer" + IntegerName(info.param); });

TEST_F(SpriteManagerTest, ClearingKeepsPausedAndTheFramePosition)
{
    Sprite* sprite = BusySprite();
    log.Clear();

    sprites.ClearSprite(sprite);

    // paused stays true and the position stays 8, 9, as BusySprite set them.
    ExpectCleared(sprite, true, 8, 9);
    EXPECT_EQ(log.Lines(), (Lines { "Clearing a Sprite", "Cleared a Sprite" }));
}

TEST_F(SpriteManagerTest, FreeingClearsTheSpriteOnTheWay)
{
    Sprite* sprite = BusySprite();
    log.Clear();

    sprites.FreeSprite(sprite);

    ExpectCleared(sprite, true, 8, 9);
    // FreeSprite wraps the clearing lines in its own pair of lines.
    EXPECT_EQ(log.Lines(), (Lines { "Freeing a Sprite", "Clearing a Sprite", "Cleared a Sprite", "Freeed a Sprite" }));
}

TEST_F(SpriteManagerTest, ClearingAllResetsEverySpriteWithTwoLines)
{
    Sprite* sprite = BusySprite();
    log.Clear();

    sprites.ClearAllSprites();

    ExpectCleared(sprite, true, 8, 9);
    // Clearing the whole pool writes two lines in all, not a pair for each sprite.
    EXPECT_EQ(log.Lines(), (Lines { "Clearing all Sprites", "Cleared all Sprites" }));
}

TEST_F(SpriteManagerTest, FreeingAllResetsEverySpriteWithTwoLines)
{
    Sprite* sprite = BusySprite();
    log.Clear();

    sprites.FreeAllSprites();

    ExpectCleared(sprite, true, 8, 9);
    EXPECT_EQ(log.Lines(), (Lines { "Freeing all the Sprites", "Freeed all the Sprites" }));
}

// A one-frame strip size, a scale factor, and the frame size expected after scaling.
struct SpriteScaleCase {
    const char* name;
    Uint16 frameWidth;
    Uint16 frameHeight;
    float factor;
    Uint16 scaledFrameWidth;
    Uint16 scaledFrameHeight;
};

void PrintTo(const SpriteScaleCase& row, std::ostream* out) { *out << row.name; }

class SpriteScaling : public SpriteManagerTest, public ::testing::WithParamInterface<SpriteScaleCase> {
};

// The strip holds one frame, so the picture scales as the frame does.
TEST_P(SpriteScaling, ScalesTheFrameAndThePicture)
{
    const SpriteScaleCase& c = GetParam();
    Sprite* sprite = sprites.GetFreeSprite();
    // A solid green picture exactly one frame in size.
    sprite->surface = images.CreateSurface(pictures.Png("strip.png", c.frameWidth, c.frameHeight, PngChannels::Rgb,
                                                        [](int, int) { return PixelColour { 0, 128, 0 }; }));
    ASSERT_NE(sprite->surface, nullptr);
    sprite->frameRect.w = c.frameWidth;
    sprite->frameRect.h = c.frameHeight;

    sprite->Scale(c.factor);

    EXPECT_EQ(sprite->frameRect.w, c.scaledFrameWidth);
    EXPECT_EQ(sprite->frameRect.h, c.scaledFrameHeight);
    ASSERT_NE(sprite->surface->surface, nullptr);
    EXPECT_EQ(sprite->surface->surface->w, c.scaledFrameWidth);
    EXPECT_EQ(sprite->surface->surface->h, c.scaledFrameHeight);
    // The scaled picture is converted to the screen's bit depth.
    EXPECT_EQ(sprite->surface->surface->format->BitsPerPixel, session.screen->format->BitsPerPixel);
}

INSTANTIATE_TEST_SUITE_P(Factors, SpriteScaling,
    ::testing::Values(SpriteScaleCase { "DoubledFrom32x16", 32, 16, 2.0f, 64, 32 }, SpriteScaleCase { "HalvedFrom33x15", 33, 15, 0.5f, 16, 7 }),
    RowName());

TEST_F(SpriteManagerTest, ScalingWithoutAPictureDoesNothing)
{
    // One sprite has a cell with no picture and the other a null surface handle; scaling must
    // leave both frames as they are.
    Sprite* emptyCell = sprites.GetFreeSprite();
    emptyCell->surface = images.GetFreeWrapper();
    Sprite* nullHandle = sprites.GetFreeSprite();
    nullHandle->surface = nullptr;

    for (Sprite* sprite : { emptyCell, nullHandle }) {
        sprite->frameRect.w = 32;
        sprite->frameRect.h = 16;
        sprite->Scale(2.0f);
        EXPECT_EQ(sprite->frameRect.w, 32);
        EXPECT_EQ(sprite->frameRect.h, 16);
    }
    // The empty cell still holds no picture after scaling.
    EXPECT_EQ(emptyCell->surface->surface, nullptr);
}

TEST_F(SpriteManagerTest, FailedConversionWhileScalingLeavesTheCellEmpty)
{
    Sprite* sprite = sprites.GetFreeSprite();
    sprite->surface = images.CreateSurface(pictures.Png("strip.png", 8, 8, PngChannels::Rgb,
                                                        [](int, int) { return PixelColour { 0, 128, 0 }; }));
    {
        // The conversion fails only inside this scope. After the failed scale the sprite's cell
        // holds no picture.
        InjectedFailure failure(InjectedFailure::Call::DisplayFormat);
        sprite->Scale(2.0f);
    }

    EXPECT_EQ(sprite->surface->surface, nullptr);
}

TEST(SpriteManagerLifetime, LogsItsMakingAndEnd)
{
    LogCapture log;
    // Built and destroyed at once, so both the creation and the destruction lines are captured.
    // The arguments are 5 layers and 128 sprites.
    std::make_unique<SpriteManager>(5, 128).reset();

    EXPECT_EQ(log.Lines(), (Lines { "<< Creating a Sprite Manager of 128 Sprites and 5 Layers >>", "Sprites Created",
                               "Layered Sprite lists Created", "<< Created a Sprite Manager >>", "<< Destroying a Sprite Manager >>",
                               "Freeed memory from all Sprites", "Freeed memory from Surface Layers", "<< Destroyed a Sprite Manager >>" }));
}

}
