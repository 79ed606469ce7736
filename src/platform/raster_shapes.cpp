#include "platform/raster_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// How many pixels row `i` (counted from the nearer horizontal edge) loses at each end.
int32_t CornerInset(int32_t i, int32_t ellipseW, int32_t ellipseH) {
  const double rx = ellipseW / 2.0, ry = ellipseH / 2.0;
  if (rx <= 0 || ry <= 0 || i + 0.5 >= ry) return 0;
  const double t = (ry - (i + 0.5)) / ry;
  const double half = rx * std::sqrt(std::max(0.0, 1.0 - t * t));
  // Pixel j of the corner is inside when its centre lies within the ellipse.
  int32_t inset = 0;
  while (inset < ellipseW && (rx - (inset + 0.5)) > half) ++inset;
  return inset;
}

}  // namespace

void FillRect(Bitmap32& dst, TRect r, uint32_t colour) {
  const int32_t x0 = std::max(r.Left, 0), x1 = std::min(r.Right, dst.Width);
  const int32_t y0 = std::max(r.Top, 0), y1 = std::min(r.Bottom, dst.Height);
  for (int32_t y = y0; y < y1; ++y)
    for (int32_t x = x0; x < x1; ++x) dst.At(x, y) = colour;
}

void RoundRect(Bitmap32& dst, TRect r, uint32_t fill, int32_t ellipseW, int32_t ellipseH,
               uint32_t outline) {
  const int64_t w = int64_t(r.Right) - r.Left, h = int64_t(r.Bottom) - r.Top;
  if (w <= 0 || h <= 0) return;
  ellipseW = int32_t(std::clamp<int64_t>(ellipseW, 0, w));
  ellipseH = int32_t(std::clamp<int64_t>(ellipseH, 0, h));
  auto inset = [&](int64_t row) {
    return CornerInset(int32_t(std::min(row, h - 1 - row)), ellipseW, ellipseH);
  };
  auto inside = [&](int64_t col, int64_t row) {
    if (row < 0 || row >= h) return false;
    const int32_t in = inset(row);
    return col >= in && col < w - in;
  };
  const int64_t y0 = std::max<int64_t>(0, -int64_t(r.Top)), y1 = std::min<int64_t>(h, int64_t(dst.Height) - r.Top);
  for (int64_t row = y0; row < y1; ++row) {
    const int32_t in = inset(row);
    const int64_t c0 = std::max<int64_t>(in, -int64_t(r.Left));
    const int64_t c1 = std::min<int64_t>(w - in, int64_t(dst.Width) - r.Left);
    for (int64_t col = c0; col < c1; ++col) {
      // An edge pixel has a 4-neighbour outside the shape: the outline stays one pixel wide.
      const bool edge = !inside(col - 1, row) || !inside(col + 1, row) || !inside(col, row - 1) ||
                        !inside(col, row + 1);
      dst.At(int32_t(r.Left + col), int32_t(r.Top + row)) = edge ? outline : fill;
    }
  }
}

void DrawLine(Bitmap32& dst, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour) {
  // Bresenham; the loop stops before plotting the end point.
  int64_t x = x1, y = y1;
  const int64_t dx = std::llabs(int64_t(x2) - x1), dy = -std::llabs(int64_t(y2) - y1);
  const int64_t stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
  int64_t err = dx + dy;
  while (x != x2 || y != y2) {
    if (x >= 0 && y >= 0 && x < dst.Width && y < dst.Height) dst.At(int32_t(x), int32_t(y)) = colour;
    const int64_t e2 = 2 * err;
    if (e2 >= dy) { err += dy; x += stepX; }
    if (e2 <= dx) { err += dx; y += stepY; }
  }
}
