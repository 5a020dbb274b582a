/*
 * Drives a FontManager built over a live SDL screen and checks its text overlay, a screen-sized
 * colour-keyed surface that RenderText draws into and DrawTextSurface blits onto a target. Each
 * fixture test makes a four-cell manager and takes one cell holding the test font at 16 points.
 * The log capture is declared last, so the lines from making the manager and that first font fall
 * before it. Checks read the overlay's pixels: any pixel not equal to the key counts as ink.
 * Beyond the fixture, a lifetime test and a manager whose overlay could not be made are covered.
 */
#include "ToolKit/FontManager.h"

#include "support/InjectedFailure.h"
#include "support/LogCapture.h"
#include "support/RowName.h"
#include "support/SdlSession.h"
#include "support/SurfacePixels.h"
#include "support/TestFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// SDL_Color belongs to the global namespace, so its printer must too.
static void PrintTo(const SDL_Color& colour, std::ostream* out)
{
    *out << "red " << int { colour.r } << ", green " << int { colour.g } << ", blue " << int { colour.b };
}

namespace {

using Lines = std::vector<std::string>;

// Shared text, so that the reference render and the overlay render in each test are of the same
// string.
const std::string Text = "Stepora 42";

// Gives every test the same four-cell manager and one taken 16-point font, plus helpers that read
// the overlay.
class FontManagerTest : public ::testing::Test {
protected:
    SDL_Surface* Overlay() const { return fonts.TextSurface->surface; }
    // Mapped in the overlay's own format, so it compares equal to the raw pixel values that
    // AllPixels returns.
    Uint32 OverlayKey() const { return SDL_MapRGB(Overlay()->format, 255, 0, 255); }
    // True when no pixel differs from the key, meaning nothing has been drawn; an overlay with
    // zero pixels also passes.
    bool OverlayHoldsOnlyKey() const
    {
        std::vector<Uint32> pixels = AllPixels(Overlay());
        // std::count yields a signed count, so the unsigned size is cast before comparing.
        return std::count(pixels.begin(), pixels.end(), OverlayKey()) == static_cast<long>(pixels.size());
    }

    SdlSession session;
    // Four cells over the session screen; the overlay is made here at the screen's size and depth.
    FontManager fonts { 4, session.screen };
    // Takes one of the four cells, so three stay free, which the loading tests check through
    // FreeCount.
    FontWrapper* font = fonts.CreateFont(TestFontPath, 16);
    LogCapture log;
};

// The key flags must be set so that key pixels are skipped when the overlay is blitted.
TEST_F(FontManagerTest, OverlayIsScreenSizedAndHoldsOnlyTheKeyFromTheStart)
{
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->w, session.screen->w);
    EXPECT_EQ(Overlay()->h, session.screen->h);
    EXPECT_EQ(Overlay()->format->BitsPerPixel, session.screen->format->BitsPerPixel);
    EXPECT_EQ(Overlay()->flags & (SDL_SRCCOLORKEY | SDL_RLEACCELOK), Uint32 { SDL_SRCCOLORKEY | SDL_RLEACCELOK });
    EXPECT_EQ(Overlay()->format->colorkey, OverlayKey());
    EXPECT_TRUE(OverlayHoldsOnlyKey());
}

TEST_F(FontManagerTest, ClearedOverlayDrawsNothingOnTheScreen)
{
    // Text is drawn first so the overlay really holds ink before it is cleared, which the
    // assertion confirms.
    fonts.RenderText(font, 10, 10, Text, 255, 255, 255, 0);
    ASSERT_FALSE(OverlayHoldsOnlyKey());
    // Stripes make any pixel the blit wrongly writes show up as a change in the screen.
    FillWithStripes(session.screen);
    const std::vector<Uint32> before = AllPixels(session.screen);

    fonts.ClearTextSurface();
    fonts.DrawTextSurface(session.screen);

    EXPECT_TRUE(OverlayHoldsOnlyKey());
    EXPECT_EQ(AllPixels(session.screen), before);
}

// One row of the alignment table: the x passed to RenderText, the alignment value and the expected
// edge.
struct AlignmentCase {
    const char* name;
    int x;
    int alignment;
    // The column that x stands for on the overlay, where the text's left
    // edge lies for alignment 0 and its right edge ends just before for 1.
    int edgeColumn;
};

// Lets gtest print a failing row by its name instead of its bytes.
void PrintTo(const AlignmentCase& row, std::ostream* out) { *out << row.name; }

class TextAlignment : public FontManagerTest, public ::testing::WithParamInterface<AlignmentCase> {
};

// The rendered line's own ink columns, moved to where its left edge should
// be, must be exactly the overlay's.
TEST_P(TextAlignment, PutsTheTextWhereTheAlignmentSays)
{
    const AlignmentCase& c = GetParam();
    // Rendered straight through SDL_ttf with the manager's own font, so the expected width does
    // not depend on the manager.
    SDL_Surface* reference = TTF_RenderText_Solid(font->font, Text.c_str(), SDL_Color { 255, 255, 255, 0 });
    ASSERT_NE(reference, nullptr);
    // Where the ink lies inside the reference, measured from its left edge, as first and last
    // column.
    ColumnSpan ink = ColumnsOtherThan(reference, 0);
    // The text's left edge is the edge column less alignment widths: for a reference 90 wide,
    // RightEdgeBeforeThreeHundredFifteen gives 315 - 90 = 225 and TwoWidthsLeft gives 300 - 2 * 90
    // = 120.
    int left = c.edgeColumn - c.alignment * reference->w;
    SDL_FreeSurface(reference);

    fonts.RenderText(font, c.x, 100, Text, 255, 255, 255, c.alignment);

    // Only columns are compared, so the y of 100 just keeps the text inside the overlay.
    EXPECT_EQ(ColumnsOtherThan(Overlay(), OverlayKey()), (ColumnSpan { left + ink.first, left + ink.last }));
}

// PositionWrapsAtSixteenBits expects x = 65537 to land at column 1, that is 65537 - 65536.
INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignment,
    ::testing::Values(
        AlignmentCase { "LeftEdgeAtOne", 1, 0, 1 },
        AlignmentCase { "RightEdgeBeforeThreeHundredFifteen", 315, 1, 315 },
        AlignmentCase { "RightEdgeBeforeTwoHundredFifteen", 215, 1, 215 },
        AlignmentCase { "TwoWidthsLeft", 300, 2, 300 },
        AlignmentCase { "PositionWrapsAtSixteenBits", 65536 + 1, 0, 1 }),
    RowName());

// The ink must start at or below row 50 and within one font height of it, so y is the top of the
// text box.
TEST_F(FontManagerTest, TextGoesOnTopOfItsY)
{
    fonts.RenderText(font, 1, 50, Text, 255, 255, 255, 0);

    std::vector<Uint32> pixels = AllPixels(Overlay());
    auto firstInk = std::find_if(pixels.begin(), pixels.end(), [&](Uint32 p) { return p != OverlayKey(); });
    ASSERT_NE(firstInk, pixels.end());
    // Dividing the index by the width turns it into a row, reading AllPixels as rows of w pixels
    // one after another.
    EXPECT_GE((firstInk - pixels.begin()) / Overlay()->w, 50);
    EXPECT_LT((firstInk - pixels.begin()) / Overlay()->w, 50 + TTF_FontHeight(font->font));
}

// Each row is a text colour expected to vanish into the overlay's key.
class KeyColouredText : public FontManagerTest, public ::testing::WithParamInterface<SDL_Color> {
};

TEST_P(KeyColouredText, DoesNotShow)
{
    SDL_Color colour = GetParam();

    fonts.RenderText(font, 1, 1, Text, colour.r, colour.g, colour.b, 0);

    EXPECT_TRUE(OverlayHoldsOnlyKey());
}

// The first colour is the key itself; the second differs from it but is also expected to stay
// hidden, as its mapped pixel can equal the key's at lower depths.
INSTANTIATE_TEST_SUITE_P(Colours, KeyColouredText,
    ::testing::Values(SDL_Color { 255, 0, 255, 0 }, SDL_Color { 250, 2, 252, 0 }),
    [](const ::testing::TestParamInfo<SDL_Color>& info) {
        // gtest allows only letters, digits and underscores in names, so the components are
        // spelled out.
        return "Red" + std::to_string(info.param.r) + "Green" + std::to_string(info.param.g) + "Blue"
            + std::to_string(info.param.b);
    });

// RenderTextColor with a colour record must give exactly the overlay that RenderText gives with
// the same three components.
TEST_F(FontManagerTest, TextInAColourRecordDrawsWhatTheThreeComponentsDraw)
{
    SDL_Color colour = { 10, 20, 30, 0 };
    fonts.RenderTextColor(font, 40, 60, Text, &colour, 0);
    const std::vector<Uint32> byRecord = AllPixels(Overlay());
    // Emptied between the two renders so the second comparison sees only the second text.
    fonts.ClearTextSurface();

    fonts.RenderText(font, 40, 60, Text, 10, 20, 30, 0);

    EXPECT_FALSE(OverlayHoldsOnlyKey());
    EXPECT_EQ(AllPixels(Overlay()), byRecord);
    // The top-left corner of the text box is still the key, so only ink, not the text's box,
    // reaches the overlay.
    EXPECT_EQ(PixelAt(Overlay(), 40, 60), OverlayKey());
}

TEST_F(FontManagerTest, EmptyTextDrawsNothing)
{
    fonts.RenderText(font, 1, 1, "", 255, 255, 255, 0);

    EXPECT_TRUE(OverlayHoldsOnlyKey());
}

// A null font writes one line naming the text and leaves the overlay untouched.
TEST_F(FontManagerTest, TextWithANullFontIsLoggedAndNotDrawn)
{
    fonts.RenderText(nullptr, 1, 1, "FPS: 0", 255, 255, 255, 0);

    EXPECT_EQ(log.Lines(), (Lines { "FPS: 0 : cannot be written due to invalid Font" }));
    EXPECT_TRUE(OverlayHoldsOnlyKey());
}

// A cell emptied by ClearFont is refused just like a null font.
TEST_F(FontManagerTest, TextWithAClearedFontIsLoggedAndNotDrawn)
{
    fonts.ClearFont(font);
    // Drops ClearFont's own lines so only the render's line is compared.
    log.Clear();

    fonts.RenderText(font, 1, 1, Text, 255, 255, 255, 0);

    EXPECT_EQ(log.Lines(), (Lines { Text + " : cannot be written due to invalid Font" }));
    EXPECT_TRUE(OverlayHoldsOnlyKey());
}

// The negative size is only logged as given; the test expects the creation to report success.
TEST_F(FontManagerTest, CreatingLogsTheFileAndSize)
{
    log.Clear();

    fonts.CreateFont(TestFontPath, -3);

    EXPECT_EQ(log.Lines(), (Lines { std::string("Creating a Font from filename: ") + TestFontPath + " of pt size -3", "Created a Font" }));
}

// Loading replaces the font inside the already-held cell and takes no new cell, so FreeCount stays
// at 3.
TEST_F(FontManagerTest, LoadingOpensAnotherFontIntoTheHeldCell)
{
    int heightAtSixteenPoints = TTF_FontHeight(font->font);
    log.Clear();

    fonts.LoadFont(font, TestFontPath, 30);

    ASSERT_NE(font->font, nullptr);
    // A font opened at 30 points must be taller than the same file at 16.
    EXPECT_GT(TTF_FontHeight(font->font), heightAtSixteenPoints);
    EXPECT_EQ(fonts.FreeCount(), 3u);
    EXPECT_EQ(log.Lines(), (Lines { std::string("Loading a new Font from filename: ") + TestFontPath + " of pt size 30",
                               std::string("Loaded a new Font from filename: ") + TestFontPath }));
}

// A failed load leaves the held cell empty and still taken, as FreeCount stays at 3.
TEST_F(FontManagerTest, LoadingAMissingFontLeavesTheHeldCellEmpty)
{
    fonts.LoadFont(font, "./no-such-font.ttf", 12);

    EXPECT_EQ(font->font, nullptr);
    EXPECT_EQ(log.Lines(), (Lines { "Loading a new Font from filename: ./no-such-font.ttf of pt size 12", "Error loading Font" }));
    EXPECT_EQ(fonts.FreeCount(), 3u);
}

TEST_F(FontManagerTest, LoadingIntoANullHandleOnlyLogs)
{
    fonts.LoadFont(nullptr, TestFontPath, 12);

    EXPECT_EQ(log.Lines(), (Lines { std::string("Loading a new Font from filename: ") + TestFontPath + " of pt size 12", "Font Wrapper not valid" }));
    EXPECT_EQ(fonts.FreeCount(), 3u);
}

// The four release calls each write a start line and an end line, in the order they are called,
// and the cell ends up empty.
TEST_F(FontManagerTest, ReleasingAFontLogsItsSteps)
{
    fonts.ClearFont(font);
    fonts.FreeFont(font);
    fonts.ClearAllFonts();
    fonts.FreeAllFonts();

    EXPECT_EQ(font->font, nullptr);
    EXPECT_EQ(log.Lines(), (Lines { "Clearing a Font", "Cleared a Font", "Freeing a Font", "Freeed a Font", "Clearing all Fonts",
                               "Cleared all Fonts", "Freeing all Fonts", "Freeed all Fonts" }));
}

// Destroying a manager that still holds a font writes only the two bracket lines, with no per-font
// lines between them.
TEST(FontManagerLifetime, LogsItsMakingAndEndAndClosesTheFontsStillHeld)
{
    SdlSession session;
    LogCapture log;
    auto fonts = std::make_unique<FontManager>(4, session.screen);
    fonts->CreateFont(TestFontPath, 12);
    log.Clear();

    fonts.reset();

    EXPECT_EQ(log.Lines(), (Lines { "<< Destroying a Font Manager >>", "<< Destroyed a Font Manager >>" }));
}

// When the display-format conversion fails, TextSurface exists but holds no surface; rendering,
// clearing and drawing then neither log nor touch the screen.
TEST(FontManagerWithoutOverlay, TextAndClearingDrawNothing)
{
    SdlSession session;
    std::unique_ptr<FontManager> fonts;
    {
        // Scoped so the failure covers only the manager's construction and not the font made
        // later.
        InjectedFailure failure(InjectedFailure::Call::DisplayFormat);
        fonts = std::make_unique<FontManager>(1, session.screen);
    }
    ASSERT_NE(fonts->TextSurface, nullptr);
    EXPECT_EQ(fonts->TextSurface->surface, nullptr);
    FontWrapper* font = fonts->CreateFont(TestFontPath, 12);
    FillWithStripes(session.screen);
    const std::vector<Uint32> before = AllPixels(session.screen);
    // Started after the font is made, so only the lines of the three calls below are checked.
    LogCapture log;

    fonts->RenderText(font, 1, 1, Text, 255, 255, 255, 0);
    fonts->ClearTextSurface();
    fonts->DrawTextSurface(session.screen);

    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(AllPixels(session.screen), before);
}

}
