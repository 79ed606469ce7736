/*
 * Cycles through the level's tool slots, spends the selected one and paints its effect into the
 * field at the cursor. SelectedTool indexes ToolSlots directly, with 0 meaning no tool, so usable
 * slots start at 1. A stamp acts at once; the digger only sets Digging and its start tick, the
 * cursor update then carves every frame, and DiggerTimeOut ends it.
 */
#include "world/tools.h"

#include <cmath>

#include "state/uvamo.h"
#include "platform/rounding.h"
#include "platform/tick_counter.h"
#include "world/field.h"
#include "world/world_events.h"
#include "world/world_pictures.h"

namespace {
// Darkening at the disc's edge; it fades to 0 at the outer radius.
const Extended RimDarkening = -50;

void PressStamp(int32_t value) {
  // A value that names no stamp image draws nothing: the catalogue is a file.
  const Bitmap32* stamp = StampPicture(value);
  if (stamp == nullptr) return;
  const Bitmap32& image = *stamp;
  const int64_t cx = RoundHalfEven(ToolCursor.X), cy = RoundHalfEven(ToolCursor.Y);
  // Both sides leave 8 free columns: the 5-wide cursor ends at cx + 4 and a right stamp starts at
  // cx + 13, while a left one ends at cx - 9.
  const int64_t x = ToolCursor.FacingRight ? cx + 13 : cx - image.Width - 8;
  const int64_t y = cy + 3 - image.Height / 2;
  BlendImage(image, int32_t(x), int32_t(y));
  ReportWorldEvent(WorldEvent::StampPressed, value);
}

void RemoveSelectedSlot() {
  ToolSlots.erase(ToolSlots.begin() + SelectedTool);
}
}  // namespace

void SelectNextTool() {
  SelectedTool += 1;
  if (SelectedTool > ToolCount()) SelectedTool = 0;
  ReportWorldEvent(WorldEvent::ToolSelectionChanged);
}

void SelectPreviousTool() {
  SelectedTool -= 1;
  if (SelectedTool < 0) SelectedTool = ToolCount();
  ReportWorldEvent(WorldEvent::ToolSelectionChanged);
}

void UseSelectedTool() {
  if (SelectedTool == 0) return;
  // The selection always names a slot; refuse quietly should it ever not.
  if (SelectedTool < 0 || SelectedTool > ToolCount()) return;
  const TToolSlot slot = ToolSlots[size_t(SelectedTool)];
  if (slot.Kind == StampKind) {
    PressStamp(slot.Value);
  } else if (slot.Kind == DiggerKind) {
    Digging = true;
    PlayState.DigStartTick = GetTickCount();
    ReportWorldEvent(WorldEvent::DiggingStarted);
  }
  // The slot is spent even when its stamp had no picture. Later slots move down one, so the same
  // number now selects the next tool; using 3 of 3 leaves 3 > 2 and falls back to 0.
  RemoveSelectedSlot();
  if (SelectedTool > ToolCount()) SelectedTool = 0;
  ReportWorldEvent(WorldEvent::ToolUsed);
}

void DiggerTimeOut() {
  // Unsigned subtraction keeps the elapsed time right when the tick counter wraps past zero.
  if (Digging && uint32_t(GetTickCount() - PlayState.DigStartTick) > DiggerMillis) {
    Digging = false;
    ReportWorldEvent(WorldEvent::DiggingEnded);
  }
}

void Carve(int32_t inner, int32_t outer, Extended cx, Extended cy) {
  const int64_t x0 = RoundHalfEven(cx - Extended(outer)), x1 = RoundHalfEven(cx + Extended(outer));
  const int64_t y0 = RoundHalfEven(cy - Extended(outer)), y1 = RoundHalfEven(cy + Extended(outer));
  for (int64_t x = x0; x <= x1; ++x) {
    if (x < 0 || x >= Field.Width) continue;
    for (int64_t y = y0; y <= y1; ++y) {
      if (y < 0 || y >= Field.Height) continue;
      const int32_t v = ReadPixel(int32_t(x), int32_t(y));
      if (v == EmptyColour) continue;
      const Extended dx = Extended(x) - cx;
      const Extended dy = Extended(y) - cy;
      const Extended d = Sqrt(dx * dx + dy * dy);
      if (d <= Extended(inner)) {
        WritePixel(int32_t(x), int32_t(y), EmptyColour);
      } else if (d <= Extended(outer)) {
        // With radii 5 and 10, d = 7 gives 3 * -50 / 5 = -30. Equal radii never divide by zero
        // here, as the first branch takes every d up to inner.
        const int64_t amount = RoundHalfEven((Extended(outer) - d) * RimDarkening / Extended(outer - inner));
        WritePixel(int32_t(x), int32_t(y), ShiftBrightness(v, int32_t(amount)));
      }
    }
  }
}
