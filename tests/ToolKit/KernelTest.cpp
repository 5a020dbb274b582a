/*
 * Builds whole Kernels, with screen, input, graphics, timer, frame counter, sound and a frame-rate
 * font, and checks their start-up, failure handling, frame capping and render pass. The kernel
 * loads ./Fonts/adlibn.ttf from the working directory, which GameFilesDirectory supplies by
 * copying a system font into a temporary folder. Render-pass tests run on a fake clock and capture
 * each flipped frame, so the shown frame can be read after the back buffer is cleared. Colours are
 * compared with a tolerance because the screen keeps 16 bits a pixel.
 */
#include "ToolKit/BGManager.h"
#include "ToolKit/FPSCounter.h"
#include "ToolKit/FontManager.h"
#include "ToolKit/GfxModuleWrapper.h"
#include "ToolKit/Kernel.h"
#include "ToolKit/SoundModuleWrapper.h"
#include "ToolKit/SpriteManager.h"
#include "ToolKit/SurfaceManager.h"
#include "support/FakeClock.h"
#include "support/FlipCapture.h"
#include "support/LogCapture.h"
#include "support/ProcessRunner.h"
#include "support/WorkingDirectory.h"

#include <SDL/SDL_ttf.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using Lines = std::vector<std::string>;

// A system font used both as the kernel's frame-rate font and as the reference for what its text
// should cover.
const char* const testFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

Kernel* MakeKernel(unsigned numLayers = 5)
{
    // 320 by 240 at 16 bits and 30 frames a second, as the start-up test confirms; the layer count
    // is the only argument tests change.
    return new Kernel(320, 240, 16, ScreenFlags, numLayers, 128, 30, 16, 4, 4);
}

bool Contains(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Lines in the given order, others allowed between them.
void ExpectInOrder(const Lines& lines, const Lines& expected)
{
    // Each search starts where the last expected line was found, so expected lines must appear in
    // that order.
    auto from = lines.begin();
    for (const std::string& line : expected) {
        from = std::find(from, lines.end(), line);
        // An ASSERT in a void helper returns only from the helper; the calling test keeps running.
        ASSERT_NE(from, lines.end()) << "missing, or out of order: " << line;
    }
}

// A temporary working directory holding the frame-rate font.
class GameFilesDirectory {
public:
    // Makes the Fonts folder with the copied font under a fresh temporary directory; the
    // destructor removes the whole tree.
    GameFilesDirectory()
        : path(MakeTemporaryDirectory())
    {
        std::filesystem::create_directory(path + "/Fonts");
        std::filesystem::copy_file(testFont, path + "/Fonts/adlibn.ttf");
    }
    ~GameFilesDirectory() { std::filesystem::remove_all(path); }

    const std::string path;
};

TEST(Kernel, StartsWithTheBuildsSettingsAndLogsItsSteps)
{
    GameFilesDirectory files;
    WorkingDirectory inFiles(files.path);
    LogCapture log;
    // Made with new so it can be deleted inside the test and its destruction lines captured.
    Kernel* kernel = MakeKernel();
    EXPECT_TRUE(kernel->ok);
    // 30 frames a second gives 1000 / 30 = 33 ms a frame with integer division.
    EXPECT_EQ(kernel->msPerFrame, 33u);
    ASSERT_NE(kernel->screen, nullptr);
    EXPECT_EQ(kernel->screen->w, 320);
    EXPECT_EQ(kernel->screen->format->BitsPerPixel, 16);
    EXPECT_NE(kernel->fpsFont, nullptr);
    delete kernel;

    ExpectInOrder(log.Lines(), {
        "<< Creating the Kernel >>",
        "<< Creating Input Module >>",
        "<< Created Input Module>>",
        "<< Creating a GfxModuleWrapper >>",
        "<< Created a GfxModuleWrapper >>",
        "<< Creating a Timer >>",
        "<< Creating a FPS Counter >>",
        "<< Created a FPS Counter >>",
        "Framerate capped at 30fps (33 ms per frame)",
        "<< Creating the SoundModuleWrapper >>",
        "<< Created the SoundModuleWrapper >>",
        "Creating a Font from filename: ./Fonts/adlibn.ttf of pt size 12",
        "Created a Font",
        "<< Created the Kernel >>",
        "<< Destroying Kernel >>",
        "Freeing a Font",
        "<< Destroying the Input Module >>",
        "<< Destroying a GfxModuleWrapper >>",
        "<< Destroying the SoundModuleWrapper >>",
        "<< Destroying a Timer >>",
        "<< Destroying a FPS Counter >>",
        "<< Destroyed Kernel >>",
    });
    // Nothing may be logged after the kernel's last destruction line.
    EXPECT_EQ(log.Lines().back(), "<< Destroyed Kernel >>");
}

TEST(Kernel, AMissingFrameRateFontIsOnlyLogged)
{
    // An empty directory, so the frame-rate font cannot be found.
    WorkingDirectory nowhere(MakeTemporaryDirectory());
    LogCapture log;
    Kernel* kernel = MakeKernel();
    EXPECT_TRUE(kernel->ok);
    EXPECT_EQ(kernel->fpsFont, nullptr);
    EXPECT_TRUE(Contains(log.Lines(), "Error loading Font"));
    // Rendering still tries to write the frame rate and logs that the font is invalid.
    kernel->Render();
    EXPECT_TRUE(Contains(log.Lines(), "FPS: 0 : cannot be written due to invalid Font"));
    delete kernel;
}

TEST(Kernel, AMixerThatCannotOpenLeavesItNotOk)
{
    const std::string driver = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    // An audio driver name that cannot exist, so opening the mixer fails.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    Kernel* kernel = MakeKernel();
    // Put back straight after construction so the failing driver reaches no later test.
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);

    EXPECT_FALSE(kernel->ok);
    EXPECT_EQ(kernel->sound, nullptr);
    EXPECT_EQ(kernel->fpsFont, nullptr);
    EXPECT_NE(kernel->gfx, nullptr);
    const Lines lines = log.Lines();
    ASSERT_FALSE(lines.empty());
    // rfind with position 0 only matches at the start, so this checks the last line begins with
    // the mixer error.
    EXPECT_EQ(lines.back().rfind("Failed to set audio mixer: ", 0), 0u) << lines.back();
    delete kernel;
}

// A layer count of 0 is raised to 1 for both background layers and sprite lists, marks the kernel
// not ok, and construction still goes on to the sound module.
TEST(Kernel, ALayerCountOfZeroGivesOneLayerAndIsNotOk)
{
    LogCapture log;
    Kernel* kernel = MakeKernel(0);
    EXPECT_FALSE(kernel->ok);
    ASSERT_NE(kernel->gfx, nullptr);
    EXPECT_EQ(kernel->gfx->numLayers, 1u);
    EXPECT_EQ(kernel->gfx->bgManager->layers.size(), 1u);
    EXPECT_EQ(kernel->gfx->spriteManager->layerLists.size(), 1u);
    EXPECT_NE(kernel->sound, nullptr) << "construction goes on";
    EXPECT_TRUE(Contains(log.Lines(), "Error: number of Layers is 0 - Changing it to 1"));
    delete kernel;
}

// 10 ms into a frame leaves 23 ms to sleep; after a 40 ms frame and an exact 33 ms one, a frame
// only 1 ms in sleeps 32, so the 7 ms overrun is not taken back from later frames.
TEST(Kernel, FrameCapSleepsOutTheRestOfThePeriodAndNeverCatchesUp)
{
    FakeClock clock;
    Kernel* kernel = MakeKernel();
    kernel->CapFrameRate(); // start from the end of a cap
    clock.Advance(10);
    kernel->CapFrameRate();
    clock.Advance(40);
    kernel->CapFrameRate();
    clock.Advance(33);
    kernel->CapFrameRate();
    clock.Advance(1);
    kernel->CapFrameRate();
    const std::vector<Uint32> delays = clock.Delays();
    delete kernel;
    ASSERT_GE(delays.size(), 3u);
    EXPECT_EQ(std::vector<Uint32>(delays.end() - 2, delays.end()), (std::vector<Uint32> { 23, 32 }));
}

// A picture of one colour, in a cell of the kernel's image pool.
SurfaceWrapper* SolidPicture(Kernel& kernel, int width, int height, Uint8 r, Uint8 g, Uint8 b)
{
    // Takes a cell without loading a file and fills its surface directly.
    SurfaceWrapper* cell = kernel.gfx->surfaceManager->GetFreeWrapper();
    // 16 bits with 5-6-5 channel masks, converted to the display format below so it blits like a
    // loaded picture.
    SDL_Surface* made = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 16, 0xF800, 0x07E0, 0x001F, 0);
    SDL_FillRect(made, nullptr, SDL_MapRGB(made->format, r, g, b));
    cell->surface = SDL_DisplayFormat(made);
    // Only the converted copy stays in the cell; the original is freed here.
    SDL_FreeSurface(made);
    return cell;
}

// A one-frame sprite on the given layer, its frame the given size at the strip's current offset.
Sprite* PlaceSprite(Kernel& kernel, SurfaceWrapper* picture, int layer, int x, int y, Uint16 width, Uint16 height)
{
    Sprite* sprite = kernel.gfx->spriteManager->GetFreeSprite();
    sprite->surface = picture;
    sprite->layer = layer;
    sprite->x = x;
    sprite->y = y;
    sprite->frameRect.w = width;
    sprite->frameRect.h = height;
    sprite->numFrames = 1;
    return sprite;
}

// A 16-bit channel loses up to 7 of 255 steps, such as 255 stored as 248, so values within 8
// match.
MATCHER_P3(IsColour, r, g, b, "")
{
    // The 16-bit screen keeps 5 or 6 bits a channel.
    return std::abs(arg.r - r) < 8 && std::abs(arg.g - g) < 8 && std::abs(arg.b - b) < 8;
}

// Member order matters: the fake clock is up before the kernel is built, and the files exist and
// are the working directory before the kernel loads its font.
class RenderPass : public ::testing::Test {
protected:
    RenderPass()
        : inFiles(files.path)
        , kernel(MakeKernel())
    {
    }
    // The kernel is deleted in the destructor body, before the capture and the working directory
    // members are destroyed.
    ~RenderPass() override { delete kernel; }

    FakeClock clock;
    GameFilesDirectory files;
    WorkingDirectory inFiles;
    Kernel* kernel;
    FlipCapture flips;
};

// Red layer 0 fills the screen; the green layer-0 sprite at 80 to 109 shows at (85, 85) but is
// covered by the blue layer-1 picture at 100 to 139, and the yellow layer-1 sprite at 120 to 129
// lies on top of that.
TEST_F(RenderPass, DrawsEachLayerThenItsSpritesInLayerOrder)
{
    BGManager* layers = kernel->gfx->bgManager;
    layers->GetLayer(0)->surface = SolidPicture(*kernel, 320, 240, 255, 0, 0);
    layers->GetLayer(1)->surface = SolidPicture(*kernel, 40, 40, 0, 0, 255);
    layers->GetLayer(1)->x = 100;
    layers->GetLayer(1)->y = 100;
    // On layer 0 under the layer-1 picture, partly outside it.
    PlaceSprite(*kernel, SolidPicture(*kernel, 30, 30, 0, 255, 0), 0, 80, 80, 30, 30);
    // On layer 1 over the layer-1 picture.
    PlaceSprite(*kernel, SolidPicture(*kernel, 10, 10, 255, 255, 0), 1, 120, 120, 10, 10);

    kernel->Render();

    ASSERT_EQ(flips.FlipCount(), 1);
    EXPECT_THAT(flips.PixelAt(10, 200), IsColour(255, 0, 0));
    EXPECT_THAT(flips.PixelAt(85, 85), IsColour(0, 255, 0));
    EXPECT_THAT(flips.PixelAt(105, 105), IsColour(0, 0, 255)) << "layer 1 covers layer 0's sprite";
    EXPECT_THAT(flips.PixelAt(125, 125), IsColour(255, 255, 0));
}

// Frame 1 of a strip of 4-wide frames is shown from offset 1 * 4 = 4, the cyan half, and nothing
// is drawn past the sprite's 4 columns.
TEST_F(RenderPass, ASpriteShowsItsFrameOfTheStrip)
{
    SurfaceWrapper* strip = SolidPicture(*kernel, 8, 4, 255, 0, 0);
    SDL_Rect secondFrame { 4, 0, 4, 4 };
    SDL_FillRect(strip->surface, &secondFrame, SDL_MapRGB(strip->surface->format, 0, 255, 255));
    Sprite* sprite = PlaceSprite(*kernel, strip, 2, 50, 60, 4, 4);
    sprite->numFrames = 2;
    sprite->frame = 1;
    sprite->frameRect.x = 0;

    kernel->Render();

    EXPECT_EQ(sprite->frameRect.x, 4);
    EXPECT_THAT(flips.PixelAt(50, 60), IsColour(0, 255, 255));
    EXPECT_THAT(flips.PixelAt(53, 63), IsColour(0, 255, 255));
    EXPECT_THAT(flips.PixelAt(54, 60), IsColour(0, 0, 0));
}

// A layer with no cell, a layer whose cell holds no picture and a sprite with no cell draw
// nothing, while the layer-2 picture and its sprite still draw over black.
TEST_F(RenderPass, ALayerWhosePictureFailedDrawsNothingAndTheRestStillDraws)
{
    BGManager* layers = kernel->gfx->bgManager;
    layers->GetLayer(0)->surface = nullptr;
    SurfaceWrapper* empty = kernel->gfx->surfaceManager->GetFreeWrapper();
    layers->GetLayer(1)->surface = empty;
    layers->GetLayer(2)->surface = SolidPicture(*kernel, 20, 20, 0, 0, 255);
    PlaceSprite(*kernel, nullptr, 1, 0, 0, 10, 10);
    PlaceSprite(*kernel, SolidPicture(*kernel, 5, 5, 0, 255, 0), 2, 30, 30, 5, 5);

    kernel->Render();

    EXPECT_THAT(flips.PixelAt(5, 5), IsColour(0, 0, 255));
    EXPECT_THAT(flips.PixelAt(31, 31), IsColour(0, 255, 0));
    EXPECT_THAT(flips.PixelAt(200, 200), IsColour(0, 0, 0));
}

// The pixels that "FPS: 0" in the frame-rate font covers at (1, 1).
std::vector<std::pair<int, int>> FrameRateTextPixels()
{
    // The same file and point size as the kernel's frame-rate font, so the ink matches what the
    // kernel writes.
    TTF_Font* font = TTF_OpenFont(testFont, 12);
    SDL_Color white { 255, 255, 255, 0 };
    SDL_Surface* text = TTF_RenderText_Solid(font, "FPS: 0", white);
    std::vector<std::pair<int, int>> pixels;
    SDL_LockSurface(text);
    for (int y = 0; y < text->h; ++y) {
        for (int x = 0; x < text->w; ++x) {
            // A solid render is 8 bits a pixel, one byte per pixel within each pitch-long row;
            // non-zero bytes are ink, moved by (1, 1) to where the kernel writes.
            if (static_cast<const Uint8*>(text->pixels)[y * text->pitch + x] != 0)
                pixels.emplace_back(1 + x, 1 + y);
        }
    }
    SDL_UnlockSurface(text);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
    return pixels;
}

TEST_F(RenderPass, TheFrameRateReadsZeroInTheFirstSecondOverEverything)
{
    kernel->gfx->bgManager->GetLayer(4)->surface = SolidPicture(*kernel, 320, 240, 0, 0, 255);
    kernel->Render();

    const auto textPixels = FrameRateTextPixels();
    // Guards against an empty render, which would make the loop below pass without checking
    // anything.
    ASSERT_GT(textPixels.size(), 20u);
    for (const auto& [x, y] : textPixels)
        ASSERT_THAT(flips.PixelAt(x, y), IsColour(255, 255, 255)) << x << "," << y;
    EXPECT_THAT(flips.PixelAt(100, 100), IsColour(0, 0, 255));
}

// Text rendered before Render shows in that frame, and the next frame has no green in the same
// box, so the overlay is emptied after each frame.
TEST_F(RenderPass, TextDrawnByAStateShowsThisFrameOnlyUnderTheFrameRate)
{
    FontWrapper* font = kernel->gfx->fontManager->CreateFont(testFont, 40);
    kernel->gfx->fontManager->RenderText(font, 100, 100, "II", 0, 255, 0, 0);
    kernel->Render();
    // Copied so the first frame's pixels can still be read after the second Render.
    SDL_Surface* first = SDL_ConvertSurface(flips.LastFrame(), flips.LastFrame()->format, SDL_SWSURFACE);
    kernel->Render();

    int greenInFirst = 0;
    int greenInSecond = 0;
    for (int y = 100; y < 150; ++y) {
        for (int x = 100; x < 140; ++x) {
            greenInFirst += PixelOf(first, x, y).g > 200;
            greenInSecond += flips.PixelAt(x, y).g > 200;
        }
    }
    SDL_FreeSurface(first);
    kernel->gfx->fontManager->FreeFont(font);
    EXPECT_GT(greenInFirst, 50);
    EXPECT_EQ(greenInSecond, 0);
}

TEST_F(RenderPass, TheBackBufferIsBlackAfterTheFlip)
{
    kernel->gfx->bgManager->GetLayer(0)->surface = SolidPicture(*kernel, 320, 240, 255, 255, 255);
    kernel->Render();
    // Sampled every 7th pixel in each direction after the white layer was drawn and flipped.
    for (int y = 0; y < 240; y += 7) {
        for (int x = 0; x < 320; x += 7)
            ASSERT_THAT(PixelOf(kernel->screen, x, y), IsColour(0, 0, 0)) << x << "," << y;
    }
}

TEST_F(RenderPass, CountsTheFramesItDraws)
{
    // 31 frames 33 ms apart span 1023 ms, just past one second, and the counter reports all 31.
    for (int frame = 0; frame < 31; ++frame) {
        clock.Advance(33);
        kernel->Render();
    }
    EXPECT_EQ(kernel->fpsCounter->fps, 31u);
    EXPECT_EQ(flips.FlipCount(), 31);
}

}
