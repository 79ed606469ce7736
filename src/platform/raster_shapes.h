// Canvas shapes the data panel draws: a GDI-style rounded rectangle and a 1-pixel line.
#pragma once

#include "platform/bitmap32.h"

inline constexpr uint32_t OpaqueBlack = 0xFF000000u;

// Fills [Left, Right) × [Top, Bottom) with `fill`, corners cut by quarter ellipses of
// ellipseW × ellipseH (a pixel is inside when its centre is inside the ellipse), and
// outlines the shape with a 1-pixel line of `outline`. Clipped to dst.
void RoundRect(Bitmap32& dst, TRect r, uint32_t fill, int32_t ellipseW = 5, int32_t ellipseH = 5,
               uint32_t outline = OpaqueBlack);

// A 1-pixel line from (x1, y1) towards (x2, y2); the end point itself is not drawn.
void DrawLine(Bitmap32& dst, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
              uint32_t colour = OpaqueBlack);

// Fills [Left, Right) × [Top, Bottom) with one colour, clipped.
void FillRect(Bitmap32& dst, TRect r, uint32_t colour);
