/*
 * Turns game state into the overlay layers: the card, the marker or halo, the stamp preview and
 * the code box. DrawLayer rebuilds one of them by index: its draw function copies a list image
 * where it needs a new one, adds texts, sets the blending and maps a field rectangle to control
 * pixels, and the layer then gets a new Generation. CreateLayers gives the layers their first
 * images, hidden until drawn, and DestroyLayers empties them. The card also dims the marker and
 * preview, so the order of rebuilds matters.
 */
#include "presentation/overlay_layers.h"

#include <algorithm>
#include <limits>
#include <string>

#include "state/uvamo.h"
#include "platform/platform_hooks.h"
#include "platform/rounding.h"
#include "platform/tick_counter.h"
#include "presentation/artwork_lists.h"
#include "world/field.h"
#include "world/tools.h"
#include "world/water_source.h"

namespace {
// One shared counter numbers the rebuilds of all layers, so a new Generation differs from the one
// before.
void MarkRebuilt(TBitmapLayer& layer) { layer.Generation = ++LastLayerGeneration; }

constexpr TFieldRect CardRect{80, 220, 320, 380};
constexpr TFieldRect CodeBoxRect{100, 320, 300, 370};
constexpr int32_t CardTextSize = 14;

constexpr uint8_t LevelCardAlpha = 225;
constexpr uint8_t ResultCardAlpha = 250;
constexpr uint8_t HaloAlpha = 210;
constexpr uint8_t PreviewAlpha = 200;
constexpr uint8_t CodeBoxAlpha = 250;
constexpr uint8_t FadedOverCardAlpha = 40;

// A saw-tooth from 0 up to 254 that restarts every 1020 ms.
uint8_t BlinkAlpha(uint32_t tick) { return uint8_t((tick % 1020u) / 4u); }

// The cursor's whole-pixel position, kept inside the 32-bit range.
int32_t RoundedCursor(Extended v) {
  const int64_t r = RoundHalfEven(v);
  return int32_t(std::clamp<int64_t>(r, std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max()));
}

// Field edges are formed in 64 bits, so a cursor at the end of the 32-bit range plus
// the halo's margin cannot overflow; |v| stays far below 2^32, the product below 2^63.
int32_t MapAxis(int64_t v, int32_t controlSize, int32_t fieldSize) {
  if (fieldSize <= 0) return 0;
  // Multiplying before dividing keeps the product exact: field pixel 80 of 400 on a 600-pixel
  // control gives 48000 / 400 = 120.
  const Extended q = Extended(v * int64_t(controlSize)) / Extended(fieldSize);
  return int32_t(std::clamp<int64_t>(RoundHalfEven(q), std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max()));
}

TLayerLocation MapEdges(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  TLayerLocation r;
  r.Left = float(MapAxis(left, GameScreenWidth, Field.Width));
  r.Top = float(MapAxis(top, GameScreenHeight, Field.Height));
  r.Right = float(MapAxis(right, GameScreenWidth, Field.Width));
  r.Bottom = float(MapAxis(bottom, GameScreenHeight, Field.Height));
  return r;
}

// Call it after Image is assigned: the assignment brings in the list image's own mode, filter and
// master alpha.
void SetLayerLook(TBitmapLayer& layer, uint8_t masterAlpha) {
  layer.Image.DrawMode = dmBlend;
  layer.Image.StretchFilter = sfLinear;
  layer.Image.MasterAlpha = masterAlpha;
}

void WriteLevelCardTexts(Bitmap32& card) {
  const std::string percent = std::to_string(GoalPercent(CurrentLevel.Goal, CurrentLevel.ParticleTotal));
  RenderText(card, 98, 45, CurrentLevel.Code.str(), CardTextSize);
  RenderText(card, 165, 70, std::to_string(CurrentLevel.FlowRate), CardTextSize);
  RenderText(card, 165, 100, std::to_string(CurrentLevel.ParticleTotal), CardTextSize);
  RenderText(card, 165, 133, std::to_string(CurrentLevel.Goal) + " (" + percent + "%)", CardTextSize);
  // Integer division truncates toward zero, as the card wants (-1500 ms shows -1).
  RenderText(card, 165, 163, std::to_string(CurrentLevel.HoldTime / 1000) + " sec", CardTextSize);
}

int ResultCardImage() {
  // Formed in 64 bits, so the largest index cannot overflow. With 5 levels, finishing level 5
  // gives 6 and the final card; level 4 gives 5, which is still compared by stage.
  const int64_t next = int64_t(CurrentLevel.LevelIndex) + 1;
  if (next > CurrentLevel.LevelCount()) return FinalImage;
  // A catalogue shorter than its count has no stage to compare with: plain level card.
  if (next < 0 || next >= int64_t(LevelCatalogue.size())) return LevelDoneImage;
  if (LevelCatalogue[size_t(next)].StageNumber > CurrentLevel.StageNumber) return StageDoneImage;
  return LevelDoneImage;
}

void DrawCardLayer() {
  if (!Playing) {
    CardLayer.Image = ListImage(BitmapList, CardImage);
    WriteLevelCardTexts(CardLayer.Image);
  } else if (PlayState.Collected >= CurrentLevel.Goal) {
    CardLayer.Image = ListImage(BitmapList, ResultCardImage());
  }
  SetLayerLook(CardLayer, Playing ? ResultCardAlpha : LevelCardAlpha);
  CardLayer.Location = MapEdges(CardRect.Left, CardRect.Top, CardRect.Right, CardRect.Bottom);
  CardLayer.Visible = true;
  // Rebuild the marker and tool layers before the card: each sets its own master alpha, which
  // would undo the dimming done here.
  if (Playing && PointInRect(RoundedCursor(ToolCursor.X), RoundedCursor(ToolCursor.Y), CardRect)) {
    // The halo and the preview lie above the card: nearly transparent there.
    MarkerLayer.Image.MasterAlpha = FadedOverCardAlpha;
    ToolLayer.Image.MasterAlpha = FadedOverCardAlpha;
  }
}

void DrawMarkerLayer() {
  const uint32_t tick = GetTickCount();
  // Unsigned subtraction stays right when the tick counter wraps between the level's start and
  // now.
  const uint32_t elapsed = tick - PlayState.StartTick;
  if (elapsed <= LevelIntroMillis) {
    MarkerLayer.Image = ListImage(BitmapList, MarkerImage);
    SetLayerLook(MarkerLayer, BlinkAlpha(tick));
    const int64_t sx = PlayState.SourceX, sy = PlayState.SourceY;
    // The 30 × 30 marker is squeezed into 20 field pixels: a source at x 100 gets 93 to 113.
    MarkerLayer.Location = MapEdges(sx - 7, sy - 7, sx + 13, sy + 13);
  } else {
    MarkerLayer.Image = ListImage(BitmapList, Digging ? DiggingHaloImage : HaloImage);
    SetLayerLook(MarkerLayer, Digging ? BlinkAlpha(tick) : HaloAlpha);
    const int64_t x = RoundedCursor(ToolCursor.X), y = RoundedCursor(ToolCursor.Y);
    // The halo's 5 × 5 hole (image pixels 8..12) lies over the cursor's pixels.
    MarkerLayer.Location = MapEdges(x - 8, y - 8, x + 13, y + 13);
  }
  MarkerLayer.Visible = true;
}

void DrawToolLayer() {
  // A slot whose value names no stamp image shows no preview at all.
  if (SelectedTool <= 0 || size_t(SelectedTool) >= ToolSlots.size() ||
      ToolSlots[size_t(SelectedTool)].Kind != StampKind ||
      !IsStampIndex(ToolSlots[size_t(SelectedTool)].Value)) {
    ToolLayer.Visible = false;
    return;
  }
  ToolLayer.Image = EszkozList[size_t(ToolSlots[size_t(SelectedTool)].Value)];
  SetLayerLook(ToolLayer, PreviewAlpha);
  const int64_t w = ToolLayer.Image.Width, h = ToolLayer.Image.Height;
  const int64_t x = RoundedCursor(ToolCursor.X), y = RoundedCursor(ToolCursor.Y);
  // The preview starts where the halo ends: with w 50 and x 100 it spans 113 to 163 facing right,
  // 42 to 92 facing left.
  const int64_t left = ToolCursor.FacingRight ? x + 13 : x - w - 8;
  const int64_t right = ToolCursor.FacingRight ? x + w + 13 : x - 8;
  // Both edges use h div 2, so an odd-height stamp is squeezed one row.
  ToolLayer.Location = MapEdges(left, y + 3 - h / 2, right, y + 3 + h / 2);
  ToolLayer.Visible = true;
}

void DrawCodeLayer() {
  // A fresh copy each time, or the new code would be drawn over the previous one.
  CodeLayer.Image = ListImage(BitmapList, CodeBoxImage);
  RenderText(CodeLayer.Image, 13, 26, PlayState.TypedCode.str(), CardTextSize);
  SetLayerLook(CodeLayer, CodeBoxAlpha);
  CodeLayer.Location = MapEdges(CodeBoxRect.Left, CodeBoxRect.Top, CodeBoxRect.Right, CodeBoxRect.Bottom);
  CodeLayer.Visible = true;
}
}  // namespace

const Bitmap32& ListImage(const std::vector<Bitmap32>& list, int n) {
  // Static, so the reference returned for an index outside the list, or for a list not yet filled,
  // outlives the call.
  static const Bitmap32 none;
  if (n < 0 || size_t(n) >= list.size()) return none;
  return list[size_t(n)];
}

int32_t FieldToControl(int32_t v, int32_t controlSize, int32_t fieldSize) {
  return MapAxis(v, controlSize, fieldSize);
}

TLayerLocation MapFieldRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return MapEdges(left, top, right, bottom);
}

int64_t GoalPercent(int32_t goal, int32_t total) {
  if (total == 0) return 0;
  // The product is formed in 64 bits, and ties go to the even number: 1 of 8 is 12.5 and shows 12.
  return RoundHalfEven(Extended(int64_t(goal) * 100) / Extended(total));
}

void CreateLayers() {
  // A second call leaves the existing layers and their numbers alone. The artwork must be loaded
  // first, since the images are copied from the list here.
  if (LayersCreated) return;
  CardLayer = TBitmapLayer{ListImage(BitmapList, CardImage), {}, false};
  MarkerLayer = TBitmapLayer{ListImage(BitmapList, MarkerImage), {}, false};
  ToolLayer = TBitmapLayer{};
  ToolLayer.Image.SetSize(100, 50);
  CodeLayer = TBitmapLayer{ListImage(BitmapList, CodeBoxImage), {}, false};
  for (TBitmapLayer& layer : Layers) MarkRebuilt(layer);
  LayersCreated = true;
}

void DestroyLayers() {
  for (TBitmapLayer& layer : Layers) {
    layer = TBitmapLayer{};
    // Marked after the reset, which would otherwise take Generation back to its default.
    MarkRebuilt(layer);
  }
  LayersCreated = false;
}

void DrawLayer(int n) {
  switch (n) {
    case CardLayerIndex: DrawCardLayer(); break;
    case MarkerLayerIndex: DrawMarkerLayer(); break;
    case ToolLayerIndex: DrawToolLayer(); break;
    case CodeLayerIndex: DrawCodeLayer(); break;
    // An unknown index must leave here, before n is used to index Layers.
    default: return;
  }
  MarkRebuilt(Layers[n]);
}
