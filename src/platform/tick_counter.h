// Time as the game sees it: a 32-bit millisecond counter for elapsed-time tests and a
// frame clock that moves on 64 times a second (every 15.625 ms). Both come from one
// swappable source, so tests and replays run frames instantly and deterministically.
#pragma once

#include <cstdint>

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

// A virtual clock: frame k begins at start + floor(k × 15.625) ms. Before the first
// frame the counter reads `start`; during frame k it reads that frame's start.
class VirtualTickSource final : public TickSource {
 public:
  explicit VirtualTickSource(uint32_t start) : start_(start) {}
  uint32_t Now() override;
  uint32_t WaitForFrameChange(uint32_t last) override;
  void Sleep(uint32_t ms) override { Advance(ms); }
  // Frames begun so far.
  int64_t FramesBegun() const { return frame_ + 1; }
  // Moves the counter on by ms without beginning a frame (tests of elapsed times).
  void Advance(uint32_t ms) { extra_ += ms; }

 private:
  uint32_t start_;
  int64_t frame_ = -1;
  uint64_t extra_ = 0;
};

void SetTickSource(TickSource* source);  // nullptr restores the real clock
TickSource& CurrentTickSource();
uint32_t GetTickCount();

// Milliseconds at which frame step k begins, relative to the clock's origin.
inline uint64_t FrameStepMillis(int64_t k) { return uint64_t(k) * 15625u / 1000u; }
