// A stamp pressed onto empty space must not leave pixels that look empty but are not:
// water rests on them, so they would be invisible ledges. Every pixel a stamp blends
// over white either stays exactly white or is plainly darker than white.
#include <gtest/gtest.h>

#include <algorithm>

#include "presentation/artwork_lists.h"
#include "presentation/sdl/artwork_loader.h"
#include "world/field.h"

namespace {

// A channel at least this far below 255 is plainly visible next to white empty space.
constexpr int VisibleDifference = 24;

TEST(StampEdges, OverWhiteEveryPixelStaysWhiteOrDiffersVisibly) {
  std::string error;
  ASSERT_TRUE(LoadArtwork(error)) << error;
  ASSERT_EQ(int(EszkozList.size()), EszkozListSize);
  for (int i = 0; i < EszkozListSize; ++i) {
    // Pressed as the stamp tool does: blended by each pixel's alpha.
    Bitmap32 stamp = EszkozList[size_t(i)];
    stamp.DrawMode = dmBlend;
    Bitmap32 field;
    field.SetSize(stamp.Width, stamp.Height);
    field.Clear(0xFFFFFFFFu);
    DrawBitmap(field, 0, 0, stamp);
    int ledges = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < stamp.Height; ++y)
      for (int x = 0; x < stamp.Width; ++x) {
        const uint32_t p = field.At(x, y);
        if (IsEmpty(PackedOf(p))) continue;
        const int difference = 255 - std::min({RedOf(p), GreenOf(p), BlueOf(p)});
        if (difference >= VisibleDifference) continue;
        if (ledges++ == 0) firstX = x, firstY = y;
      }
    EXPECT_EQ(ledges, 0) << "EszkozList[" << i << "]: near-white pixels, the first at " << firstX << "," << firstY;
  }
}

}  // namespace
