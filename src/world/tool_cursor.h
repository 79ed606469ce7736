// The 5 × 5 tool cursor: steered with the arrow keys, moving with inertia and a slight
// gravity, stopped by hard terrain unless the digger is on. It is painted into the
// field itself every frame, so the water meets it as an obstacle.
#pragma once

#include <cstdint>

#include "platform/extended.h"

// The cursor part of a play frame after the intro: erase, accelerate, move with
// collision, overlay layers, digger carve, draw.
void UpdateToolCursor();
// The constrained moves: the new X (or Y) after trying to move by dx (or dy).
Extended MoveCursorX(Extended dx);
Extended MoveCursorY(Extended dy);
// Whether the cursor may enter column `col` (rows row..row+4), or row `row`
// (columns col..col+4).
bool ColumnPassable(int32_t col, int32_t row);
bool RowPassable(int32_t col, int32_t row);
// Slows a velocity by 0.001 towards 0, never past it.
void ApplyFriction(Extended& v);
