#pragma once
// Where the play field keeps its pictures and sprites, and where it draws
// them: shared by loading and by the per-frame play.

namespace PlayFieldLayout {

constexpr unsigned ImageSlotCount = 40;
constexpr unsigned FixedSpriteCount = 20;

// Image slots.
constexpr unsigned BackgroundSlot = 0;
constexpr unsigned FirstStepSlot = 5;
constexpr unsigned ForegroundSlot = 21;
constexpr unsigned BlackBarSlot = 22;
constexpr unsigned ColouredBarSlot = 23;
constexpr unsigned MissingSlot = 29;
constexpr unsigned BlankGradeSlot = 30;

// Fixed sprites: 0 to 3 the target arrows, left, down, up, right.
constexpr unsigned BlackBarSprite = 5;
constexpr unsigned GradeSprite = 6;

// The song clock is put back in step with the music at this interval.
constexpr unsigned SyncIntervalMs = 2000;
constexpr unsigned SyncBufferSize = 90;

constexpr int TargetRowY = 35;
// An arrow is in view from this far above the target row to this far below.
constexpr int ViewTop = -24;
constexpr int ViewBottom = 204;
// The arrow columns: left, down, up, right.
constexpr int ColumnX[4] = { 90, 125, 160, 195 };

}
