#include "platform/stretch_opaque.h"

#include <algorithm>
#include <vector>

namespace {
struct Tap {
  int32_t Near;
  int32_t Lo, Hi;
  uint32_t Frac;  // weight of Hi in 1/256
};

// The centre of destination pixel d mapped into the source, as StretchDraw does.
Tap TapAt(int64_t d, int64_t dstLen, int64_t srcLen) {
  Tap t{};
  const int64_t twiceDst = 2 * dstLen;
  t.Near = int32_t(std::min<int64_t>(((2 * d + 1) * srcLen) / twiceDst, srcLen - 1));
  int64_t u = ((2 * d + 1) * srcLen * 256) / twiceDst - 128;
  if (u < 0) u = 0;
  t.Lo = int32_t(u >> 8);
  t.Frac = uint32_t(u & 255);
  if (t.Lo >= srcLen - 1) {
    t.Lo = int32_t(srcLen - 1);
    t.Frac = 0;
  }
  t.Hi = std::min<int32_t>(t.Lo + 1, int32_t(srcLen - 1));
  return t;
}

// A pixel spread into four 16-bit lanes (blue, red, green, alpha from the low end), so
// one multiply weighs all four channels; each lane stays below 2^16.
constexpr uint64_t LaneMask = 0x00FF00FF00FF00FFull;
inline uint64_t Spread(uint32_t p) { return (uint64_t(p & 0xFF00FF00u) << 24) | (p & 0x00FF00FFu); }
inline uint32_t Gather(uint64_t v) { return uint32_t(v & 0x00FF00FFu) | uint32_t((v >> 24) & 0xFF00FF00u); }
inline uint64_t Lerp(uint64_t a, uint64_t b, uint32_t f) {
  return ((a * (256 - f) + b * f + 0x0080008000800080ull) >> 8) & LaneMask;
}
}  // namespace

void StretchOpaque(const Bitmap32& src, uint32_t* dst, int32_t dstWidth, int32_t dstHeight, int32_t dstPitch) {
  StretchOpaqueRows(src, dst, dstWidth, dstHeight, dstPitch, 0, dstHeight);
}

TRowSpan RowsReading(int32_t firstSourceRow, int32_t lastSourceRow, int32_t srcHeight, int32_t dstHeight) {
  TRowSpan span{dstHeight, 0};
  if (srcHeight <= 0) return TRowSpan{};
  for (int32_t y = 0; y < dstHeight; ++y) {
    const Tap t = TapAt(y, dstHeight, srcHeight);
    const bool reads = (t.Near >= firstSourceRow && t.Near <= lastSourceRow) ||
                       (t.Lo >= firstSourceRow && t.Lo <= lastSourceRow) ||
                       (t.Hi >= firstSourceRow && t.Hi <= lastSourceRow);
    if (!reads) continue;
    span.First = std::min(span.First, y);
    span.End = std::max(span.End, y + 1);
  }
  return span.First < span.End ? span : TRowSpan{};
}

void StretchOpaqueRows(const Bitmap32& src, uint32_t* dst, int32_t dstWidth, int32_t dstHeight, int32_t dstPitch,
                       int32_t firstRow, int32_t endRow) {
  firstRow = std::max(firstRow, 0);
  endRow = std::min(endRow, dstHeight);
  if (dstWidth <= 0 || firstRow >= endRow) return;
  if (src.Width <= 0 || src.Height <= 0) {
    for (int32_t y = firstRow; y < endRow; ++y)
      std::fill_n(dst + size_t(y - firstRow) * size_t(dstPitch), dstWidth, 0xFF000000u);
    return;
  }
  std::vector<Tap> cols(static_cast<size_t>(dstWidth));
  for (int32_t x = 0; x < dstWidth; ++x) cols[size_t(x)] = TapAt(x, dstWidth, src.Width);
  if (src.StretchFilter != sfLinear) {
    for (int32_t y = firstRow; y < endRow; ++y) {
      const uint32_t* row = &src.Pixels[size_t(TapAt(y, dstHeight, src.Height).Near) * size_t(src.Width)];
      uint32_t* out = dst + size_t(y - firstRow) * size_t(dstPitch);
      for (int32_t x = 0; x < dstWidth; ++x) out[x] = row[cols[size_t(x)].Near] | 0xFF000000u;
    }
    return;
  }
  // Each source row is interpolated across once and kept while destination rows use it.
  std::vector<uint64_t> upper(static_cast<size_t>(dstWidth)), lower(static_cast<size_t>(dstWidth));
  int32_t upperRow = -1, lowerRow = -1;
  auto across = [&](int32_t sy, std::vector<uint64_t>& out) {
    const uint32_t* row = &src.Pixels[size_t(sy) * size_t(src.Width)];
    for (int32_t x = 0; x < dstWidth; ++x) {
      const Tap& t = cols[size_t(x)];
      out[size_t(x)] = Lerp(Spread(row[t.Lo]), Spread(row[t.Hi]), t.Frac);
    }
  };
  for (int32_t y = firstRow; y < endRow; ++y) {
    const Tap ty = TapAt(y, dstHeight, src.Height);
    if (ty.Lo != upperRow) {
      if (ty.Lo == lowerRow) {
        std::swap(upper, lower);
        std::swap(upperRow, lowerRow);
      } else {
        across(ty.Lo, upper);
        upperRow = ty.Lo;
      }
    }
    if (ty.Hi != lowerRow) {
      across(ty.Hi, lower);
      lowerRow = ty.Hi;
    }
    uint32_t* out = dst + size_t(y - firstRow) * size_t(dstPitch);
    const uint64_t* up = upper.data();
    const uint64_t* low = lower.data();
    for (int32_t x = 0; x < dstWidth; ++x) out[x] = Gather(Lerp(up[x], low[x], ty.Frac)) | 0xFF000000u;
  }
}
