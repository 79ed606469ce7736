/*
 * Draws shapes straight into a picture, clipping whatever falls outside it. Lines are rows of
 * brush dots, outlines are four lines, and filled shapes are built from horizontal spans. Colours
 * arrive packed and are converted to ARGB as they are stored. Undo is not handled here, so the
 * caller has to bracket these calls as a stroke.
 */
#include "editor/field_tools.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "world/field.h"

namespace {
void Put(Bitmap32& picture, int32_t x, int32_t y, int32_t colour) {
  if (picture.Contains(x, y)) picture.At(x, y) = ArgbOfPacked(colour);
}

void Span(Bitmap32& picture, int32_t y, int32_t x1, int32_t x2, int32_t colour) {
  if (y < 0 || y >= picture.Height) return;
  // Clipping the ends once spares a test per pixel; a span wholly outside ends up with x1 above x2
  // and paints nothing.
  x1 = std::max(x1, 0);
  x2 = std::min(x2, picture.Width - 1);
  for (int32_t x = x1; x <= x2; ++x) picture.At(x, y) = ArgbOfPacked(colour);
}

int32_t BrushSize(int32_t size) { return std::clamp(size, 1, MaxBrushSize); }
}  // namespace

void PaintDot(Bitmap32& picture, int32_t x, int32_t y, int32_t colour, int32_t size) {
  size = BrushSize(size);
  // Offsets from the centre; an even size leans to the top left, as a pencil's does.
  const int32_t low = -(size / 2), high = low + size - 1;
  // Twice the coordinates, so the circle of an even brush centres between pixels.
  const int32_t centre2 = low + high;
  // The diameter squared, which is the radius squared in doubled coordinates. Size 4 covers
  // offsets -2 to 1 with centre2 -1: a corner gives 9 + 9 = 18, above 16, and is left out, while
  // its neighbour gives 9 + 1 = 10 and is painted.
  const int32_t r2 = size * size;
  for (int32_t dy = low; dy <= high; ++dy) {
    for (int32_t dx = low; dx <= high; ++dx) {
      const int32_t ex = 2 * dx - centre2, ey = 2 * dy - centre2;
      if (size <= 2 || ex * ex + ey * ey <= r2) Put(picture, x + dx, y + dy, colour);
    }
  }
}

void PaintLine(Bitmap32& picture, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour, int32_t size) {
  // Bresenham's line, with dy kept negative so that one error term serves both axes. Both steps
  // may happen in one round, which makes a diagonal move: (0,0) to (2,1) visits (0,0), (1,1) and
  // (2,1).
  const int32_t dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int32_t sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int32_t err = dx + dy;
  for (;;) {
    PaintDot(picture, x1, y1, colour, size);
    if (x1 == x2 && y1 == y2) break;
    const int32_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void PaintRectangle(Bitmap32& picture, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour, int32_t size,
                    bool filled) {
  const int32_t left = std::min(x1, x2), right = std::max(x1, x2);
  const int32_t top = std::min(y1, y2), bottom = std::max(y1, y2);
  // A filled rectangle ignores the brush size. An outline centres the brush on the edges, so a
  // thick one reaches outside the corners.
  if (filled) {
    for (int32_t y = top; y <= bottom; ++y) Span(picture, y, left, right, colour);
    return;
  }
  PaintLine(picture, left, top, right, top, colour, size);
  PaintLine(picture, right, top, right, bottom, colour, size);
  PaintLine(picture, right, bottom, left, bottom, colour, size);
  PaintLine(picture, left, bottom, left, top, colour, size);
}

void FillEllipse(Bitmap32& picture, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour) {
  const int32_t left = std::min(x1, x2), right = std::max(x1, x2);
  const int32_t top = std::min(y1, y2), bottom = std::max(y1, y2);
  // In doubled coordinates the centre and the half axes are whole numbers; a pixel is
  // inside when its centre is.
  const int64_t cx2 = left + right, cy2 = top + bottom;
  // 64 bits are needed for the products below: at 400 x 400 the right side is 25,600,000,000. In a
  // 4 x 4 box the top row gives 144 + 144 > 256 at x = 0 but 16 + 144 at x = 1, so it spans 1 to
  // 2.
  const int64_t a2 = right - left + 1, b2 = bottom - top + 1;
  for (int32_t y = top; y <= bottom; ++y) {
    const int64_t ey = 2 * int64_t(y) - cy2;
    int32_t first = right + 1, last = left - 1;
    for (int32_t x = left; x <= right; ++x) {
      const int64_t ex = 2 * int64_t(x) - cx2;
      if (ex * ex * b2 * b2 + ey * ey * a2 * a2 <= a2 * a2 * b2 * b2) {
        first = std::min(first, x);
        last = x;
      }
    }
    if (first <= last) Span(picture, y, first, last, colour);
  }
}

void FloodFill(Bitmap32& picture, int32_t x, int32_t y, int32_t colour) {
  if (!picture.Contains(x, y)) return;
  const uint32_t target = picture.At(x, y), paint = ArgbOfPacked(colour);
  // Without this, painting a colour over itself would leave the pixels matching and the loop would
  // never end.
  if (PackedOf(target) == colour) return;
  // Span filling with an explicit stack: at most one entry per pixel row and seed.
  std::vector<std::pair<int32_t, int32_t>> stack{{x, y}};
  while (!stack.empty()) {
    auto [sx, sy] = stack.back();
    stack.pop_back();
    // A seed may have been painted by another span since it was pushed.
    if (picture.At(sx, sy) != target) continue;
    int32_t l = sx, r = sx;
    while (l > 0 && picture.At(l - 1, sy) == target) --l;
    while (r + 1 < picture.Width && picture.At(r + 1, sy) == target) ++r;
    for (int32_t px = l; px <= r; ++px) picture.At(px, sy) = paint;
    for (const int32_t ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= picture.Height) continue;
      bool inRun = false;
      for (int32_t px = l; px <= r; ++px) {
        const bool match = picture.At(px, ny) == target;
        // One seed per unbroken run is enough, because the run is widened when the seed is taken.
        // Diagonal neighbours are not joined.
        if (match && !inRun) stack.emplace_back(px, ny);
        inRun = match;
      }
    }
  }
}

void PaintGoalCup(Bitmap32& picture, int32_t x, int32_t y, int32_t width, int32_t depth, int32_t colour) {
  // The minimum leaves one column between the two-pixel walls and one open row above the goal's
  // two rows.
  width = std::max(width, 5);
  depth = std::max(depth, 4);
  const int32_t right = x + width - 1, bottom = y + depth - 1;
  PaintRectangle(picture, x, y, x + 1, bottom, colour, 1, true);
  PaintRectangle(picture, right - 1, y, right, bottom, colour, 1, true);
  PaintRectangle(picture, x, bottom, right, bottom, colour, 1, true);
  PaintRectangle(picture, x + 2, bottom - 2, right - 2, bottom - 1, GoalColour, 1, true);
}

void PaintRamp(Bitmap32& picture, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour) {
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  // Columns are filled down to the lower end. From (0,10) to (4,12) their tops are 10, 11, 11, 12,
  // 12 and the base is 12.
  const int32_t base = std::max(y1, y2);
  for (int32_t x = x1; x <= x2; ++x) {
    // The slope's row at this column, rounded to nearest.
    const int32_t top = x2 == x1 ? std::min(y1, y2)
                                 : y1 + int32_t((int64_t(y2 - y1) * (x - x1) * 2 + (x2 - x1)) / (2 * (x2 - x1)));
    for (int32_t y = std::min(top, base); y <= base; ++y) Put(picture, x, y, colour);
  }
}

void PlaceSourceMarker(Bitmap32& picture, int32_t x, int32_t y) {
  // Tested before the old marker is erased, so a click outside does not lose it.
  if (!picture.Contains(x, y)) return;
  for (uint32_t& p : picture.Pixels) {
    if (PackedOf(p) == SourceMarkerColour) p = ArgbOfPacked(EmptyColour);
  }
  picture.At(x, y) = ArgbOfPacked(SourceMarkerColour);
}

int32_t PickColour(const Bitmap32& picture, int32_t x, int32_t y) {
  return picture.Contains(x, y) ? PackedOf(picture.At(x, y)) : OutsideField;
}
