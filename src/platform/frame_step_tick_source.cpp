/*
 * Converts real time into frame steps and holds the counter still between them. WaitForFrameChange
 * picks a step, from the recording or from the clock, sleeps until it is due and stores it in
 * step_; Now only reads that stored step. Real steps are measured from originMicros_, so moving
 * that origin shifts the whole pace.
 */
#include "platform/frame_step_tick_source.h"

#include <algorithm>
#include <chrono>
#include <thread>

int64_t SteadyMonotonicClock::Micros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void SteadyMonotonicClock::SleepUntil(int64_t micros) {
  const int64_t wait = micros - Micros();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::microseconds(wait));
}

FrameStepTickSource::FrameStepTickSource(MonotonicClock& clock, uint32_t startTick)
    : clock_(clock), start_(startTick), originMicros_(clock.Micros()) {}

uint32_t FrameStepTickSource::Now() { return Reading(step_); }

int64_t FrameStepTickSource::RealStep() {
  return std::max<int64_t>(0, FrameStepAt(clock_.Micros() - originMicros_));
}

void FrameStepTickSource::SleepUntilStep(int64_t step) {
  while (RealStep() < step) {
    if (interrupted_ && interrupted_()) return;
    // Real time is read again after each slice, so an interrupt is noticed without waiting for the
    // step.
    clock_.SleepUntil(std::min(originMicros_ + step * FrameStepMicros, clock_.Micros() + MaxSleepSliceMicros));
  }
}

uint32_t FrameStepTickSource::WaitForFrameChange(uint32_t last) {
  const int64_t frame = framesBegun_++;
  int64_t step;
  if (following_) {
    step = steps_.StepOf(frame, frame == 0 ? -1 : step_);
    while (Reading(step) == last) ++step;
    // Behind the recording: this step begins now, and the pace goes on from here.
    if (RealStep() > step) originMicros_ = clock_.Micros() - step * FrameStepMicros;
    SleepUntilStep(step);
  } else {
    // Frame 0 may begin at once; every later frame waits for the counter to move on.
    step = std::max(RealStep(), step_);
    while (Reading(step) == last) {
      SleepUntilStep(step + 1);
      step = RealStep();
    }
  }
  step_ = step;
  // step_ is already stored, so an observer that calls Now gets the new frame's reading.
  if (observer_) observer_(frame, step);
  return Reading(step);
}

void FrameStepTickSource::Sleep(uint32_t ms) {
  clock_.SleepUntil(clock_.Micros() + int64_t(ms) * 1000);
  extra_ += ms;
}

void FrameStepTickSource::FollowSteps(FrameSteps steps) {
  following_ = true;
  steps_ = std::move(steps);
}
