// The per-frame half of the play field: presses, the song clock, the walk
// over the arrows in view, grading, and the health bar. Integer 8.8
// arithmetic only; everything in floating point was worked out by Load.
#include "Game/PlayField.h"

#include "Game/PlayFieldLayout.h"

#include "ToolKit/FontManager.h"
#include "ToolKit/GfxModuleWrapper.h"
#include "ToolKit/InputModule.h"
#include "ToolKit/SpriteManager.h"
#include "ToolKit/SurfaceManager.h"

#include <string>

using namespace PlayFieldLayout;

namespace {

enum DirectionBit : int { LeftBit = 1, DownBit = 2, UpBit = 4, RightBit = 8 };

// Target arrows, in the order of their sprites.
enum TargetArrow : unsigned { LeftArrow = 0, DownArrow = 1, UpArrow = 2, RightArrow = 3 };

struct DpadPress {
    Uint32 held;
    int directions;
    unsigned arrows[2];
    unsigned arrowCount;
};

// What the d-pad presses when its bits change to a value; any other value
// (nothing held, or two directions) presses nothing.
constexpr DpadPress dpadPresses[] = {
    { Buttons::Left, LeftBit, { LeftArrow }, 1 },
    { Buttons::Right, RightBit, { RightArrow }, 1 },
    { Buttons::Down, DownBit, { DownArrow }, 1 },
    { Buttons::Up, UpBit, { UpArrow }, 1 },
    { Buttons::UpRight, UpBit | RightBit, { RightArrow, UpArrow }, 2 },
    { Buttons::UpLeft, LeftBit | UpBit, { UpArrow, LeftArrow }, 2 },
    { Buttons::DownRight, DownBit | RightBit, { RightArrow, DownArrow }, 2 },
    { Buttons::DownLeft, LeftBit | DownBit, { LeftArrow, DownArrow }, 2 },
};

struct FacePress {
    Uint32 button;
    int direction;
    unsigned arrow;
};

constexpr FacePress facePresses[] = {
    { Buttons::A, LeftBit, LeftArrow },
    { Buttons::LowerFace, DownBit, DownArrow },
    { Buttons::UpperFace, UpBit, UpArrow },
    { Buttons::B, RightBit, RightArrow },
};

struct Grade {
    int worstSquaredDistance;
    Uint32 scorePerCombo; // 0: the grade breaks the combo
    Uint32 flatScore;
    Sint32 health;
    unsigned slot;
    Uint32 PlayField::*count;
};

// Best first; the squared distance decides.
constexpr Grade grades[] = {
    { 4, 5, 0, 9, 24, &PlayField::marvelousCount },
    { 16, 3, 0, 6, 25, &PlayField::perfectCount },
    { 36, 2, 0, 3, 26, &PlayField::greatCount },
    { 64, 0, 2, 0, 27, &PlayField::goodCount },
    { 100, 0, 1, -3, 28, &PlayField::booCount },
};

int DirectionBitOf(int type)
{
    return 1 << (type - 1);
}

}

void PlayField::Update(GfxModuleWrapper* gfx, SoundModuleWrapper* sound, InputModule* input)
{
    FontManager* fonts = gfx->fontManager;
    fonts->RenderText(font, 315, 212, std::to_string(score), 255, 255, 255, 1);
    fonts->RenderText(font, 115, 212, std::to_string(combo), 255, 255, 255, 1);

    int directions = 0;
    const Uint32 dpad = input->buttons & 0xFF;
    if (dpad != (input->previousButtons & 0xFF)) {
        for (const DpadPress& press : dpadPresses) {
            if (press.held != dpad)
                continue;
            directions |= press.directions;
            for (unsigned i = 0; i < press.arrowCount; ++i)
                FlashTarget(press.arrows[i]);
        }
    }
    const Uint32 newlyPressed = input->buttons & ~input->previousButtons;
    for (const FacePress& press : facePresses) {
        if (newlyPressed & press.button) {
            directions |= press.direction;
            FlashTarget(press.arrow);
        }
    }

    UpdateNotes(gfx, sound, directions);
    UpdateHealthBar();
}

void PlayField::FlashTarget(unsigned arrow)
{
    if (sprites[arrow])
        sprites[arrow]->frame = 0;
}

void PlayField::AdvanceSongPosition()
{
    const FixedPoint step = FixedPoint::FromInt(static_cast<int>(timer.Lap()));
    syncElapsed += static_cast<Uint32>(step.ToInt());
    if (syncElapsed <= SyncIntervalMs) {
        songPosition += scrollSpeed * step;
        return;
    }
    // Past a sync point: put the chart where the unrounded speed says it
    // should be, plus the part of this frame beyond the point. One sync point
    // per frame at most, so a stall is caught up one entry per frame.
    if (syncIndex < syncBuffer.size()) {
        const FixedPoint over = FixedPoint::FromInt(static_cast<int>(syncElapsed - SyncIntervalMs));
        songPosition = syncBuffer[syncIndex] + scrollSpeed * over;
        ++syncIndex;
        syncElapsed = static_cast<Uint32>(over.ToInt());
    }
}

void PlayField::UpdateNotes(GfxModuleWrapper* gfx, SoundModuleWrapper*, int directions)
{
    AdvanceSongPosition();
    const int row = songPosition.ToInt();
    for (auto note = firstLiveNote; note != notes.end(); ++note) {
        const int distance = note->position.ToInt() - row;
        if (distance < ViewTop) {
            firstLiveNote = note;
            RetireNote(gfx, *note);
            continue;
        }
        if (distance > ViewBottom)
            break;
        if (!note->sprite)
            TakeArrowSprite(gfx, *note);
        if (note->type == Note::None) {
            if (note->sprite)
                note->sprite->surface = BlankSurface;
        } else {
            // Taken before grading, which sets the type to None.
            const int direction = DirectionBitOf(note->type);
            if (directions & direction) {
                Judge(&*note);
                directions &= ~direction;
            }
        }
        if (note->sprite)
            note->sprite->y = TargetRowY + distance;
    }
}

void PlayField::TakeArrowSprite(GfxModuleWrapper* gfx, Note& note)
{
    Sprite* sprite = gfx->spriteManager->GetFreeSprite();
    note.sprite = sprite;
    // With the pool exhausted the arrow is simply not drawn; it still takes
    // presses and is graded or counted as Missing.
    if (!sprite)
        return;
    sprite->frameRect.w = 31;
    sprite->frameRect.h = 32;
    sprite->layer = 1;
    if (note.type < Note::Left || note.type > Note::Right)
        return;
    const unsigned column = static_cast<unsigned>(note.type - Note::Left);
    sprite->x = ColumnX[column];
    sprite->surface = surfaces[FirstStepSlot + column];
    sprite->numFrames = 16;
    sprite->frame = 0;
    sprite->frameDelay = 4;
    sprite->delayCounter = 4;
    sprite->loop = true;
    sprite->finished = false;
}

void PlayField::RetireNote(GfxModuleWrapper* gfx, Note& note)
{
    if (note.sprite) {
        gfx->spriteManager->FreeSprite(note.sprite);
        note.sprite = nullptr;
    }
    if (note.type == Note::None)
        return;
    // Counted once: a retired note stays the walk's starting point and is
    // visited again, so it is marked as done. This also counts arrows that
    // never had a sprite (an exhausted pool, or a tempo that carries them
    // past the whole view in one frame).
    note.type = Note::None;
    ShowGrade(MissingSlot);
    combo = 0;
    health -= 6;
    missingCount += 1;
}

void PlayField::ShowGrade(unsigned slot)
{
    if (sprites[GradeSprite])
        sprites[GradeSprite]->surface = surfaces[slot];
}

void PlayField::Judge(Note* note)
{
    const int distance = note->position.ToInt() - songPosition.ToInt();
    const int squared = distance * distance;
    for (const Grade& grade : grades) {
        if (squared > grade.worstSquaredDistance)
            continue;
        const Uint32 gain = grade.scorePerCombo ? grade.scorePerCombo * multiplier * (combo + 1) : grade.flatScore * multiplier;
        score += gain;
        health += grade.health;
        combo = grade.scorePerCombo ? combo + 1 : 0;
        // Taken here rather than once a frame: a later grade of the same
        // frame may break the combo this one has just extended.
        if (combo > maxCombo)
            maxCombo = combo;
        this->*grade.count += 1;
        ShowGrade(grade.slot);
        note->type = Note::None;
        return;
    }
}

void PlayField::UpdateHealthBar()
{
    if (health > 300) {
        health = 300;
    } else if (health < 0) {
        health = 0;
        multiplier = 0;
    }
    Sprite* blackBar = sprites[BlackBarSprite];
    if (!blackBar)
        return;
    if (blackBar->x + 1 > health + 10)
        blackBar->x = health;
    else
        blackBar->x += 1;
}
