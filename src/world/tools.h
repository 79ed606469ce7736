// The level's one-shot tools: stamps pressed into the field beside the cursor, and
// the digger that lets the cursor through hard terrain for 5 seconds while it carves
// a tunnel with a darkened rim.
#pragma once

#include <cstdint>

#include "platform/extended.h"

inline constexpr uint8_t StampKind = 0;
inline constexpr uint8_t DiggerKind = 1;
inline constexpr uint32_t DiggerMillis = 5000;
inline constexpr int32_t DiggerInnerRadius = 5;
inline constexpr int32_t DiggerOuterRadius = 10;

// E and Q: cycle the selection through 0 (nothing), 1 .. ToolCount().
void SelectNextTool();
void SelectPreviousTool();
// Space: applies the selected tool and removes its slot.
void UseSelectedTool();
// Top of every play frame: the digger goes off once more than 5000 ms have passed.
void DiggerTimeOut();
// Clears the disc within `inner` of (cx, cy) and darkens the ring out to `outer`,
// the more the nearer to the disc.
void Carve(int32_t inner, int32_t outer, Extended cx, Extended cy);
