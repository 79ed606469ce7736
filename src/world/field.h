// The world of a level is one picture, the game bitmap `Field`. Every rule of the
// simulation reads and writes its pixels as packed integers R + 256·G + 65536·B, with
// −1 for any point outside, and classifies them with the colour tests below.
#pragma once

#include <cstdint>

#include "state/uvamo.h"
#include "platform/bitmap32.h"

inline constexpr int32_t EmptyColour = 16777215;  // white: the only free pixel for water
inline constexpr int32_t WaterColour = 16711680;  // pure blue: a particle
inline constexpr int32_t GoalColour = 65280;      // pure green: collects particles
inline constexpr int32_t FloorColour = 0;         // black: sideways scans run along it
inline constexpr int32_t LightBoundary = 14145495;  // R215 G215 B215
inline constexpr int32_t SourceMarkerColour = 255 + 256 * 128 + 65536 * 255;
inline constexpr int32_t OutsideField = -1;

// Packed value of an ARGB pixel and back (alpha takes no part in the rules).
inline constexpr int32_t PackedOf(uint32_t argb) {
  return int32_t(RedOf(argb)) | (int32_t(GreenOf(argb)) << 8) | (int32_t(BlueOf(argb)) << 16);
}
inline constexpr uint32_t ArgbOfPacked(int32_t v) {
  return PackArgb(255, uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16));
}

inline int32_t ReadPixel(int32_t x, int32_t y) {
  if (!Field.Contains(x, y)) return OutsideField;
  return PackedOf(Field.At(x, y));
}

inline void WritePixel(int32_t x, int32_t y, int32_t v) {
  if (Field.Contains(x, y)) Field.At(x, y) = ArgbOfPacked(v);
}

// Colour classes, applied to a value returned by ReadPixel. All comparisons are signed.
inline constexpr bool IsEmpty(int32_t v) { return v == EmptyColour; }
inline constexpr bool IsWaterObstacle(int32_t v) { return v != EmptyColour; }
inline constexpr bool IsGoal(int32_t v) { return v == GoalColour; }
inline constexpr bool IsLight(int32_t v) {
  return v > LightBoundary && v != EmptyColour && v != WaterColour;
}
inline constexpr bool IsFloor(int32_t v) { return v == FloorColour; }
inline constexpr bool IsCursorPassable(int32_t v) { return v >= LightBoundary; }
inline constexpr bool IsHard(int32_t v) { return v < LightBoundary; }

// Copies a rectangle of an image into the field with its top-left at (x, y), opaque
// (the image's alpha is ignored), clipped to the field.
void CopyImageBlock(const Bitmap32& image, TRect sourceRect, int32_t x, int32_t y);
// Blends a whole image into the field by each pixel's own alpha, clipped.
void BlendImage(const Bitmap32& image, int32_t x, int32_t y);

// Adds amount to each of the three low bytes on its own, clamped to 0..255; the top
// byte comes back unchanged.
int32_t ShiftBrightness(int32_t c, int32_t amount);

struct TFieldRect {
  int32_t Left, Top, Right, Bottom;
};
// All four bounds inclusive.
inline constexpr bool PointInRect(int32_t x, int32_t y, TFieldRect r) {
  return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom;
}
