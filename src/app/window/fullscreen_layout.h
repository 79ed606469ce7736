// The layout of the two views in full screen: both keep their shapes. The game screen
// is the square as tall as the screen, the data panel keeps its 1 : 3 shape (its
// bitmap is 200 × 600) beside it, and the pair stands centred on a dark background.
// A screen too narrow for that (portrait) gets the largest pair that fits its width.
#pragma once

#include "app/window/window_layout.h"

// The panel's width for a given height: a third of it, to the nearest pixel.
int32_t PanelWidthForHeight(int32_t height);

TViewLayout FullScreenLayout(TWindowSize screen);
