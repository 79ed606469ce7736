#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/stretch_draw.h"
#include "platform/stretch_opaque.h"

namespace {

int LargestChannelDifference(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
  return d;
}

// The fast stretch shows an opaque bitmap as StretchDraw does, at sizes up, down and
// uneven, for both filters.
TEST(StretchOpaque, MatchesStretchDraw) {
  Bitmap32 src;
  src.SetSize(40, 30);
  for (int32_t y = 0; y < 30; ++y)
    for (int32_t x = 0; x < 40; ++x)
      src.At(x, y) = ((x / 5 + y / 3) % 2) != 0 ? PackArgb(255, uint8_t(x * 6), uint8_t(255 - y * 8), 40)
                                                 : PackArgb(255, 250, 240, 230);
  struct Case {
    int32_t w, h;
  };
  for (TStretchFilter filter : {sfNearest, sfLinear}) {
    src.StretchFilter = filter;
    for (Case c : {Case{60, 45}, Case{40, 30}, Case{23, 17}, Case{97, 31}}) {
      Bitmap32 expected;
      expected.SetSize(c.w, c.h);
      StretchDraw(expected, TRect{0, 0, c.w, c.h}, src);
      std::vector<uint32_t> got(static_cast<size_t>((c.w + 3) * c.h), 0u);
      StretchOpaque(src, got.data(), c.w, c.h, c.w + 3);  // rows with padding
      int largest = 0;
      for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
          const uint32_t p = got[size_t(y) * size_t(c.w + 3) + size_t(x)];
          EXPECT_EQ(p >> 24, 255u);
          largest = std::max(largest, LargestChannelDifference(p, expected.At(x, y)));
        }
      // Two 8-bit passes against one 16-bit weight: at most a rounding step or two.
      EXPECT_LE(largest, filter == sfLinear ? 2 : 0) << c.w << " x " << c.h << " filter " << int(filter);
      // Padding between rows stays untouched.
      EXPECT_EQ(got[size_t(c.w)], 0u);
    }
  }
}

// Redrawing only the rows that read changed source rows gives the whole new picture.
TEST(StretchOpaque, RowsReadingChangedSourceRowsCoverEveryChange) {
  Bitmap32 src;
  src.SetSize(40, 30);
  src.Clear(PackArgb(255, 200, 200, 200));
  for (TStretchFilter filter : {sfNearest, sfLinear}) {
    src.StretchFilter = filter;
    for (int32_t dstHeight : {45, 30, 17, 71}) {
      const int32_t w = 50;
      std::vector<uint32_t> picture(static_cast<size_t>(w * dstHeight));
      StretchOpaque(src, picture.data(), w, dstHeight, w);
      Bitmap32 changed = src;
      for (int32_t x = 0; x < 40; ++x) changed.At(x, 12) = changed.At(x, 13) = PackArgb(255, 10, 20, 30);
      const TRowSpan span = RowsReading(12, 13, 30, dstHeight);
      ASSERT_LT(span.First, span.End);
      StretchOpaqueRows(changed, picture.data() + size_t(span.First) * size_t(w), w, dstHeight, w, span.First,
                        span.End);
      std::vector<uint32_t> whole(picture.size());
      StretchOpaque(changed, whole.data(), w, dstHeight, w);
      EXPECT_EQ(picture, whole) << dstHeight << " rows, filter " << int(filter);
    }
  }
}

}  // namespace
