// The game screen (the control showing the field) changes size. Layer locations and
// pointer positions are in its pixels, so the window and the replay must do this the
// same way, in the same order.
#pragma once

#include <cstdint>

// The new size applies, then the visible layers are redrawn at it.
void ResizeGameScreen(int32_t width, int32_t height);
