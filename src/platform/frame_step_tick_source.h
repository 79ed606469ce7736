// The window's clock: a millisecond counter that moves with the 64 Hz frame clock, in
// steps of 15.625 ms, and stands still between frame starts, as the tick counters of
// the game's era did. Every reading the game takes (frames, event handlers, level
// starts) is then a function of the step at which the last frame began, so a session
// is reproduced exactly from its start tick and the steps of the frames that began
// late.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/tick_counter.h"

// Real time in microseconds, and sleeping until a point of it; tests use a fake.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual int64_t Micros() = 0;
  virtual void SleepUntil(int64_t micros) = 0;
};

class SteadyMonotonicClock final : public MonotonicClock {
 public:
  int64_t Micros() override;
  void SleepUntil(int64_t micros) override;
};

// Where the game's millisecond counter starts in a window: where an uptime counter
// would be.
inline uint32_t UptimeTick(MonotonicClock& clock) { return uint32_t(clock.Micros() / 1000); }

class FrameStepTickSource final : public TickSource {
 public:
  // Step 0 begins now and reads startTick.
  FrameStepTickSource(MonotonicClock& clock, uint32_t startTick);

  uint32_t Now() override;
  // Sleeps until the next step; a frame that comes late begins at the step real time
  // has reached. When following recorded steps it begins at the recorded step,
  // sleeping until that step is due.
  uint32_t WaitForFrameChange(uint32_t last) override;
  // Sleeps ms milliseconds; the counter moves on by exactly ms.
  void Sleep(uint32_t ms) override;

  // Called at every frame start with the frame's index (from 0) and its step.
  using FrameObserver = std::function<void(int64_t frame, int64_t step)>;
  void SetFrameObserver(FrameObserver observer) { observer_ = std::move(observer); }

  // Playing back a recording: frames begin at the recorded steps, paced by real time.
  // When the machine cannot keep up, the pace resumes from where it is rather than
  // rushing to catch up.
  void FollowSteps(FrameSteps steps);
  // Long waits (a recording may name a step hours ahead) are slept in slices of at
  // most MaxSleepSliceMicros; after each, `interrupted` is asked whether the wait is
  // to end at once (the player ended the playback). The frame then begins at its step
  // without waiting further.
  void SetWaitInterrupt(std::function<bool()> interrupted) { interrupted_ = std::move(interrupted); }
  static constexpr int64_t MaxSleepSliceMicros = 50'000;

  uint32_t StartTick() const { return start_; }
  int64_t FramesBegun() const { return framesBegun_; }
  int64_t Step() const { return step_; }

 private:
  uint32_t Reading(int64_t step) const { return FrameStepReading(start_, step, extra_); }
  int64_t RealStep();
  void SleepUntilStep(int64_t step);

  MonotonicClock& clock_;
  uint32_t start_;
  int64_t originMicros_;
  bool following_ = false;
  FrameSteps steps_;
  int64_t step_ = 0;
  int64_t framesBegun_ = 0;
  uint64_t extra_ = 0;
  FrameObserver observer_;
  std::function<bool()> interrupted_;
};
