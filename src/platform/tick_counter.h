// Time as the game sees it: a 32-bit millisecond counter for elapsed-time tests and a
// frame clock that moves on 64 times a second (every 15.625 ms). Both come from one
// swappable source, so tests and replays run frames instantly and deterministically.
#pragma once

#include <cstdint>
#include <map>

class TickSource {
 public:
  virtual ~TickSource() = default;
  // The millisecond counter, wrapping at 2^32.
  virtual uint32_t Now() = 0;
  // Blocks until the frame clock's reading differs from `last` and returns the new
  // reading, in the same milliseconds as Now().
  virtual uint32_t WaitForFrameChange(uint32_t last) = 0;
  // Waits ms milliseconds (the shut-down's short pause).
  virtual void Sleep(uint32_t ms) = 0;
};

// The real clock: steady_clock milliseconds; frames sleep until the next 15.625 ms step.
class RealTickSource final : public TickSource {
 public:
  RealTickSource();
  uint32_t Now() override;
  uint32_t WaitForFrameChange(uint32_t last) override;
  void Sleep(uint32_t ms) override;

 private:
  int64_t originMicros_;
  uint32_t originTick_;
};

// The frames of a session that did not begin one step after the previous frame (the
// machine was busy), by frame index. Every other frame begins one step after the
// previous one; frame 0 at step 0.
class FrameSteps {
 public:
  void Set(int64_t frame, int64_t step) { late_[frame] = step; }
  // The step at which `frame` begins when the previous frame began at `previousStep`.
  int64_t StepOf(int64_t frame, int64_t previousStep) const;
  const std::map<int64_t, int64_t>& Late() const { return late_; }

 private:
  std::map<int64_t, int64_t> late_;
};

// A virtual clock: frame k begins at step k, that is start + floor(k × 15.625) ms,
// unless a schedule of late frames says otherwise. Before the first frame the counter
// reads `start`; during frame k it reads that frame's start.
class VirtualTickSource final : public TickSource {
 public:
  explicit VirtualTickSource(uint32_t start) : start_(start) {}
  uint32_t Now() override;
  uint32_t WaitForFrameChange(uint32_t last) override;
  void Sleep(uint32_t ms) override { Advance(ms); }
  // Frames begun so far.
  int64_t FramesBegun() const { return framesBegun_; }
  // Moves the counter on by ms without beginning a frame (tests of elapsed times).
  void Advance(uint32_t ms) { extra_ += ms; }
  // The frames that begin late, as recorded from a session in the window.
  void FollowSteps(FrameSteps steps) { steps_ = std::move(steps); }

 private:
  uint32_t start_;
  FrameSteps steps_;
  int64_t step_ = -1;
  int64_t framesBegun_ = 0;
  uint64_t extra_ = 0;
};

// The installed services' clock (platform/services.h), or the real one.
TickSource& CurrentTickSource();
uint32_t GetTickCount();

// The frame clock's arithmetic, the same for every clock: 64 steps a second, each
// 15 625 µs; a millisecond reading is the clock's start plus the step's whole
// milliseconds.
inline constexpr int64_t FramesPerSecond = 64;
inline constexpr int64_t FrameStepMicros = 1'000'000 / FramesPerSecond;
// Milliseconds at which frame step k begins, relative to the clock's origin.
inline uint64_t FrameStepMillis(int64_t k) { return uint64_t(k) * uint64_t(FrameStepMicros) / 1000u; }
// The step real time has reached elapsedMicros after the clock's origin.
inline int64_t FrameStepAt(int64_t elapsedMicros) { return elapsedMicros / FrameStepMicros; }
// The counter's reading during step k of a clock that read startTick at step 0 and was
// moved on by extraMillis besides (its sleeps), wrapping at 2^32.
inline uint32_t FrameStepReading(uint32_t startTick, int64_t k, uint64_t extraMillis = 0) {
  return uint32_t(uint64_t(startTick) + FrameStepMillis(k) + extraMillis);
}
