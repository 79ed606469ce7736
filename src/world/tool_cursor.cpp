#include "world/tool_cursor.h"

#include <algorithm>
#include <limits>

#include "platform/extended.h"
#include "platform/rounding.h"
#include "state/uvamo.h"
#include "world/field.h"
#include "world/tools.h"
#include "world/world_events.h"
#include "world/world_pictures.h"

namespace {
constexpr TRect CursorBlock{0, 0, 5, 5};
constexpr int64_t CursorSize = 5;

constexpr Extended Gravity = extended_constants::OneHundredth;
constexpr Extended Thrust = extended_constants::ThreeHundredths;
constexpr Extended Friction = extended_constants::OneThousandth;

int64_t Round(Extended v) { return RoundHalfEven(v); }

// Probe coordinates stay inside the 32-bit range; everything that far out is outside
// the field anyway.
int32_t Clamp32(int64_t v) {
  return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void PaintCursorImage(const Bitmap32& image) {
  CopyImageBlock(image, CursorBlock, Clamp32(Round(ToolCursor.X)), Clamp32(Round(ToolCursor.Y)));
}

// Moves `pos` by `delta` along one axis, probing the lines the square newly enters.
// `passable(line)` tests one column (or row) at the other axis's fixed position.
template <typename Passable>
Extended MoveAlong(Extended pos, Extended delta, Passable passable) {
  const int64_t b = Round(pos);
  const int64_t c = Round(pos + delta);
  if (c > b) {
    // From just beyond the old square up to just beyond the target square.
    for (int64_t line = b + CursorSize; line <= c + CursorSize; ++line) {
      if (!passable(Clamp32(line))) return Extended(line - CursorSize);
    }
  } else if (c < b) {
    for (int64_t line = b - 1; line >= c; --line) {
      if (!passable(Clamp32(line))) return Extended(line + 1);
    }
  }
  return pos + delta;
}

// The velocity becomes the distance really moved, or 0 when the move was blocked at
// once or snapped backwards.
void TakeMovedDistance(Extended& velocity, Extended oldPos, Extended newPos) {
  const Extended moved = newPos - oldPos;
  if ((velocity < 0 && moved < 0) || (velocity > 0 && moved > 0)) {
    velocity = moved;
  } else {
    velocity = 0;
  }
}
}  // namespace

void ApplyFriction(Extended& v) {
  if (v > 0) {
    v -= Friction;
    if (v < 0) v = 0;
  } else {
    v += Friction;
    if (v > 0) v = 0;
  }
}

bool ColumnPassable(int32_t col, int32_t row) {
  if (Digging && col >= 0 && col < Field.Width) return true;
  for (int32_t k = 0; k < CursorSize; ++k) {
    if (IsHard(ReadPixel(col, Clamp32(int64_t(row) + k)))) return false;
  }
  return true;
}

bool RowPassable(int32_t col, int32_t row) {
  if (Digging && row >= 0 && row < Field.Height) return true;
  for (int32_t k = 0; k < CursorSize; ++k) {
    if (IsHard(ReadPixel(Clamp32(int64_t(col) + k), row))) return false;
  }
  return true;
}

Extended MoveCursorX(Extended dx) {
  const int32_t row = Clamp32(Round(ToolCursor.Y));
  return MoveAlong(ToolCursor.X, dx, [row](int32_t col) { return ColumnPassable(col, row); });
}

Extended MoveCursorY(Extended dy) {
  const int32_t col = Clamp32(Round(ToolCursor.X));
  return MoveAlong(ToolCursor.Y, dy, [col](int32_t row) { return RowPassable(col, row); });
}

void UpdateToolCursor() {
  ReportWorldEvent(WorldEvent::CursorFrameBegun);
  PaintCursorImage(CursorEraserPicture());

  ToolCursor.VY += Gravity;
  if (KeyUpHeld) {
    ToolCursor.VY -= Thrust;
  } else if (KeyDownHeld) {
    ToolCursor.VY += Thrust;
  } else {
    ApplyFriction(ToolCursor.VY);
  }
  if (KeyLeftHeld) {
    ToolCursor.FacingRight = false;
    ToolCursor.VX -= Thrust;
  } else if (KeyRightHeld) {
    ToolCursor.FacingRight = true;
    ToolCursor.VX += Thrust;
  } else {
    ApplyFriction(ToolCursor.VX);
  }

  const Extended oldX = ToolCursor.X;
  ToolCursor.X = MoveCursorX(ToolCursor.VX);
  TakeMovedDistance(ToolCursor.VX, oldX, ToolCursor.X);
  // The vertical move probes at the new X.
  const Extended oldY = ToolCursor.Y;
  ToolCursor.Y = MoveCursorY(ToolCursor.VY);
  TakeMovedDistance(ToolCursor.VY, oldY, ToolCursor.Y);

  ReportWorldEvent(WorldEvent::CursorMoved);
  if (Digging) Carve(DiggerInnerRadius, DiggerOuterRadius, ToolCursor.X, ToolCursor.Y);
  PaintCursorImage(CursorPicture(ToolCursor.FacingRight));
  ReportWorldEvent(WorldEvent::CursorPainted);
}
