// The painting tools of the editor, on a level picture (ARGB pixels; the game reads
// R + 256 G + 65536 B of each). Everything clips at the picture's edges; no tool
// blends, so every pixel gets exactly the colour chosen.
#pragma once

#include <cstdint>

#include "platform/bitmap32.h"

// A round brush of `size` pixels across (1 paints one pixel) centred on (x, y).
void PaintDot(Bitmap32& picture, int32_t x, int32_t y, int32_t colour, int32_t size);
// The brush dragged from one point to the other, both ends included.
void PaintLine(Bitmap32& picture, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour, int32_t size);
// The rectangle between two corners (both included): its outline drawn with the
// brush, or the whole of it when `filled`.
void PaintRectangle(Bitmap32& picture, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour, int32_t size,
                    bool filled);
// The filled ellipse inscribed in the rectangle between two corners (both included).
void FillEllipse(Bitmap32& picture, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour);
// Paints the 4-connected area of pixels of exactly the colour at (x, y).
void FloodFill(Bitmap32& picture, int32_t x, int32_t y, int32_t colour);
// A cup that catches water: two walls of `colour` and a bottom of goal green on a
// floor of `colour`, its top-left corner at (x, y), `width` by `depth` pixels.
void PaintGoalCup(Bitmap32& picture, int32_t x, int32_t y, int32_t width, int32_t depth, int32_t colour);
// A ramp: the triangle below the slope from (x1, y1) to (x2, y2) down to the lower
// of the two rows, filled with `colour`, so water running down the slope stays on it.
void PaintRamp(Bitmap32& picture, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour);
// Moves the water source to (x, y): every other marker pixel becomes empty, since
// the game uses only the first one it finds.
void PlaceSourceMarker(Bitmap32& picture, int32_t x, int32_t y);
// The packed colour at (x, y), or -1 outside the picture.
int32_t PickColour(const Bitmap32& picture, int32_t x, int32_t y);

// The most pixels across a brush may be.
inline constexpr int32_t MaxBrushSize = 64;
