// The pictures the simulation paints into the field: the tool cursor, its eraser and
// the stamps. They are part of the game's artwork, which keeps them (defined in
// presentation/world_pictures.cpp); the world only asks for them by meaning.
#pragma once

#include <cstdint>

#include "platform/bitmap32.h"

// The 6 × 6 cursor facing right or left (an empty image when the artwork lacks it).
const Bitmap32& CursorPicture(bool facingRight);
// The picture that wipes the cursor's last place white.
const Bitmap32& CursorEraserPicture();
// The stamp a tool value names, or nullptr when it names none (the catalogue is a file).
const Bitmap32* StampPicture(int32_t value);
