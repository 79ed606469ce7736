/*
 * Paints the data panel into PanelBitmap, which keeps its pixels between refreshes. RefreshPanel
 * first asks the rate gate, then repaints background and tool picture only when they may not stay,
 * and draws bars, countdown or code box, and texts on top. PanelTextShown ties the parts together:
 * RestorePanel clears the flags as it wipes the texts, and the drawing steps set them. Near the
 * end the tick is stamped that the gate measures from.
 */
#include "presentation/data_panel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "state/uvamo.h"
#include "platform/platform_hooks.h"
#include "platform/raster_shapes.h"
#include "platform/rounding.h"
#include "platform/services.h"
#include "platform/tick_counter.h"
#include "presentation/artwork_lists.h"
#include "presentation/overlay_layers.h"
#include "world/tools.h"
#include "world/water_source.h"

namespace {

constexpr uint32_t White = 0xFFFFFFFFu;
constexpr uint32_t Blue = 0xFF0000FFu;
constexpr uint32_t LimeGreen = 0xFF00FF00u;
constexpr uint32_t CodeBoxBlue = PackArgb(255, 155, 196, 244);

// After the intro, the hold time and this long again the background stays put.
constexpr int64_t OpeningPhaseMillis = 10500;
// The code box comes to rest 1500 ms after the water starts, at this offset.
constexpr int64_t CodeBoxRestOffset = 150;

constexpr TRect FlowFrame{140, 320, 180, 336};
constexpr TRect EmissionFrame{20, 200, 180, 216};
constexpr TRect CollectionFrame{20, 280, 180, 296};
constexpr TRect CountdownFrame{20, 120, 180, 136};
constexpr int32_t BarLength = 160;

struct DelayedLine {
  std::string TCurrentLevel::*text;
  int64_t delay;  // milliseconds after the level start, strictly greater
  int32_t x, y;
};
// Text2..Text4; Text1 comes at every state and needs no delay.
const DelayedLine DelayedLines[3] = {{&TCurrentLevel::Text2, 1166, 10, 418},
                                     {&TCurrentLevel::Text3, 2333, 10, 446},
                                     {&TCurrentLevel::Text4, 3500, 10, 472}};

int32_t ToInt32(int64_t v) {
  return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Milliseconds since the level start, read from the clock now, wrap-around harmless.
int64_t Elapsed() { return int64_t(uint32_t(GetTickCount() - PlayState.StartTick)); }

bool RateGateOpen() {
  // A PanelRate of 16 gives 500 ms, and the gate opens at 501. At 21 the interval is 0, so the
  // counter must still have moved on.
  const int32_t interval = (21 - int32_t(Settings.PanelRate)) * 100;
  if (interval < 0) return true;
  return int64_t(uint32_t(GetTickCount() - PlayState.PanelTick)) > interval;
}

// While this is false each refresh starts from a bare background with the text flags cleared, so a
// delayed line gets a new try. A hold time of 10000 keeps the background from 20501 ms on.
bool BackgroundStays() {
  if (!Playing || SelectedTool != LastPanelTool) return false;
  const int64_t settled = int64_t(CurrentLevel.HoldTime) + OpeningPhaseMillis;
  return settled < 0 || Elapsed() > settled;
}

// The picture of the selected slot, or null when no existing slot is selected or its
// kind (or stamp index) has none.
const Bitmap32* SelectedToolPicture() {
  if (SelectedTool < 1 || SelectedTool > ToolCount() || size_t(SelectedTool) >= ToolSlots.size()) return nullptr;
  const TToolSlot& slot = ToolSlots[size_t(SelectedTool)];
  if (slot.Kind == StampKind) return IsStampIndex(slot.Value) ? &EszkozList[size_t(slot.Value)] : nullptr;
  if (slot.Kind == DiggerKind && size_t(DiggerImage) < BitmapList.size()) return &BitmapList[DiggerImage];
  return nullptr;
}

void RepaintBackground() {
  RestorePanel();
  if (const Bitmap32* picture = SelectedToolPicture()) {
    // Blended from a copy: the artwork lists stay as they were read.
    Bitmap32 look = *picture;
    look.DrawMode = dmBlend;
    // Centred on (100, 550): the 165 × 60 digger icon has its top left corner at (18, 520).
    DrawBitmap(PanelBitmap, 100 - look.Width / 2, 550 - look.Height / 2, look);
  }
}

void DrawBar(TRect frame, int32_t fillRight, uint32_t fillColour) {
  RoundRect(PanelBitmap, frame, White);
  RoundRect(PanelBitmap, TRect{frame.Left, frame.Top, fillRight, frame.Bottom}, fillColour);
}

void DrawBars() {
  const int32_t flowRight = ToInt32(int64_t(FlowFrame.Left) + 4 * int64_t(CurrentLevel.FlowRate));
  DrawBar(FlowFrame, flowRight, Blue);
  const int64_t total = CurrentLevel.ParticleTotal;
  DrawBar(EmissionFrame, BarFillRight(EmissionFrame.Left, PlayState.ParticleCount(), total, BarLength), Blue);
  DrawBar(CollectionFrame, BarFillRight(CollectionFrame.Left, PlayState.Collected, total, BarLength), LimeGreen);
  // The same scale as the fill above, so the fill meets the line when Collected equals Goal.
  const int32_t goalX = BarFillRight(CollectionFrame.Left, CurrentLevel.Goal, total, BarLength);
  DrawLine(PanelBitmap, goalX, CollectionFrame.Top, goalX, CollectionFrame.Bottom);
}

void DrawCodeBox() {
  const int64_t sinceIntro = int64_t(uint32_t(uint32_t(Elapsed()) - LevelIntroMillis));
  // One pixel per 10 ms after the hold time: at 1200 ms w is 120 and the box spans -23 to 155, at
  // rest 7 to 185.
  const int64_t w = std::min((sinceIntro - CurrentLevel.HoldTime) / 10, CodeBoxRestOffset);
  RoundRect(PanelBitmap, TRect{ToInt32(w - 143), 77, ToInt32(w + 35), 151}, CodeBoxBlue);
  const int32_t x = ToInt32(w - 140);
  // The literal is split because a hex escape takes in each hex digit after it, and d is one.
  RenderText(PanelBitmap, x, 80, "K\xF3" "d: " + CurrentLevel.Code.str(), PanelFontSize);
  RenderText(PanelBitmap, x, 100, "Szint: " + std::to_string(CurrentLevel.StageNumber), PanelFontSize);
  RenderText(PanelBitmap, x, 120, "P\xE1lya: " + std::to_string(CurrentLevel.LevelNumber), PanelFontSize);
}

void DrawCountdownOrCodeBox() {
  const int64_t remaining =
      int64_t(PlayState.StartTick) + CurrentLevel.HoldTime + int64_t(LevelIntroMillis) - int64_t(GetTickCount());
  // Division truncates toward zero, so -999 ms still counts as 0 and the code box first appears at
  // -1000.
  int64_t seconds = remaining / 1000;
  if (seconds >= 0) {
    // During the intro more than the hold time remains; the limit keeps the bar at full length.
    seconds = std::min<int64_t>(seconds, CurrentLevel.HoldTime / 1000);
    DrawBar(CountdownFrame, CountdownFillRight(seconds, CurrentLevel.HoldTime), LimeGreen);
  } else {
    DrawCodeBox();
  }
}

void DrawDelayedLines() {
  for (int n = 0; n < 3; ++n) {
    bool& shown = PanelTextShown[n + 1];
    if (shown) continue;
    const DelayedLine& line = DelayedLines[n];
    if (Elapsed() > line.delay) RenderText(PanelBitmap, line.x, line.y, CurrentLevel.*line.text, PanelFontSize);
    shown = true;
  }
}
}  // namespace

void RestorePanel() {
  PanelBitmap = ListImage(BitmapList, PanelBackgroundImage);
  PanelBitmap.StretchFilter = Settings.PanelFilter ? sfLinear : sfNearest;
  for (bool& shown : PanelTextShown) shown = false;
}

int32_t BarFillRight(int32_t left, int64_t part, int64_t whole, int64_t scale) {
  if (whole == 0) return left;
  const Extended width = Extended(part) / Extended(whole) * Extended(scale);
  if (!IsFinite(width)) return left;
  // The width is limited before it is rounded, so the sum fits 64 bits. Ties go to the even
  // number: 1 of 64 at scale 160 is 2.5 and adds 2.
  const Extended limit = std::numeric_limits<int32_t>::max();
  return ToInt32(int64_t(left) + RoundHalfEven(std::clamp(width, -limit, limit)));
}

int32_t CountdownFillRight(int64_t seconds, int32_t holdTime) {
  // Below a whole second of hold time there is nothing to count down.
  if (holdTime < 1000) return CountdownFrame.Left;
  // Seconds are set against milliseconds, hence the factor 1000: 4 s of 10000 ms gives 4 / 10000 ×
  // 160000 = 64, so the fill ends at 84.
  return BarFillRight(CountdownFrame.Left, seconds, holdTime, int64_t(BarLength) * 1000);
}

void RefreshPanel() {
  if (!RateGateOpen()) return;
  if (!BackgroundStays()) RepaintBackground();
  PanelFontSize = PanelLargeFont;
  if (Playing) {
    DrawBars();
    DrawCountdownOrCodeBox();
    PanelFontSize = PanelSmallFont;
    DrawDelayedLines();
  }
  // The size is whatever the steps above left: small while playing, large otherwise.
  if (!PanelTextShown[0]) {
    RenderText(PanelBitmap, 10, 390, CurrentLevel.Text1, PanelFontSize);
    PanelTextShown[0] = true;
  }
  // Recorded only by a refresh that passed the gate, so a tool change made while it was closed
  // still forces a repaint later.
  LastPanelTool = SelectedTool;
  PlayState.PanelTick = GetTickCount();
  if (Services().RepaintPanel) Services().RepaintPanel();  // the host shows it at once
}
