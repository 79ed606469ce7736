// Drawing a bitmap stretched into a destination rectangle: the game screen shows the
// 400 × 400 field at window size and each overlay layer inside its own rectangle.
#pragma once

#include "platform/bitmap32.h"

// A rectangle with float edges, as layer locations are kept. Right and Bottom exclusive.
struct TFloatRect {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
};

// Stretches the whole of src over dstRect (Right/Bottom exclusive) of dst, clipped to
// dst. src.StretchFilter picks nearest or bilinear sampling (bilinear interpolates
// alpha-weighted colours, so transparent pixels do not darken the edges); src.DrawMode
// decides between copying and blending by alpha × src.MasterAlpha / 255.
void StretchDraw(Bitmap32& dst, TRect dstRect, const Bitmap32& src);
// The float edges are rounded to whole pixels first (to nearest, halves to even).
void StretchDraw(Bitmap32& dst, TFloatRect dstRect, const Bitmap32& src);
