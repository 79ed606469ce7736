// The data panel beside the game screen: the selected tool, the flow, emission and
// collection bars, the countdown or the sliding code box, and the level's text lines.
#pragma once

#include <cstdint>

#include "state/uvamo.h"

// The panel's text is PanelLargeFont, or this for a long first line (the size,
// PanelFontSize, is game state: state/uvamo.h).
inline constexpr int32_t PanelSmallFont = 12;

// The last step of every game frame. Refreshes the panel only when its rate gate opens
// ((21 − PanelRate) × 100 ms since the last refresh; every frame above 21), repaints
// the background when it must, draws what the state calls for, and has the window
// show the new panel at once.
void RefreshPanel();

// The bare panel background in the panel's filter, none of the level's texts shown
// yet: where a new level's panel and every full repaint start.
void RestorePanel();

// Right edge of a bar fill: left + round(part / whole × scale). A whole of 0 (or a
// result that is not a number) gives no width; the result stays in the 32-bit range.
int32_t BarFillRight(int32_t left, int64_t part, int64_t whole, int64_t scale);

// Right edge of the countdown fill for the given whole seconds still to wait.
int32_t CountdownFillRight(int64_t seconds, int32_t holdTime);
