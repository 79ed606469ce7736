// Where a destination pixel of a stretch reads its source: the nearest source index
// and the two bilinear neighbours with their weight. Shared by StretchDraw and
// StretchOpaque, so the two sample the same places.
#pragma once

#include <algorithm>
#include <cstdint>

struct StretchSample {
  int32_t Near;    // nearest source index
  int32_t Lo, Hi;  // bilinear neighbours
  uint32_t Frac;   // weight of Hi in 1/256
};

// Destination pixel d of dstLen along one axis, over srcLen source pixels.
inline StretchSample StretchSampleAt(int64_t d, int64_t dstLen, int64_t srcLen) {
  StretchSample s{};
  // Centre of destination pixel d mapped into source space: (d + 0.5) * src / dst.
  const int64_t twiceDst = 2 * dstLen;
  s.Near = int32_t(std::min<int64_t>(((2 * d + 1) * srcLen) / twiceDst, srcLen - 1));
  // The same centre minus half a source pixel, in 1/256 units, for bilinear weights.
  int64_t u = ((2 * d + 1) * srcLen * 256) / twiceDst - 128;
  if (u < 0) u = 0;
  s.Lo = int32_t(u >> 8);
  s.Frac = uint32_t(u & 255);
  if (s.Lo >= srcLen - 1) {
    s.Lo = int32_t(srcLen - 1);
    s.Frac = 0;
  }
  s.Hi = std::min<int32_t>(s.Lo + 1, int32_t(srcLen - 1));
  return s;
}
