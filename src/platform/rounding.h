// The game's one rounding rule: to nearest, exact halves to the even neighbour.
// llrint follows the current rounding mode, which the game never changes from
// round-to-nearest-even. The software extended type brings its own.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/extended.h"

inline int64_t RoundHalfEven(long double v) { return std::llrint(v); }
inline int64_t RoundHalfEven(double v) { return std::llrint(v); }
