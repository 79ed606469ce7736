#include "world/fall_speed.h"

#include <vector>

#include "platform/extended.h"
#include "platform/rounding.h"

namespace {
// Over a minute of falling: far more than any drop in a level. A longer fall (a
// particle nudged to and fro above a gap) lengthens the table by 4 bytes a frame.
constexpr uint32_t FirstLength = 4096;

struct StepTableStore {
  std::vector<int32_t> Steps;
  Extended Sum = 0;  // the speed after Steps.size() − 1 increments

  StepTableStore() {
    Steps.push_back(0);
    Reach(FirstLength - 1);
  }
  void Reach(uint32_t steps) {
    while (Steps.size() <= steps) {
      Sum += extended_constants::OneTenth;
      Steps.push_back(int32_t(RoundHalfEven(Sum)));
    }
    fall_speed_detail::StepTable = Steps.data();
    fall_speed_detail::StepTableLength = uint32_t(Steps.size());
  }
};

StepTableStore& Store() {
  static StepTableStore store;
  return store;
}
}  // namespace

namespace fall_speed_detail {
const int32_t* StepTable = nullptr;
uint32_t StepTableLength = 0;

// Also the first look-up of all, which finds the table still empty.
int32_t StepsBeyondTable(uint32_t steps) {
  Store().Reach(steps);
  return StepTable[steps];
}
}  // namespace fall_speed_detail

Extended FallSpeedValue(TFallSpeed speed) {
  Extended sum = 0;
  for (uint32_t k = 0; k < speed.Steps; ++k) sum += extended_constants::OneTenth;
  return sum;
}
