/*
 * Checks that GfxModuleWrapper builds its image pool, background layers, sprites and fonts in a
 * fixed order, sized from its layer, sprite and font counts, and tears them down in a different
 * fixed order. Each manager's life is read from its log lines. The image pool's size does not
 * follow the arguments: it holds SurfacePoolSize cells even when only six sprites are asked for.
 */
#include "ToolKit/GfxModuleWrapper.h"

#include "support/LogCapture.h"
#include "support/SdlSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class GfxModuleWrapperTest : public ::testing::Test {
protected:
    SdlSession session;
    LogCapture log;
};

TEST_F(GfxModuleWrapperTest, MakesTheImagePoolFirstAndTheFontsLast)
{
    // Arguments are layers, sprites, fonts and the screen: 5 layers, 128 sprites and 4 fonts, as
    // the log lines echo.
    GfxModuleWrapper gfx(5, 128, 4, session.screen);

    EXPECT_EQ(log.Lines(), (Lines {
        "<< Creating a GfxModuleWrapper >>",
        "<< Creating the SDL_Surface Manager with 128 Surfaces >>", "<< Created the SDL_Surface Manager >>",
        "<< Creating the BGManager with 5 layers >>", "<< Created the BGManager >>",
        "<< Creating a Sprite Manager of 128 Sprites and 5 Layers >>", "Sprites Created",
        "Layered Sprite lists Created", "<< Created a Sprite Manager >>",
        "<< Creating a Font Manager of 4 Fonts >>", "Creating the Text Surface", "<< Created a Font Manager >>",
        "<< Created a GfxModuleWrapper >>" }));
}

// Destruction goes backgrounds, image pool, sprites, fonts, which is not the reverse of
// construction.
TEST_F(GfxModuleWrapperTest, DestroysTheLayersThenTheImagePoolThenTheSpritesThenTheFonts)
{
    auto gfx = std::make_unique<GfxModuleWrapper>(5, 128, 4, session.screen);
    log.Clear();

    gfx.reset();

    EXPECT_EQ(log.Lines(), (Lines {
        "<< Destroying a GfxModuleWrapper >>",
        "<< Destroying the BGManager >>", "<< Destroyed the BGManager >>",
        "<< Destroying SDL_Surface Manager >>", "Freeing all SDL_Surfaces", "Freeed all SDL_Surfaces",
        "<< Destroyed SDL_Surface Manager >>",
        "<< Destroying a Sprite Manager >>", "Freeed memory from all Sprites", "Freeed memory from Surface Layers",
        "<< Destroyed a Sprite Manager >>",
        "<< Destroying a Font Manager >>", "<< Destroyed a Font Manager >>",
        "<< Destroyed a GfxModuleWrapper >>" }));
}

// Three layers give three background layers and three sprite layer lists; six sprites and two
// fonts give six and two free cells.
TEST_F(GfxModuleWrapperTest, HoldsTheManagersSizedByItsArguments)
{
    GfxModuleWrapper gfx(3, 6, 2, session.screen);

    EXPECT_EQ(gfx.numLayers, 3u);
    EXPECT_EQ(gfx.surfaceManager->FreeCount(), SurfacePoolSize);
    EXPECT_EQ(gfx.bgManager->layers.size(), 3u);
    EXPECT_EQ(gfx.spriteManager->layerLists.size(), 3u);
    EXPECT_EQ(gfx.spriteManager->FreeCount(), 6u);
    EXPECT_EQ(gfx.fontManager->FreeCount(), 2u);
}

// Every background layer and every free sprite starts out pointing at the shared BlankSurface.
TEST_F(GfxModuleWrapperTest, EveryLayerAndSpriteShowsTheBlankSurfaceAtFirst)
{
    GfxModuleWrapper gfx(5, 128, 4, session.screen);
    ASSERT_NE(BlankSurface, nullptr);

    for (const BGLayer* layer : gfx.bgManager->layers)
        EXPECT_EQ(layer->surface, BlankSurface);
    // Draws sprites until GetFreeSprite returns null, so each free sprite is checked once.
    for (Sprite* sprite = gfx.spriteManager->GetFreeSprite(); sprite; sprite = gfx.spriteManager->GetFreeSprite())
        EXPECT_EQ(sprite->surface, BlankSurface);
}

}
