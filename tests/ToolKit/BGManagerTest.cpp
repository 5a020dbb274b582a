/*
 * Tests BGManager, which owns a fixed number of background layers, each with a position, a flag
 * and a pointer to a SurfaceWrapper handed out by a SurfaceManager. Layers are fetched by number,
 * and a number out of range gives null and a log line. Clearing puts a layer back at the origin
 * with flag 1 and the blank surface. BGLayer::ScaleTo and Scale replace the pixels inside the
 * layer's wrapper, so every holder of that wrapper sees the new size, and a failing zoom step
 * leaves the wrapper empty.
 */
#include "ToolKit/BGManager.h"
#include "ToolKit/Sprite.h"
#include "ToolKit/SurfaceManager.h"

#include "support/InjectedFailure.h"
#include "support/LogCapture.h"
#include "support/SdlSession.h"
#include "support/SurfacePixels.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The state of a new or cleared layer: at the origin, flag 1, showing the blank surface.
void ExpectBlankAtOrigin(const BGLayer* layer)
{
    EXPECT_EQ(layer->x, 0);
    EXPECT_EQ(layer->y, 0);
    EXPECT_EQ(layer->flag, 1);
    EXPECT_EQ(layer->surface, BlankSurface);
}

class BGManagerTest : public ::testing::Test {
protected:
    // A picture whose left quarter is key colour and the rest red.
    SurfaceWrapper* KeyedPicture(int width, int height)
    {
        std::string file = pictures.Png("picture.png", width, height, PngChannels::Rgb, [=](int x, int) {
            return x < width / 4 ? PixelColour { 255, 0, 255 } : PixelColour { 255, 0, 0 };
        });
        return images.CreateSurface(file);
    }

    // Gives every field a value other than its default, so a clear can be seen to reset each one.
    BGLayer* MovedLayer(unsigned number)
    {
        BGLayer* layer = layers.GetLayer(number);
        layer->x = 12;
        layer->y = -7;
        layer->flag = 0;
        layer->surface = images.GetFreeWrapper();
        return layer;
    }

    SdlSession session;
    TestPictureFolder pictures;
    // A pool of 8 surface wrappers and a manager of 5 layers.
    SurfaceManager images { 8 };
    BGManager layers { 5 };
    LogCapture log;
};

TEST_F(BGManagerTest, NewLayersStandAtTheOriginShowingTheBlankSurface)
{
    ASSERT_EQ(layers.layers.size(), 5u);
    for (const BGLayer* layer : layers.layers)
        ExpectBlankAtOrigin(layer);
}

TEST_F(BGManagerTest, GetsEveryLayerByNumberSilently)
{
    for (unsigned number = 0; number < 5; ++number)
        EXPECT_EQ(layers.GetLayer(number), layers.layers[number]);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BGManagerTest, LayerNumbersFromTheCountUpDoNotExist)
{
    EXPECT_EQ(layers.GetLayer(5), nullptr);
    EXPECT_EQ(layers.GetLayer(static_cast<unsigned>(-1)), nullptr);

    // The -1 wraps to 4294967295 as an unsigned number, and each bad number logs its own line.
    EXPECT_EQ(log.Lines(), (Lines { "Getting BGLayer number 5 does not exist", "Getting BGLayer number 4294967295 does not exist" }));
}

TEST_F(BGManagerTest, ClearedLayerShowsTheBlankSurfaceAtTheOrigin)
{
    BGLayer* layer = MovedLayer(3);
    log.Clear();

    layers.ClearLayer(layer);

    ExpectBlankAtOrigin(layer);
    EXPECT_EQ(log.Lines(), (Lines { "Cleared a BG Object" }));
}

TEST_F(BGManagerTest, ClearingANullLayerDoesNothing)
{
    layers.ClearLayer(nullptr);

    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BGManagerTest, ClearingAllLayersClearsEachOnce)
{
    MovedLayer(0);
    MovedLayer(4);
    log.Clear();

    layers.ClearAllLayers();

    for (const BGLayer* layer : layers.layers)
        ExpectBlankAtOrigin(layer);
    // Five log lines, one for each layer, including the three that were never moved.
    EXPECT_EQ(log.Lines(), Lines(5, "Cleared a BG Object"));
}

struct ScaleCase {
    int width;
    int height;
    int scaledWidth;
    int scaledHeight;
};

void PrintTo(const ScaleCase& row, std::ostream* out)
{
    *out << row.width << "x" << row.height << " to " << row.scaledWidth << "x" << row.scaledHeight;
}

class ScalingToTheScreen : public BGManagerTest, public ::testing::WithParamInterface<ScaleCase> {
};

// Single-precision factors can leave a side one pixel short.
TEST_P(ScalingToTheScreen, GivesTheSizeOfTheCutFactors)
{
    const ScaleCase& c = GetParam();
    BGLayer* layer = layers.GetLayer(0);
    layer->surface = KeyedPicture(c.width, c.height);
    ASSERT_NE(layer->surface, nullptr);

    layer->ScaleTo(320, 240);

    ASSERT_NE(layer->surface->surface, nullptr);
    EXPECT_EQ(layer->surface->surface->w, c.scaledWidth);
    EXPECT_EQ(layer->surface->surface->h, c.scaledHeight);
    // The scaled surface is converted to the screen's pixel format.
    EXPECT_EQ(layer->surface->surface->format->BitsPerPixel, session.screen->format->BitsPerPixel);
}

// 640×480 halves and 160×120 doubles exactly. For 500×500 the factors 0.64 and 0.48 are not exact
// in float, so the products fall just under 320 and 240 and are cut to 319 and 239.
INSTANTIATE_TEST_SUITE_P(Sizes, ScalingToTheScreen,
    ::testing::Values(ScaleCase { 640, 480, 320, 240 }, ScaleCase { 500, 500, 319, 239 }, ScaleCase { 160, 120, 320, 240 }),
    [](const auto& info) { return "From" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

TEST_F(BGManagerTest, ScaledPictureKeepsTheKeyColourTransparent)
{
    BGLayer* layer = layers.GetLayer(0);
    layer->surface = KeyedPicture(640, 480);
    layer->ScaleTo(320, 240);
    Uint32 blue = SDL_MapRGB(session.screen->format, 0, 0, 255);
    SDL_FillRect(session.screen, nullptr, blue);

    DrawSurfaceWrapper(layer->surface, session.screen, 0, 0, nullptr);

    // The key colour fills x < 160 of the 640-wide picture, which is x < 80 after halving. Only
    // columns 80 to 319 cover the blue fill.
    EXPECT_EQ(ColumnsOtherThan(session.screen, blue), (ColumnSpan { 80, 319 }));
    EXPECT_EQ(PixelAt(session.screen, 100, 100), SDL_MapRGB(session.screen->format, 255, 0, 0));
}

TEST_F(BGManagerTest, ScalingByAFactorZoomsBothSides)
{
    BGLayer* layer = layers.GetLayer(1);
    layer->surface = KeyedPicture(33, 15);

    // Both sides are doubled: 33 to 66 and 15 to 30.
    layer->Scale(2.0f);

    EXPECT_EQ(layer->surface->surface->w, 66);
    EXPECT_EQ(layer->surface->surface->h, 30);
}

TEST_F(BGManagerTest, EveryHolderOfTheCellSeesTheScaledPicture)
{
    BGLayer* layer = layers.GetLayer(0);
    layer->surface = KeyedPicture(640, 480);
    Sprite sprite;
    // The sprite holds the same wrapper pointer, not a copy of the picture.
    sprite.surface = layer->surface;

    layer->ScaleTo(320, 240);

    EXPECT_EQ(sprite.surface->surface->w, 320);
}

TEST_F(BGManagerTest, ScalingLeavesThePositionAndLogsNothing)
{
    BGLayer* layer = layers.GetLayer(2);
    layer->surface = KeyedPicture(64, 48);
    layer->x = 5;
    layer->y = 6;
    log.Clear();

    layer->ScaleTo(32, 24);

    EXPECT_EQ(layer->x, 5);
    EXPECT_EQ(layer->y, 6);
    EXPECT_TRUE(log.Lines().empty());
}

// A wrapper without pixels and a null wrapper pointer are both left as they are by ScaleTo and by
// Scale.
TEST_F(BGManagerTest, ScalingWithoutAPictureDoesNothing)
{
    BGLayer* emptyCell = layers.GetLayer(0);
    emptyCell->surface = images.GetFreeWrapper();
    BGLayer* nullHandle = layers.GetLayer(1);
    nullHandle->surface = nullptr;

    for (BGLayer* layer : { emptyCell, nullHandle }) {
        layer->ScaleTo(320, 240);
        layer->Scale(2.0f);
    }

    EXPECT_EQ(emptyCell->surface->surface, nullptr);
    EXPECT_EQ(nullHandle->surface, nullptr);
}

class FailingZoomStep : public BGManagerTest, public ::testing::WithParamInterface<InjectedFailure::Call> {
};

TEST_P(FailingZoomStep, LeavesTheCellEmptyRatherThanDangling)
{
    BGLayer* layer = layers.GetLayer(0);
    layer->surface = KeyedPicture(64, 48);
    {
        // The failure is scoped to the block, so only the steps inside this one ScaleTo call fail.
        InjectedFailure failure(GetParam());
        layer->ScaleTo(32, 24);
    }

    EXPECT_EQ(layer->surface->surface, nullptr);
    // The emptied cell is then drawn, showing it can still be handed to the drawing code.
    DrawSurfaceWrapper(layer->surface, session.screen, 0, 0, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Steps, FailingZoomStep,
    ::testing::Values(InjectedFailure::Call::Zoom, InjectedFailure::Call::DisplayFormat),
    ::testing::PrintToStringParamName());

TEST(BGManagerLifetime, LogsItsMakingAndEnd)
{
    LogCapture log;
    // Resetting at once destroys the manager, so the construction and destruction lines all
    // appear, in order.
    std::make_unique<BGManager>(3).reset();

    EXPECT_EQ(log.Lines(), (Lines { "<< Creating the BGManager with 3 layers >>", "<< Created the BGManager >>",
                               "<< Destroying the BGManager >>", "<< Destroyed the BGManager >>" }));
}

}
