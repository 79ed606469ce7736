// The window's step clock and the replay's virtual clock agree on every reading when
// given the same start tick and the same late frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/frame_step_tick_source.h"
#include "platform/tick_counter.h"

namespace {

// Real time that moves only when slept through or pushed on by the test.
class FakeMonotonicClock final : public MonotonicClock {
 public:
  int64_t Micros() override { return now; }
  void SleepUntil(int64_t micros) override {
    sleeps.push_back(micros);
    now = std::max(now, micros) + oversleep;
  }
  int64_t now = 5'000'000;
  int64_t oversleep = 0;
  std::vector<int64_t> sleeps;
};

struct Began {
  int64_t frame, step;
  bool operator==(const Began&) const = default;
};

class FrameStepClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ticks.SetFrameObserver([this](int64_t frame, int64_t step) { began.push_back({frame, step}); });
  }
  uint32_t Frame() { return last = ticks.WaitForFrameChange(last); }
  FakeMonotonicClock real;
  FrameStepTickSource ticks{real, 1000};
  uint32_t last = 0;
  std::vector<Began> began;
};

TEST_F(FrameStepClockTest, FramesOnTimeTakeOneStepEachAndTheCounterStandsStillBetween) {
  EXPECT_EQ(ticks.Now(), 1000u);
  EXPECT_EQ(Frame(), 1000u);  // the first frame begins at once
  EXPECT_TRUE(real.sleeps.empty());
  real.now += 9000;  // the frame's work, within its step
  EXPECT_EQ(ticks.Now(), 1000u);
  EXPECT_EQ(Frame(), 1015u);
  EXPECT_EQ(real.sleeps.back(), 5'000'000 + 15625);  // slept exactly to the step
  EXPECT_EQ(Frame(), 1031u);
  EXPECT_EQ(Frame(), 1046u);
  EXPECT_EQ(Frame(), 1062u);
  EXPECT_EQ(began, (std::vector<Began>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}));
}

TEST_F(FrameStepClockTest, ALateFrameJumpsToTheStepRealTimeHasReached) {
  Frame();
  real.now += 50'000;  // a busy machine: 3.2 steps pass during frame 0
  EXPECT_EQ(Frame(), 1000u + 46u);
  EXPECT_EQ(ticks.Now(), 1046u);  // handlers after the frame read its step
  real.oversleep = 20'000;        // the wake-up itself comes late
  EXPECT_EQ(Frame(), 1000u + 78u);
  EXPECT_EQ(began, (std::vector<Began>{{0, 0}, {1, 3}, {2, 5}}));
  // The replay's clock, told the late frames, reads the same.
  FrameSteps steps;
  steps.Set(1, 3);
  steps.Set(2, 5);
  VirtualTickSource replay(1000);
  replay.FollowSteps(steps);
  uint32_t replayLast = 0;
  for (uint32_t expected : {1000u, 1046u, 1078u, 1093u}) EXPECT_EQ(replayLast = replay.WaitForFrameChange(replayLast), expected);
}

TEST_F(FrameStepClockTest, ALateStartUpMakesFrameZeroLate) {
  real.now += 40'000;
  EXPECT_EQ(Frame(), 1031u);
  EXPECT_EQ(began, (std::vector<Began>{{0, 2}}));
}

TEST_F(FrameStepClockTest, SleepMovesTheCounterByExactlyItsLength) {
  Frame();
  ticks.Sleep(100);
  EXPECT_EQ(real.now, 5'000'000 + 100'000);
  EXPECT_EQ(ticks.Now(), 1100u);
  VirtualTickSource replay(1000);
  replay.WaitForFrameChange(0);
  replay.Sleep(100);
  EXPECT_EQ(replay.Now(), 1100u);
}

TEST(FrameStepClock, ReadingsWrapPastTheTopOfTheCounter) {
  FakeMonotonicClock real;
  FrameStepTickSource ticks(real, 4294967290u);
  uint32_t last = 0;
  EXPECT_EQ(last = ticks.WaitForFrameChange(last), 4294967290u);
  EXPECT_EQ(last = ticks.WaitForFrameChange(last), 9u);
  EXPECT_EQ(uint32_t(last - 4294967290u), 15u);
}

TEST(FrameStepClock, AStartTickOfZeroStillGivesFrameZeroANewReading) {
  // The loop's first wait compares with a LastFrameTick of 0, so both clocks skip
  // step 0 the same way.
  FakeMonotonicClock real;
  FrameStepTickSource ticks(real, 0);
  VirtualTickSource replay(0);
  EXPECT_EQ(ticks.WaitForFrameChange(0), 15u);
  EXPECT_EQ(replay.WaitForFrameChange(0), 15u);
  EXPECT_EQ(ticks.Step(), 1);
}

TEST(FrameStepClock, PlaybackFollowsTheRecordedStepsAtTheirPace) {
  FakeMonotonicClock real;
  FrameStepTickSource ticks(real, 1000);
  FrameSteps steps;
  steps.Set(2, 6);
  ticks.FollowSteps(steps);
  uint32_t last = 0;
  EXPECT_EQ(last = ticks.WaitForFrameChange(last), 1000u);
  EXPECT_EQ(last = ticks.WaitForFrameChange(last), 1015u);
  EXPECT_EQ(real.now, 5'000'000 + 15625);
  // The recorded late frame is waited for: the pause is shown as it happened.
  EXPECT_EQ(last = ticks.WaitForFrameChange(last), 1093u);
  EXPECT_EQ(real.now, 5'000'000 + 6 * 15625);
  // A busy player's machine does not change the steps, and the pace goes on from
  // where it is instead of rushing.
  real.now += 200'000;
  EXPECT_EQ(last = ticks.WaitForFrameChange(last), 1109u);
  const int64_t resumed = real.now;
  EXPECT_EQ(last = ticks.WaitForFrameChange(last), 1125u);
  EXPECT_EQ(real.now - resumed, 15625);
}

TEST(FrameStepClock, ALongRecordedWaitIsSleptInSlicesAndEndsWhenAsked) {
  FakeMonotonicClock real;
  FrameStepTickSource ticks(real, 1000);
  FrameSteps steps;
  steps.Set(1, 230'400);  // an hour after frame 0
  ticks.FollowSteps(steps);
  int asked = 0;
  ticks.SetWaitInterrupt([&] { return ++asked == 40; });  // the player presses Esc two seconds in
  uint32_t last = ticks.WaitForFrameChange(0);
  const int64_t began = real.now;
  last = ticks.WaitForFrameChange(last);
  EXPECT_EQ(asked, 40);
  EXPECT_EQ(real.sleeps.size(), 39u);
  for (size_t i = 1; i < real.sleeps.size(); ++i)
    EXPECT_LE(real.sleeps[i] - real.sleeps[i - 1], FrameStepTickSource::MaxSleepSliceMicros);
  EXPECT_LE(real.now - began, 40 * FrameStepTickSource::MaxSleepSliceMicros);
  // The frame still begins at its recorded step: what it shows is the recording's.
  EXPECT_EQ(last, 1000u + 3'600'000u);
  EXPECT_EQ(ticks.Step(), 230'400);
}

TEST(VirtualClock, UnscheduledFramesTakeOneStepEachAfterTheLastLateOne) {
  FrameSteps steps;
  steps.Set(0, 4);
  steps.Set(3, 100);
  EXPECT_EQ(steps.StepOf(0, -1), 4);
  EXPECT_EQ(steps.StepOf(1, 4), 5);
  EXPECT_EQ(steps.StepOf(3, 6), 100);
  VirtualTickSource replay(0);
  replay.FollowSteps(steps);
  std::vector<uint32_t> readings;
  uint32_t last = 0;
  for (int i = 0; i < 5; ++i) readings.push_back(last = replay.WaitForFrameChange(last));
  EXPECT_EQ(readings, (std::vector<uint32_t>{62, 78, 93, 1562, 1578}));
  EXPECT_EQ(replay.FramesBegun(), 5);
}

}  // namespace
