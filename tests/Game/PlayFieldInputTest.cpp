// How the buttons become presses of the four directions: the d-pad presses
// whatever it changes to (a diagonal is two directions, two or more bits are
// none), each face button presses on the frame it goes down, and every press
// flashes its target arrow and goes to the first unjudged arrow of its
// direction in view.
#include "support/Arrows.h"
#include "support/PlayFieldRig.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using Arrows = std::set<unsigned>;
using Directions = std::set<int>;

// Target arrows, in the order of their sprites.
constexpr unsigned LeftTarget = 0, DownTarget = 1, UpTarget = 2, RightTarget = 3;

// A rig that shows presses through the target arrows. ArmTargets runs before a frame and Flashed
// after it. Only a target whose frame went back to 0 counts as flashed.
class PlayFieldPresses : public PlayFieldRig {
public:
    // Leaves every target arrow on its last frame, so that a flash shows.
    void ArmTargets()
    {
        // Targets 0 to 3 follow the sprite order: Left, Down, Up, Right.
        for (unsigned arrow = 0; arrow < 4; ++arrow)
            TargetArrow(arrow)->frame = 3;
    }

    Arrows Flashed() const
    {
        Arrows flashed;
        for (unsigned arrow = 0; arrow < 4; ++arrow) {
            // A target still on any other frame was not flashed by this frame.
            if (TargetArrow(arrow)->frame == 0)
                flashed.insert(arrow);
        }
        return flashed;
    }
};

// previousButtons is loaded into the rig's input before the frame, so each row controls which
// buttons changed. graded lists the directions whose arrow should be judged, and flashed lists the
// targets that should flash.
struct PressCase {
    const char* name;
    Uint32 previousButtons;
    Uint32 buttons;
    Directions graded;
    Arrows flashed;
};

// Prints only the row name in failure messages.
void PrintTo(const PressCase& row, std::ostream* out) { *out << row.name; }

class PlayFieldPressMap : public testing::TestWithParam<PressCase> {
protected:
    PlayFieldPresses rig;
};

TEST_P(PlayFieldPressMap, GradesAndFlashesThePressedDirections)
{
    const PressCase& row = GetParam();
    // One arrow of each direction on the row: left and down, then, a 1/192
    // note later, right and up.
    rig.Load(ChartText("120", 0, "`19'"));
    // The backquote sets the 1/192 step, and "1" writes Left and Down at 0. The next note writes
    // Right and Up 170 raw later, which gives four notes.
    ASSERT_EQ(rig.field.notes.size(), 4u);
    std::vector<int> directions;
    // Directions are recorded before the frame because a judged note's type becomes Note::None.
    for (const Note& note : rig.field.notes)
        directions.push_back(note.type);
    rig.input.buttons = row.previousButtons;
    rig.ArmTargets();

    rig.Frame(row.buttons);

    Directions graded;
    for (std::size_t index = 0; index < directions.size(); ++index) {
        if (rig.field.notes[index].type == Note::None)
            graded.insert(directions[index]);
    }
    EXPECT_EQ(graded, row.graded);
    // The marvelous count must equal the number of graded directions: each press judges one arrow,
    // and all of them rank marvelous.
    EXPECT_EQ(rig.field.marvelousCount, row.graded.size());
    EXPECT_EQ(rig.Flashed(), row.flashed);
}

INSTANTIATE_TEST_SUITE_P(ButtonChanges, PlayFieldPressMap,
    testing::Values(
        PressCase { "DpadLeft", 0, Buttons::Left, { Left }, { LeftTarget } },
        PressCase { "DpadRight", 0, Buttons::Right, { Right }, { RightTarget } },
        PressCase { "DpadDown", 0, Buttons::Down, { Down }, { DownTarget } },
        PressCase { "DpadUp", 0, Buttons::Up, { Up }, { UpTarget } },
        PressCase { "DpadUpRight", 0, Buttons::UpRight, { Up, Right }, { UpTarget, RightTarget } },
        PressCase { "DpadUpLeft", 0, Buttons::UpLeft, { Left, Up }, { LeftTarget, UpTarget } },
        PressCase { "DpadDownRight", 0, Buttons::DownRight, { Down, Right }, { DownTarget, RightTarget } },
        PressCase { "DpadDownLeft", 0, Buttons::DownLeft, { Left, Down }, { LeftTarget, DownTarget } },
        PressCase { "TwoDpadBitsPressNothing", 0, Buttons::Left | Buttons::Right, {}, {} },
        PressCase { "AddingADirectionToAHeldOnePressesNothing", Buttons::Left, Buttons::Left | Buttons::Up, {}, {} },
        PressCase { "ReleasingTheDpadPressesNothing", Buttons::Left, 0, {}, {} },
        PressCase { "AHeldDpadDirectionPressesNothing", Buttons::Left, Buttons::Left, {}, {} },
        PressCase { "MovingFromUpLeftToUpPressesUp", Buttons::UpLeft, Buttons::Up, { Up }, { UpTarget } },
        PressCase { "FaceButtonA", 0, Buttons::A, { Left }, { LeftTarget } },
        PressCase { "LowerFaceButton", 0, Buttons::LowerFace, { Down }, { DownTarget } },
        PressCase { "UpperFaceButton", 0, Buttons::UpperFace, { Up }, { UpTarget } },
        PressCase { "FaceButtonB", 0, Buttons::B, { Right }, { RightTarget } },
        PressCase { "AHeldFaceButtonPressesNothing", Buttons::B, Buttons::B, {}, {} },
        PressCase { "FaceButtonsAddToTheDpad", 0, Buttons::Up | Buttons::A | Buttons::B, { Left, Up, Right },
            { LeftTarget, UpTarget, RightTarget } },
        PressCase { "OtherButtonsPressNothing", 0,
            Buttons::Start | Buttons::Select | Buttons::L | Buttons::R | Buttons::StickClick, {}, {} }),
    RowName());

// frames gives the buttons for each successive frame, and flashes gives the targets expected to
// flash on each of those frames.
struct HeldCase {
    const char* name;
    std::vector<Uint32> frames;
    std::vector<Arrows> flashes;
};

void PrintTo(const HeldCase& row, std::ostream* out) { *out << row.name; }

class PlayFieldHeldButtons : public testing::TestWithParam<HeldCase> {
protected:
    PlayFieldPresses rig;
};

TEST_P(PlayFieldHeldButtons, PressOnlyWhenTheyChange)
{
    const HeldCase& row = GetParam();
    // A chart of one rest holds no arrows, so only the flashes show presses.
    rig.Load(ChartText("120", 0, "0"));

    std::vector<Arrows> flashes;
    for (Uint32 buttons : row.frames) {
        // Re-arming before every frame makes each entry reflect that frame alone.
        rig.ArmTargets();
        rig.Frame(buttons, 33);
        flashes.push_back(rig.Flashed());
    }

    EXPECT_EQ(flashes, row.flashes);
}

INSTANTIATE_TEST_SUITE_P(Sequences, PlayFieldHeldButtons,
    testing::Values(
        HeldCase { "HoldingLeftPressesOnce", { Buttons::Left, Buttons::Left, Buttons::Left, Buttons::Left },
            { { LeftTarget }, {}, {}, {} } },
        HeldCase { "HoldingLeftThenAddingUpPressesNothingMore", { Buttons::Left, Buttons::Left | Buttons::Up },
            { { LeftTarget }, {} } },
        HeldCase { "GoingFromUpLeftToUpPressesUp", { Buttons::UpLeft, Buttons::Up },
            { { LeftTarget, UpTarget }, { UpTarget } } },
        HeldCase { "ReleasingUpLeftPressesNothing", { Buttons::UpLeft, 0 }, { { LeftTarget, UpTarget }, {} } },
        HeldCase { "HoldingAPressesOnce", { Buttons::A, Buttons::A, Buttons::A }, { { LeftTarget }, {}, {} } },
        HeldCase { "PressingAAgainAfterReleasingPressesAgain", { Buttons::A, 0, Buttons::A },
            { { LeftTarget }, {}, { LeftTarget } } }),
    RowName());

// Holding Left over four frames judges only the first of two Left arrows. The second keeps its
// Left type, because only the first frame is a press.
TEST(PlayFieldInput, HoldingLeftGradesOneArrowOnly)
{
    PlayFieldRig rig;
    // Two left arrows 1/192 note apart, both on the row.
    rig.Load(ChartText("120", 0, "`44'"));
    rig.PlaceNote(0, 0);

    for (int frame = 0; frame < 4; ++frame)
        rig.Frame(Buttons::Left);

    EXPECT_EQ(rig.field.marvelousCount, 1u);
    EXPECT_EQ(rig.field.notes[1].type, Left);
}

TEST(PlayFieldInput, AFaceButtonAndTheDpadTogetherMakeOnePress)
{
    PlayFieldRig rig;
    rig.Load(ChartText("120", 0, "`44'"));
    rig.PlaceNote(0, 0);
    ASSERT_EQ(rig.DistanceOf(1), 0);

    // A also presses Left, as the FaceButtonA row shows. Pressing A and the d-pad Left on the same
    // frame still judges only one arrow: one marvelous, score 5, and the second note is left as it
    // was.
    rig.Frame(Buttons::A | Buttons::Left);

    EXPECT_EQ(rig.field.marvelousCount, 1u);
    EXPECT_EQ(rig.field.score, 5u);
    EXPECT_EQ(rig.field.notes[0].type, Note::None);
    EXPECT_EQ(rig.field.notes[1].type, Left);
}

// With a lap of 0 the song position stays put. The press is still judged, and the arrow set by
// PlaceNote(0, 3) ranks perfect.
TEST(PlayFieldInput, ALapOfZeroStillTakesPresses)
{
    PlayFieldRig rig;
    rig.Load(ChartText("120", 0, "4"));
    rig.PlaceNote(0, 3);
    const FixedPoint position = rig.field.songPosition;

    rig.Frame(Buttons::A, 0);

    EXPECT_EQ(rig.field.songPosition, position);
    EXPECT_EQ(rig.field.perfectCount, 1u);
}

}
