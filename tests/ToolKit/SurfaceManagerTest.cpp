/*
 * Checks the surface manager. This covers its pool of picture cells, loading PNG files into cells
 * converted to the screen format with a magenta colour key and run-length acceleration, releasing
 * cells and their pictures, and the blank surface it owns while alive. It also covers a missing
 * file and a failed conversion. Pictures are written to a test folder, and drawing is checked by
 * reading the session's screen back pixel by pixel. The fixture holds 4 cells, so FreeCount starts
 * at 4 and falls by one for each held cell. Log lines are compared exactly, so tests clear the
 * capture just before the call they check.
 */
#include "ToolKit/SurfaceManager.h"

#include "support/InjectedFailure.h"
#include "support/LogCapture.h"
#include "support/RowName.h"
#include "support/SdlSession.h"
#include "support/SurfacePixels.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

const PixelColour Red = { 255, 0, 0 };
const PixelColour ScreenBlue = { 0, 0, 255 };

// Maps a colour to the screen's own pixel value, so comparisons hold at any screen depth.
Uint32 OnScreen(SDL_Surface* screen, PixelColour colour)
{
    return SDL_MapRGB(screen->format, colour.red, colour.green, colour.blue);
}

class SurfaceManagerTest : public ::testing::Test {
protected:
    // Writes a solid red RGB picture of the given size and returns its path.
    std::string SolidPicture(const std::string& name, int width, int height)
    {
        return pictures.Png(name, width, height, PngChannels::Rgb, [](int, int) { return Red; });
    }

    SdlSession session;
    TestPictureFolder pictures;
    SurfaceManager images { 4 };
    LogCapture log;
};

TEST_F(SurfaceManagerTest, BlankSurfaceDrawsNothingAnywhere)
{
    ASSERT_NE(BlankSurface, nullptr);
    ASSERT_NE(BlankSurface->surface, nullptr);
    // Stripes ensure that any pixel drawn would change the screen.
    FillWithStripes(session.screen);
    const std::vector<Uint32> before = AllPixels(session.screen);

    // Draws at positions from the origin out to the screen's far edges.
    for (Sint16 x : { 0, 1, 160, 319 })
        for (Sint16 y : { 0, 120, 239 })
            DrawSurfaceWrapper(BlankSurface, session.screen, x, y, nullptr);

    EXPECT_EQ(AllPixels(session.screen), before);
}

TEST_F(SurfaceManagerTest, CreatedPictureIsInTheScreenFormatWithTheRunLengthKey)
{
    SurfaceWrapper* cell = images.CreateSurface(SolidPicture("red.png", 3, 5));

    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->surface, nullptr);
    EXPECT_EQ(cell->surface->w, 3);
    EXPECT_EQ(cell->surface->h, 5);
    EXPECT_EQ(cell->surface->format->BitsPerPixel, session.screen->format->BitsPerPixel);
    EXPECT_EQ(cell->surface->format->Amask, 0u);
    // Both the colour-key and run-length flags must be set.
    EXPECT_EQ(cell->surface->flags & (SDL_SRCCOLORKEY | SDL_RLEACCELOK), Uint32 { SDL_SRCCOLORKEY | SDL_RLEACCELOK });
    // The key is magenta.
    EXPECT_EQ(cell->surface->format->colorkey, SDL_MapRGB(cell->surface->format, 255, 0, 255));
}

// A picture format, the colour of the picture's left half, and whether that colour should appear
// once drawn.
struct BackgroundCase {
    const char* name;
    PngChannels channels;
    PixelColour background;
    bool backgroundShows;
};

void PrintTo(const BackgroundCase& row, std::ostream* out) { *out << row.name; }

class PictureBackground : public SurfaceManagerTest, public ::testing::WithParamInterface<BackgroundCase> {
};

// The left half of the picture is background, the right half red.
TEST_P(PictureBackground, ShowsOnlyWhereTheScreenFormatDiffersFromTheKey)
{
    const BackgroundCase& c = GetParam();
    std::string file = pictures.Png("picture.png", 8, 4, c.channels,
                                    [&](int x, int) { return x < 4 ? c.background : Red; });
    SurfaceWrapper* cell = images.CreateSurface(file);
    ASSERT_NE(cell, nullptr);
    SDL_FillRect(session.screen, nullptr, OnScreen(session.screen, ScreenBlue));

    DrawSurfaceWrapper(cell, session.screen, 10, 20, nullptr);

    Uint32 expectedBackground = OnScreen(session.screen, c.backgroundShows ? c.background : ScreenBlue);
    // At x 10 the point (11,21) falls in the background half, (16,21) in the red half, and (9,21)
    // just left of the picture, so it stays blue.
    EXPECT_EQ(PixelAt(session.screen, 11, 21), expectedBackground);
    EXPECT_EQ(PixelAt(session.screen, 16, 21), OnScreen(session.screen, Red));
    EXPECT_EQ(PixelAt(session.screen, 9, 21), OnScreen(session.screen, ScreenBlue));
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, PictureBackground,
    ::testing::Values(
        BackgroundCase { "KeyColour", PngChannels::Rgb, { 255, 0, 255 }, false },
        BackgroundCase { "SameKeyInSixteenBits", PngChannels::Rgb, { 250, 2, 252 }, false },
        BackgroundCase { "OtherColour", PngChannels::Rgb, { 0, 255, 0 }, true },
        BackgroundCase { "TransparentAlpha", PngChannels::Rgba, { 0, 255, 0, 0 }, true },
        BackgroundCase { "TransparentAlphaInKeyColour", PngChannels::Rgba, { 255, 0, 255, 0 }, false }),
    RowName());

TEST_F(SurfaceManagerTest, CreatingLogsTheFileName)
{
    std::string file = SolidPicture("red.png", 2, 2);
    log.Clear();

    images.CreateSurface(file);

    // Creating a picture writes exactly one line, ending in the path.
    EXPECT_EQ(log.Lines(), (Lines { "Creating a new SDL_Surface with Filename: " + file }));
}

TEST_F(SurfaceManagerTest, FreeWrapperIsTheFrontCellHoldingNoPicture)
{
    SurfaceWrapper* loaded = images.CreateSurface(SolidPicture("red.png", 2, 2));
    // The freed cell is expected at the back of the free cells, so the next one handed out is a
    // different, empty cell. One cell is taken, leaving 3 free.
    images.FreeSurface(loaded);
    log.Clear();

    SurfaceWrapper* cell = images.GetFreeWrapper();

    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell, loaded);
    EXPECT_EQ(cell->surface, nullptr);
    EXPECT_EQ(images.FreeCount(), 3u);
    EXPECT_EQ(log.Lines(), (Lines { "Getting a free Surface Wrapper object" }));
}

TEST_F(SurfaceManagerTest, NoFreeWrapperWhenEveryCellIsTaken)
{
    for (int i = 0; i < 4; ++i)
        images.GetFreeWrapper();
    log.Clear();

    // With all 4 cells taken, GetFreeWrapper returns null and writes two lines.
    EXPECT_EQ(images.GetFreeWrapper(), nullptr);
    EXPECT_EQ(log.Lines(), (Lines { "Getting a free Surface Wrapper object", "No Surface Wrappers are Free" }));
}

TEST_F(SurfaceManagerTest, LoadingReplacesThePictureOfAHeldCell)
{
    SurfaceWrapper* cell = images.CreateSurface(SolidPicture("small.png", 2, 2));
    std::string larger = SolidPicture("larger.png", 6, 3);
    log.Clear();

    EXPECT_EQ(images.LoadSurface(cell, larger), cell);

    ASSERT_NE(cell->surface, nullptr);
    EXPECT_EQ(cell->surface->w, 6);
    // Loading into a held cell takes no further cell.
    EXPECT_EQ(images.FreeCount(), 3u);
    EXPECT_EQ(log.Lines(), (Lines { "Loading a new Surface to a Wrapper of Filename: " + larger, "Freeing the Surface" }));
}

TEST_F(SurfaceManagerTest, LoadingAMissingFileLeavesTheHeldCellEmpty)
{
    SurfaceWrapper* cell = images.CreateSurface(SolidPicture("small.png", 2, 2));
    std::string missing = pictures.Path("missing.png");
    log.Clear();

    // The old picture is freed before the load fails. The cell stays held but empty, and the call
    // returns null.
    EXPECT_EQ(images.LoadSurface(cell, missing), nullptr);

    EXPECT_EQ(cell->surface, nullptr);
    EXPECT_EQ(images.FreeCount(), 3u);
    // SDL_GetError is read after the failed call, so it still holds that call's message.
    EXPECT_EQ(log.Lines(), (Lines { "Loading a new Surface to a Wrapper of Filename: " + missing, "Freeing the Surface",
                               std::string("File failed to load. Error: ") + SDL_GetError() }));
}

TEST_F(SurfaceManagerTest, LoadingIntoANullHandleOnlyLogs)
{
    std::string file = SolidPicture("red.png", 2, 2);
    log.Clear();

    // A null handle returns null and takes no cell.
    EXPECT_EQ(images.LoadSurface(nullptr, file), nullptr);

    EXPECT_EQ(log.Lines(), (Lines { "Loading a new Surface to a Wrapper of Filename: " + file, "Wrapper is NULL" }));
    EXPECT_EQ(images.FreeCount(), 4u);
}

// release points to either ClearSurface or FreeSurface; holdsPicture says whether the cell has a
// picture first.
struct ReleaseCase {
    const char* name;
    bool holdsPicture;
    void (SurfaceManager::*release)(SurfaceWrapper*);
    Lines lines;
};

void PrintTo(const ReleaseCase& row, std::ostream* out) { *out << row.name; }

class ReleasingACell : public SurfaceManagerTest, public ::testing::WithParamInterface<ReleaseCase> {
};

TEST_P(ReleasingACell, LogsFreeingThePictureOnlyWhenItHoldsOne)
{
    const ReleaseCase& c = GetParam();
    SurfaceWrapper* cell = c.holdsPicture ? images.CreateSurface(SolidPicture("red.png", 2, 2)) : images.GetFreeWrapper();
    log.Clear();

    (images.*c.release)(cell);

    EXPECT_EQ(cell->surface, nullptr);
    EXPECT_EQ(log.Lines(), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Releases, ReleasingACell,
    ::testing::Values(
        ReleaseCase { "ClearHolding", true, &SurfaceManager::ClearSurface,
            { "Clearing the Surface of a Wrapper", "Freeing the Surface", "Cleared Surface of a Wrapper" } },
        ReleaseCase { "ClearEmpty", false, &SurfaceManager::ClearSurface,
            { "Clearing the Surface of a Wrapper", "Cleared Surface of a Wrapper" } },
        ReleaseCase { "FreeHolding", true, &SurfaceManager::FreeSurface,
            { "Freeing a Surface Wrapper", "Freeing the Surface", "Freed the Surface" } },
        ReleaseCase { "FreeEmpty", false, &SurfaceManager::FreeSurface, { "Freeing a Surface Wrapper", "Freed the Surface" } }),
    RowName());

TEST_F(SurfaceManagerTest, ReleasingEveryCellLogsItsSteps)
{
    images.CreateSurface(SolidPicture("red.png", 2, 2));
    log.Clear();
    images.ClearAllSurfaces();
    // FreeAllSurfaces logs clearing the queue and then repeats the clear-all pair inside its own
    // lines.
    images.FreeAllSurfaces();

    EXPECT_EQ(log.Lines(), (Lines { "Clearing all the Surfaces of the Wrappers", "Cleared all the Surfaces of the Wrappers",
                               "Freeing all Surface Wrappers", "Clearing the queue", "Clearing all the Surfaces of the Wrappers",
                               "Cleared all the Surfaces of the Wrappers", "Freeed all Surface Wrappers" }));
}

TEST(SurfaceManagerLifetime, LogsItsMakingAndEndAndOwnsTheBlankSurfaceMeanwhile)
{
    SdlSession session;
    LogCapture log;
    // BlankSurface exists while the manager lives and is null once it is destroyed.
    auto images = std::make_unique<SurfaceManager>(7);
    EXPECT_NE(BlankSurface, nullptr);

    images.reset();

    EXPECT_EQ(BlankSurface, nullptr);
    EXPECT_EQ(log.Lines(), (Lines { "<< Creating the SDL_Surface Manager with 7 Surfaces >>", "<< Created the SDL_Surface Manager >>",
                               "<< Destroying SDL_Surface Manager >>", "Freeing all SDL_Surfaces", "Freeed all SDL_Surfaces",
                               "<< Destroyed SDL_Surface Manager >>" }));
}

TEST(SurfaceManagerWithoutVideo, BlankSurfaceHoldsNoPicture)
{
    // Without an SDL session the blank surface is still made, but it holds no picture.
    SurfaceManager images(1);

    ASSERT_NE(BlankSurface, nullptr);
    EXPECT_EQ(BlankSurface->surface, nullptr);
}

class FailingConversion : public SurfaceManagerTest {
protected:
    // A solid 2x2 red picture for the conversion tests.
    std::string file = SolidPicture("red.png", 2, 2);
};

TEST(BlankSurfaceConversionFailure, LeavesTheBlankSurfaceEmptySoItDrawsNothing)
{
    SdlSession session;
    std::unique_ptr<SurfaceManager> images;
    {
        InjectedFailure failure(InjectedFailure::Call::DisplayFormat);
        // The conversion fails only while the manager is being built.
        images = std::make_unique<SurfaceManager>(1);
    }
    FillWithStripes(session.screen);
    const std::vector<Uint32> before = AllPixels(session.screen);

    DrawSurfaceWrapper(BlankSurface, session.screen, 1, 1, nullptr);

    ASSERT_NE(BlankSurface, nullptr);
    EXPECT_EQ(BlankSurface->surface, nullptr);
    // The empty blank surface leaves the screen unchanged when drawn.
    EXPECT_EQ(AllPixels(session.screen), before);
}

TEST_F(FailingConversion, KeepsTheCellFreeAtTheFront)
{
    // Taking the front cell and then freeing everything puts that cell back at the front.
    SurfaceWrapper* front = images.GetFreeWrapper();
    images.FreeAllSurfaces();
    log.Clear();
    {
        InjectedFailure failure(InjectedFailure::Call::DisplayFormat);
        EXPECT_EQ(images.CreateSurface(file), nullptr);
    }

    EXPECT_EQ(log.Lines(), (Lines { "Creating a new SDL_Surface with Filename: " + file, "Error occured on SDL_Surface conversion to HW" }));
    // The failed create returns null, logs the conversion error and takes no cell.
    EXPECT_EQ(images.FreeCount(), 4u);
    EXPECT_EQ(front->surface, nullptr);
    // The next successful create gets the same front cell.
    EXPECT_EQ(images.CreateSurface(file), front);
}

TEST_F(FailingConversion, LeavesTheHeldCellEmpty)
{
    SurfaceWrapper* cell = images.CreateSurface(file);
    log.Clear();
    {
        InjectedFailure failure(InjectedFailure::Call::DisplayFormat);
        // Unlike a missing file, a failed conversion returns the cell, though the cell is left
        // without a picture.
        EXPECT_EQ(images.LoadSurface(cell, file), cell);
    }

    EXPECT_EQ(cell->surface, nullptr);
    EXPECT_EQ(log.Lines(), (Lines { "Loading a new Surface to a Wrapper of Filename: " + file, "Freeing the Surface",
                               "Error occured on SDL_Surface conversion to HW" }));
}

}
