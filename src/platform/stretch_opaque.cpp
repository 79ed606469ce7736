/*
 * Scales a bitmap into a raw pixel buffer, whole or as a band of rows, forcing every written pixel
 * opaque. Nearest filtering copies source pixels through a table of column samples; linear
 * filtering first mixes horizontally into 16-bit rows, then mixes two of those vertically. The
 * row-span query uses the same sample positions, so a caller can turn a range of changed source
 * rows into the band to redraw.
 */
#include "platform/stretch_opaque.h"

#include <algorithm>
#include <vector>

#include "platform/stretch_sample.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Linear filtering works on the four channels of a pixel as 16-bit lanes in memory
// order (blue, green, red, alpha): a source row is interpolated across once into such
// lanes, then each destination row mixes two of those rows. A lane never exceeds
// 255 × 256 + 128, so 16-bit arithmetic is exact and the vector code below gives the
// same words as the plain loops.
inline uint16_t Mix(uint32_t a, uint32_t b, uint32_t f) { return uint16_t((a * (256 - f) + b * f + 128) >> 8); }

void AcrossPlain(const uint32_t* row, const StretchSample* cols, int32_t from, int32_t to, uint16_t* out) {
  for (int32_t x = from; x < to; ++x) {
    const StretchSample& t = cols[x];
    const uint32_t lo = row[t.Lo], hi = row[t.Hi];
    // Neighbours 10 and 20 with Frac 64 give (10 × 192 + 20 × 64 + 128) >> 8 = 13.
    for (int c = 0; c < 4; ++c) out[4 * x + c] = Mix((lo >> (8 * c)) & 255u, (hi >> (8 * c)) & 255u, t.Frac);
  }
}

void DownPlain(const uint16_t* up, const uint16_t* low, uint32_t f, int32_t from, int32_t to, uint32_t* out) {
  for (int32_t x = from; x < to; ++x) {
    uint32_t p = 0xFF000000u;
    // Three channels are enough: the alpha lane filled by the horizontal pass is dropped, and p
    // starts with alpha 255.
    for (int c = 0; c < 3; ++c) p |= uint32_t(Mix(up[4 * x + c], low[4 * x + c], f)) << (8 * c);
    out[x] = p;
  }
}

#if defined(__SSE2__)
// Two destination pixels at a time.
void Across(const uint32_t* row, const StretchSample* cols, int32_t width, uint16_t* out) {
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128), full = _mm_set1_epi16(256);
  int32_t x = 0;
  for (; x + 2 <= width; x += 2) {
    const StretchSample& t0 = cols[x];
    const StretchSample& t1 = cols[x + 1];
    const __m128i lo = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(row[t1.Lo]), int(row[t0.Lo])), zero);
    const __m128i hi = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(row[t1.Hi]), int(row[t0.Hi])), zero);
    const short f0 = short(t0.Frac), f1 = short(t1.Frac);
    const __m128i f = _mm_set_epi16(f1, f1, f1, f1, f0, f0, f0, f0);
    // mullo keeps the low 16 bits of a product, which is all of it here. Sums may pass 32767, so
    // the shift that follows must be the logical one; an arithmetic shift would treat them as
    // negative.
    const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, _mm_sub_epi16(full, f)), _mm_mullo_epi16(hi, f)), half);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), _mm_srli_epi16(sum, 8));
  }
  // An odd width leaves one last pixel, done by the plain loop from the same absolute index.
  AcrossPlain(row, cols, x, width, out);
}

// Four destination pixels at a time, packed back to bytes with alpha 255.
void Down(const uint16_t* up, const uint16_t* low, uint32_t frac, int32_t width, uint32_t* out) {
  const __m128i half = _mm_set1_epi16(128), opaque = _mm_set1_epi32(int(0xFF000000u));
  const __m128i f = _mm_set1_epi16(short(frac)), g = _mm_set1_epi16(short(256 - frac));
  auto mix = [&](int32_t x) {
    const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(up + 4 * x));
    const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(low + 4 * x));
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(u, g), _mm_mullo_epi16(l, f)), half), 8);
  };
  int32_t x = 0;
  for (; x + 4 <= width; x += 4) {
    // Each mix covers two pixels, hence x and x + 2. The pack saturates, but lanes are at most 255
    // after the shift, so it changes no value.
    const __m128i bytes = _mm_packus_epi16(mix(x), mix(x + 2));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(bytes, opaque));
  }
  DownPlain(up, low, frac, x, width, out);
}
#else
void Across(const uint32_t* row, const StretchSample* cols, int32_t width, uint16_t* out) { AcrossPlain(row, cols, 0, width, out); }
void Down(const uint16_t* up, const uint16_t* low, uint32_t frac, int32_t width, uint32_t* out) {
  DownPlain(up, low, frac, 0, width, out);
}
#endif
}  // namespace

void StretchOpaque(const Bitmap32& src, uint32_t* dst, int32_t dstWidth, int32_t dstHeight, int32_t dstPitch) {
  StretchOpaqueRows(src, dst, dstWidth, dstHeight, dstPitch, 0, dstHeight);
}

// Tests the nearest row and both linear neighbours, so the span holds for either filter and may
// include a row whose neighbour has weight 0. With 2 source rows shown on 4, source row 0 gives
// First 0 and End 3.
TRowSpan RowsReading(int32_t firstSourceRow, int32_t lastSourceRow, int32_t srcHeight, int32_t dstHeight) {
  // Starts inverted, so the first match sets both ends and no match at all is recognised below and
  // returned as an empty span.
  TRowSpan span{dstHeight, 0};
  if (srcHeight <= 0) return TRowSpan{};
  for (int32_t y = 0; y < dstHeight; ++y) {
    const StretchSample t = StretchSampleAt(y, dstHeight, srcHeight);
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
  // dst stands for the first row left after this clamp: with firstRow −3, row 0 is written at dst
  // itself.
  firstRow = std::max(firstRow, 0);
  endRow = std::min(endRow, dstHeight);
  if (dstWidth <= 0 || firstRow >= endRow) return;
  // With no source pixels to read, the band is filled with opaque black.
  if (src.Width <= 0 || src.Height <= 0) {
    for (int32_t y = firstRow; y < endRow; ++y)
      std::fill_n(dst + size_t(y - firstRow) * size_t(dstPitch), dstWidth, 0xFF000000u);
    return;
  }
  std::vector<StretchSample> cols(static_cast<size_t>(dstWidth));
  for (int32_t x = 0; x < dstWidth; ++x) cols[size_t(x)] = StretchSampleAt(x, dstWidth, src.Width);
  if (src.StretchFilter != sfLinear) {
    // No source row is −1, so the first row of the band is always sampled and the copy below never
    // reaches back before dst.
    int32_t lastRow = -1;
    for (int32_t y = firstRow; y < endRow; ++y) {
      const int32_t sy = StretchSampleAt(y, dstHeight, src.Height).Near;
      uint32_t* out = dst + size_t(y - firstRow) * size_t(dstPitch);
      if (sy == lastRow) {  // an enlarged row repeats the one above it
        std::copy_n(out - dstPitch, dstWidth, out);
        continue;
      }
      lastRow = sy;
      const uint32_t* row = &src.Pixels[size_t(sy) * size_t(src.Width)];
      for (int32_t x = 0; x < dstWidth; ++x) out[x] = row[cols[size_t(x)].Near] | 0xFF000000u;
    }
    return;
  }
  // Each source row is interpolated across once and kept while destination rows use it.
  std::vector<uint16_t> upper(size_t(dstWidth) * 4), lower(size_t(dstWidth) * 4);
  // These name the source rows held in the two buffers, −1 meaning none yet, and must change
  // together with the buffers.
  int32_t upperRow = -1, lowerRow = -1;
  auto across = [&](int32_t sy, std::vector<uint16_t>& out) {
    Across(&src.Pixels[size_t(sy) * size_t(src.Width)], cols.data(), dstWidth, out.data());
  };
  for (int32_t y = firstRow; y < endRow; ++y) {
    const StretchSample ty = StretchSampleAt(y, dstHeight, src.Height);
    if (ty.Lo != upperRow) {
      // Moving down one source row, the old lower row becomes the upper one. Going from rows 3 and
      // 4 to 4 and 5 swaps the buffers, and only row 5 is interpolated afresh.
      if (ty.Lo == lowerRow) {
        std::swap(upper, lower);
        std::swap(upperRow, lowerRow);
      } else {
        across(ty.Lo, upper);
        upperRow = ty.Lo;
      }
    }
    // This must follow the upper row's update, because a swap leaves the former upper row here. At
    // the bottom edge Lo and Hi are the same row, and both buffers then hold it.
    if (ty.Hi != lowerRow) {
      across(ty.Hi, lower);
      lowerRow = ty.Hi;
    }
    Down(upper.data(), lower.data(), ty.Frac, dstWidth, dst + size_t(y - firstRow) * size_t(dstPitch));
  }
}
