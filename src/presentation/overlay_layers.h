// The four overlay pictures that float above the game screen without touching the
// field: the level/result card, the source marker or cursor halo, the stamp preview
// and the code-entry box. This is the model only (image, location, visibility); the
// window's compositor paints the visible ones over the stretched field, in index
// order, each image stretched into its location and blended by alpha × master alpha.
#pragma once

#include <cstdint>
#include <vector>

#include "state/uvamo.h"
#include "platform/bitmap32.h"
#include "platform/stretch_draw.h"

// The layers, their size and the game screen's size are game state (state/uvamo.h).

// The layers by index, as DrawLayer takes them: index 0 is painted first, 3 on top.
inline constexpr int CardLayerIndex = 0;    // the level card, later the result card
inline constexpr int MarkerLayerIndex = 1;  // the source marker, later the cursor halo
inline constexpr int ToolLayerIndex = 2;    // the stamp preview
inline constexpr int CodeLayerIndex = 3;    // the code-entry box

inline TBitmapLayer& CardLayer = Layers[CardLayerIndex];
inline TBitmapLayer& MarkerLayer = Layers[MarkerLayerIndex];
inline TBitmapLayer& ToolLayer = Layers[ToolLayerIndex];
inline TBitmapLayer& CodeLayer = Layers[CodeLayerIndex];

// Creates the four layers once (card, marker, an empty 100 × 50 tool image, code box),
// all hidden. Later calls do nothing.
void CreateLayers();
// Puts the layers back to "not created" (tests, and a fresh start-up).
void DestroyLayers();
// Rebuilds layer n (0..3) from the game state, places it and shows it.
void DrawLayer(int n);

// Field coordinate → control coordinate: round(v × control / field), the product exact,
// the quotient in floating point, halves to even. A field without size maps to 0.
int32_t FieldToControl(int32_t v, int32_t controlSize, int32_t fieldSize);
// A field rectangle mapped edge by edge with the current control and field sizes.
TLayerLocation MapFieldRect(int32_t left, int32_t top, int32_t right, int32_t bottom);

// The percentage of the level card: round(goal × 100 / total), 0 when total is 0.
int64_t GoalPercent(int32_t goal, int32_t total);

// Image n of a list, or an empty image when the list has no such entry (so a short or
// unfilled list can never be read past its end).
const Bitmap32& ListImage(const std::vector<Bitmap32>& list, int n);
