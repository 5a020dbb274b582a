// When the sprite pool runs dry, the play field keeps playing: an arrow that
// got no sprite is not drawn, but it still takes presses, is graded, and
// counts as Missing if it leaves the view unjudged; fixed sprites that the
// pool could not give are simply left out.
#include "support/Arrows.h"
#include "support/PlayFieldRig.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

// Eight arrows 16 pixels apart, alternating left and right: all in view at
// once.
const std::string eightArrows = ChartText("120", 0, "46464646");

Uint32 FaceButtonFor(int direction)
{
    return direction == Left ? Buttons::A : Buttons::B;
}

struct PoolCase {
    const char* name;
    unsigned sprites;
};

void PrintTo(const PoolCase& row, std::ostream* out) { *out << row.name; }

class PlayFieldShortOfSprites : public testing::TestWithParam<PoolCase> {
protected:
    PlayFieldShortOfSprites()
        : rig(GetParam().sprites)
    {
    }

    // Arrows in view that hold a sprite; never more than the pool had left.
    std::size_t ArrowsDrawn() const
    {
        std::size_t drawn = 0;
        for (const Note& note : rig.field.notes)
            drawn += note.sprite != nullptr;
        return drawn;
    }

    PlayFieldRig rig;
};

TEST_P(PlayFieldShortOfSprites, ArrowsWithoutSpritesAreStillGraded)
{
    const std::size_t spare = GetParam().sprites - 20;
    rig.Load(eightArrows);

    for (std::size_t index = 0; index < rig.field.notes.size(); ++index) {
        rig.PlaceNote(index, 0);
        rig.Frame(FaceButtonFor(rig.field.notes[index].type));
        EXPECT_EQ(rig.field.notes[index].type, Note::None) << "arrow " << index;
        EXPECT_LE(ArrowsDrawn(), spare);
        rig.Frame();
    }
    rig.PlaceNote(7, -25);
    rig.Frame();

    EXPECT_EQ(rig.field.marvelousCount, 8u);
    EXPECT_EQ(rig.field.score, 5u * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8));
    EXPECT_EQ(rig.field.combo, 8u);
    EXPECT_EQ(rig.field.missingCount, 0u);
    EXPECT_EQ(ArrowsDrawn(), 0u);
    EXPECT_EQ(rig.FreeSprites(), spare);
}

TEST_P(PlayFieldShortOfSprites, ArrowsWithoutSpritesStillCountAsMissingOnce)
{
    const std::size_t spare = GetParam().sprites - 20;
    rig.Load(eightArrows);

    // The song moves on two pixels a frame until the last arrow, at 112
    // pixels, stands 26 pixels above the row.
    for (int pixels = 0; pixels <= 112 + 26; pixels += 2) {
        rig.field.songPosition = FixedPoint::FromInt(pixels);
        rig.Frame();
        EXPECT_LE(ArrowsDrawn(), spare);
    }

    EXPECT_EQ(rig.field.missingCount, 8u);
    EXPECT_EQ(rig.field.health, 150 - 8 * 6);
    EXPECT_EQ(rig.GradePicture(), rig.Slot(29));
    EXPECT_EQ(ArrowsDrawn(), 0u);
    EXPECT_EQ(rig.FreeSprites(), spare);
}

INSTANTIATE_TEST_SUITE_P(PoolSizes, PlayFieldShortOfSprites,
    testing::Values(PoolCase { "NoSpareSprite", 20 }, PoolCase { "OneSpareSprite", 21 },
        PoolCase { "ThreeSpareSprites", 23 }),
    RowName());

TEST(PlayFieldSpritePool, ADenseChartBeyondThePoolIsCountedInFull)
{
    PlayFieldRig rig;
    // 150 left arrows 1/192 note apart fill 100 pixels, more arrows than the
    // 108 sprites the pool has beside the field's own.
    rig.Load(ChartText("120", 0, "`" + std::string(150, '4') + "'"));
    ASSERT_EQ(rig.field.notes.size(), 150u);
    const std::size_t spare = rig.FreeSprites();
    ASSERT_EQ(spare, 108u);

    rig.Frame();
    EXPECT_EQ(rig.FreeSprites(), 0u);

    rig.PlaceNote(149, -25);
    rig.Frame();

    EXPECT_EQ(rig.field.missingCount, 150u);
    EXPECT_EQ(rig.field.health, 0);
    EXPECT_EQ(rig.field.multiplier, 0);
    EXPECT_EQ(rig.FreeSprites(), spare);
}

TEST(PlayFieldSpritePool, APoolTooSmallForTheFieldsOwnSpritesLeavesThemOut)
{
    PlayFieldRig rig(3);
    rig.Load(ChartText("120", 0, "4000006"));

    EXPECT_NE(rig.field.sprites[2], nullptr);
    for (unsigned index = 3; index < 20; ++index)
        EXPECT_EQ(rig.field.sprites[index], nullptr) << "sprite " << index;

    rig.TargetArrow(0)->frame = 3;
    rig.PlaceNote(0, 0);
    rig.Frame(Buttons::A);
    EXPECT_EQ(rig.TargetArrow(0)->frame, 0u);
    EXPECT_EQ(rig.field.marvelousCount, 1u);

    rig.PlaceNote(1, -25);
    rig.Frame();
    EXPECT_EQ(rig.field.missingCount, 1u);
    EXPECT_EQ(rig.field.health, 150 + 9 - 6);

    rig.Unload();
    EXPECT_EQ(rig.FreeSprites(), 3u);
}

}
