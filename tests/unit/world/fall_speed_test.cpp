#include "world/fall_speed.h"

#include <gtest/gtest.h>

#include "platform/rounding.h"

namespace {

TEST(FallSpeedTest, TableMatchesTheRunningEightyBitSumPastItsFirstLength) {
  // The first table holds 4096 entries; the look-ups past it lengthen it, and every
  // entry must still be the rounding of 0.1L added one at a time.
  long double sum = 0.0L;
  for (uint32_t steps = 0; steps <= 20000; ++steps) {
    ASSERT_EQ(FallSteps(TFallSpeed{steps}), RoundHalfEven(sum)) << steps;
    if (steps % 997 == 0) {
      ASSERT_EQ(FallSpeedValue(TFallSpeed{steps}), sum) << steps;
    }
    sum += 0.1L;
  }
}

TEST(FallSpeedTest, HalvesGoToEvenAndGrowthStopsAtTheLargestCount) {
  // 0.5 after five increments rounds to 0, and 2.5 after twenty-five to 2, as the
  // running sum lands on or next to those halves.
  EXPECT_EQ(FallSteps(TFallSpeed{5}), 0);
  EXPECT_EQ(FallSteps(TFallSpeed{6}), 1);
  EXPECT_EQ(FallSteps(TFallSpeed{25}), 2);
  EXPECT_EQ(FallSteps(TFallSpeed{26}), 3);
  TFallSpeed speed{UINT32_MAX - 1};
  GrowFallSpeed(speed);
  EXPECT_EQ(speed.Steps, UINT32_MAX);
  GrowFallSpeed(speed);
  EXPECT_EQ(speed.Steps, UINT32_MAX);
}

}  // namespace
