/*
 * Times the span from NextFrameStarts to FrameEnded, less the clock's sleep within it, and
 * republishes the running mean and maximum each frame.
 */
#include "app/web/frame_bench.h"

#include <emscripten.h>

#include <algorithm>

EM_JS(void, JsPublishBench, (double frames, double meanMs, double maxMs), {
  const canvas = Module.canvas;
  window.vamoBench = {frames: frames, meanMs: meanMs, maxMs: maxMs, width: canvas.width, height: canvas.height};
});

void FrameBench::FrameEnded() {
  // The loop's first frame has no start to measure from: it follows the start-up.
  if (startedAt_ < 0) return;
  // With 20 ms elapsed and SleptMillis grown from 100 to 112, the frame counts 8 ms.
  const double work = (emscripten_get_now() - startedAt_) - (clock_.SleptMillis() - sleptAtStart_);
  ++frames_;
  totalMs_ += work;
  maxMs_ = std::max(maxMs_, work);
  JsPublishBench(double(frames_), totalMs_ / double(frames_), maxMs_);
}

void FrameBench::NextFrameStarts() {
  startedAt_ = emscripten_get_now();
  sleptAtStart_ = clock_.SleptMillis();
}
