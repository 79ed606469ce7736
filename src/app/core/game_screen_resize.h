// The game screen (the control showing the field) changes size. Layer locations and
// pointer positions are in its pixels, so the window and the replay must do this the
// same way, in the same order.
#pragma once

#include <cstdint>

// The resize request redraws the visible layers; then the new size applies.
void ResizeGameScreen(int32_t width, int32_t height);
