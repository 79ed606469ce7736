// The pictures the simulation paints into the field: the tool cursor, its eraser and
// the stamps. They are part of the game's artwork, which keeps them; the world only
// asks for them by meaning, through the source its host installed
// (world/world_bindings.h). With none installed, asking stops the program with a
// message.
#pragma once

#include <cstdint>

#include "platform/bitmap32.h"

struct WorldPictureSource {
  const Bitmap32& (*Cursor)(bool facingRight) = nullptr;
  const Bitmap32& (*CursorEraser)() = nullptr;
  const Bitmap32* (*Stamp)(int32_t value) = nullptr;
};

// The 6 × 6 cursor facing right or left (an empty image when the artwork lacks it).
const Bitmap32& CursorPicture(bool facingRight);
// The picture that wipes the cursor's last place white.
const Bitmap32& CursorEraserPicture();
// The stamp a tool value names, or nullptr when it names none (the catalogue is a file).
const Bitmap32* StampPicture(int32_t value);
