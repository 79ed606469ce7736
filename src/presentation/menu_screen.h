// The menu screen: while no level runs, every frame paints the title, the three
// buttons (lit under the pointer) and a drifting bubble afresh into the field.
#pragma once

#include "world/field.h"

// Hit rectangles of the three menu buttons, in field pixels, all bounds inclusive. With
// 250 × 40 images they reach one pixel past each image and overlap on rows 180 and 220.
inline constexpr TFieldRect StartButtonRect{75, 140, 325, 180};
inline constexpr TFieldRect SettingsButtonRect{75, 180, 325, 220};
inline constexpr TFieldRect ExitButtonRect{75, 220, 325, 260};

// Where the bubble comes back after it has climbed out of sight.
inline constexpr int32_t BubbleRestartRow = 450;

// The menu branch of a game frame: arrow pointer, white field, title, buttons, bubble.
// Draws Random(3), Random(2), Random(600) and, on a restart, Random(400), in that order.
void MenuFrame();
