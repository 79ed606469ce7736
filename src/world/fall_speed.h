// The value of a particle's fall speed and the fall steps it gives: the sum of Steps
// increments of 0.1, added one at a time in 80-bit precision as the water rule says,
// and that sum rounded to nearest with halves to even. The roundings come from a table
// summed once (and lengthened when a speed passes its end), so the water step never
// touches an extended value and its results stay those of the running sum.
#pragma once

#include <cstdint>

#include "platform/extended.h"
#include "state/uvamo.h"

namespace fall_speed_detail {
extern const int32_t* StepTable;
extern uint32_t StepTableLength;
int32_t StepsBeyondTable(uint32_t steps);
}  // namespace fall_speed_detail

// round(Speed): the one-pixel drops of one fall pass.
inline int32_t FallSteps(TFallSpeed speed) {
  using namespace fall_speed_detail;
  return speed.Steps < StepTableLength ? StepTable[speed.Steps] : StepsBeyondTable(speed.Steps);
}
// Speed as the running 80-bit sum.
Extended FallSpeedValue(TFallSpeed speed);
// One falling frame's growth, by 0.1. It stops at the largest count, about two years
// of falling at 64 frames a second, rather than wrapping to 0.
inline void GrowFallSpeed(TFallSpeed& speed) {
  if (speed.Steps != UINT32_MAX) speed.Steps += 1;
}
