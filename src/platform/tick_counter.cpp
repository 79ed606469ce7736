#include "platform/tick_counter.h"

#include <chrono>
#include <thread>

#include "platform/services.h"

namespace {
int64_t MicrosNow() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

RealTickSource::RealTickSource() : originMicros_(MicrosNow()), originTick_(0) {
  // Start the counter where an uptime counter would be, so wrap handling is exercised
  // the same way on every run length.
  originTick_ = uint32_t(originMicros_ / 1000);
}

uint32_t RealTickSource::Now() { return uint32_t(originTick_ + uint64_t((MicrosNow() - originMicros_) / 1000)); }

uint32_t RealTickSource::WaitForFrameChange(uint32_t last) {
  for (;;) {
    const int64_t elapsed = MicrosNow() - originMicros_;
    const int64_t step = FrameStepAt(elapsed);
    const uint32_t reading = FrameStepReading(originTick_, step);
    if (reading != last) return reading;
    // Sleep until the next step rather than spinning.
    const int64_t nextMicros = (step + 1) * FrameStepMicros;
    std::this_thread::sleep_for(std::chrono::microseconds(nextMicros - elapsed));
  }
}

void RealTickSource::Sleep(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

int64_t FrameSteps::StepOf(int64_t frame, int64_t previousStep) const {
  const auto late = late_.find(frame);
  return late != late_.end() ? late->second : previousStep + 1;
}

uint32_t VirtualTickSource::Now() {
  return FrameStepReading(start_, step_ < 0 ? 0 : step_, extra_);
}

uint32_t VirtualTickSource::WaitForFrameChange(uint32_t last) {
  // Each call begins the next frame; consecutive steps always differ by 15 or 16 ms,
  // so the reading equals `last` only before the first frame (a start tick of 0).
  step_ = steps_.StepOf(framesBegun_++, step_);
  while (Now() == last) ++step_;
  return Now();
}

TickSource& CurrentTickSource() {
  static RealTickSource real;
  TickSource* installed = Services().Clock;
  return installed ? *installed : real;
}

uint32_t GetTickCount() { return CurrentTickSource().Now(); }
