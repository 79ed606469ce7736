// The main window's four input handlers: key down, key up, pointer movement over the
// game screen (in control pixels) and a mouse button pressed over it.
#pragma once

#include <cstdint>

void FormKeyDown(uint16_t key);
void FormKeyUp(uint16_t key);
void kepMouseMove(int32_t x, int32_t y);
void kepMouseDown();

// Control pixel → field pixel: round(v × field / control), the product exact, the
// quotient in floating point, halves to even.
int32_t ControlToField(int32_t v, int32_t fieldSize, int32_t controlSize);
