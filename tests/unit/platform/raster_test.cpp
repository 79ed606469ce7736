// Drawing primitives of Bitmap32: clipped drawing, blending, stretching, shapes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/bitmap32.h"
#include "platform/raster_shapes.h"
#include "platform/stretch_draw.h"

namespace {
// Alpha is the top byte, followed by red, green and blue; all three colours are opaque.
constexpr uint32_t White = 0xFFFFFFFFu, Black = 0xFF000000u, Red = 0xFFFF0000u;

Bitmap32 Filled(int w, int h, uint32_t c) {
  Bitmap32 b;
  b.SetSize(w, h);
  b.Clear(c);
  return b;
}

// Pixel values as a string map: 'x' where p == c, '.' elsewhere.
std::string Picture(const Bitmap32& b, uint32_t c) {
  // The comparison covers all 32 bits, so a pixel of the right colour but another alpha shows as
  // '.'. Every row ends in a newline, the last one too, and the expected maps must do the same.
  std::string s;
  for (int y = 0; y < b.Height; ++y) {
    for (int x = 0; x < b.Width; ++x) s += b.At(x, y) == c ? 'x' : '.';
    s += '\n';
  }
  return s;
}

struct ClipCase {
  const char* Name;
  int X, Y;
  const char* Expected;  // 4 × 4 target after drawing a 2 × 2 red square at (X, Y)
};

class DrawClipTest : public testing::TestWithParam<ClipCase> {};

// The source keeps the default draw mode, so each pixel in the overlap is plainly replaced and the
// map shows the clipping alone.
TEST_P(DrawClipTest, DrawsOnlyTheOverlap) {
  const ClipCase& c = GetParam();
  Bitmap32 dst = Filled(4, 4, White);
  const Bitmap32 src = Filled(2, 2, Red);
  DrawBitmap(dst, c.X, c.Y, src);
  EXPECT_EQ(Picture(dst, Red), c.Expected);
}

// With \"Left\", the square covers columns -1 and 0 and rows 1 and 2, so just column 0 of those
// rows turns red. \"FullyOutside\" starts at column 4, the first one past the edge. \"FarOutside\"
// has offsets near the ends of the 32-bit range, where the clipping sums must not wrap round. The
// lambda makes the names part of the test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Edges, DrawClipTest, testing::Values(
    ClipCase{"Left", -1, 1, "....\nx...\nx...\n....\n"},
    ClipCase{"Top", 1, -1, ".xx.\n....\n....\n....\n"},
    ClipCase{"Right", 3, 1, "....\n...x\n...x\n....\n"},
    ClipCase{"Bottom", 1, 3, "....\n....\n....\n.xx.\n"},
    ClipCase{"TopLeftCorner", -1, -1, "x...\n....\n....\n....\n"},
    ClipCase{"BottomRightCorner", 3, 3, "....\n....\n....\n...x\n"},
    ClipCase{"FullyOutside", 4, 0, "....\n....\n....\n....\n"},
    ClipCase{"FarOutside", -2000000000, 2000000000, "....\n....\n....\n....\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(DrawBitmapTest, SourceRectangleIsClippedToTheSource) {
  Bitmap32 dst = Filled(4, 4, White);
  Bitmap32 src = Filled(2, 2, Red);
  src.At(1, 1) = Black;
  // The rectangle's own corner (1, 1) lands on the destination point (0, 0), and the part beyond
  // the 2 × 2 source is dropped, not filled or repeated.
  DrawBitmap(dst, 0, 0, src, TRect{1, 1, 5, 5});  // only pixel (1, 1) exists
  EXPECT_EQ(dst.At(0, 0), Black);
  EXPECT_EQ(Picture(dst, White), ".xxx\nxxxx\nxxxx\nxxxx\n");
}

TEST(DrawBitmapTest, OpaqueCopiesAlphaAsIs) {
  Bitmap32 dst = Filled(1, 1, White);
  const Bitmap32 src = Filled(1, 1, 0x10203040u);
  // Without dmBlend the alpha of 0x10 has no effect on the mix: blending would have left the white
  // pixel nearly white.
  DrawBitmap(dst, 0, 0, src);
  EXPECT_EQ(dst.At(0, 0), 0x10203040u);
}

// The alpha byte of Expected is not compared; the test looks at red, green and blue.
struct BlendCase {
  uint32_t Src, Dst;
  uint8_t Master;
  uint32_t Expected;
};

class BlendTest : public testing::TestWithParam<BlendCase> {};

// Each channel must be within one unit of s·a + d·(1 − a), a = alpha × master / 255².
TEST_P(BlendTest, MixesByAlphaTimesMasterAlpha) {
  const BlendCase& c = GetParam();
  Bitmap32 dst = Filled(1, 1, c.Dst);
  Bitmap32 src = Filled(1, 1, c.Src);
  src.DrawMode = dmBlend;
  src.MasterAlpha = c.Master;
  DrawBitmap(dst, 0, 0, src);
  const uint32_t got = dst.At(0, 0);
  // The tolerance leaves the rounding method open. With blue over red at master alpha 128, blue is
  // 255 · 128/255 = 128 (0x80) and red is the remaining 127 (0x7F); a result one off in either
  // still passes.
  EXPECT_LE(std::abs(int(RedOf(got)) - int(RedOf(c.Expected))), 1);
  EXPECT_LE(std::abs(int(GreenOf(got)) - int(GreenOf(c.Expected))), 1);
  EXPECT_LE(std::abs(int(BlueOf(got)) - int(BlueOf(c.Expected))), 1);
}

INSTANTIATE_TEST_SUITE_P(Arithmetic, BlendTest, testing::Values(
    BlendCase{0xFF000000u, 0xFFFFFFFFu, 255, 0xFF000000u},   // opaque source replaces
    BlendCase{0x00000000u, 0xFFFFFFFFu, 255, 0xFFFFFFFFu},   // transparent source leaves
    BlendCase{0x80000000u, 0xFFFFFFFFu, 255, 0xFF7F7F7Fu},   // half: 255 · 127/255
    BlendCase{0xFF0000FFu, 0xFFFF0000u, 128, 0xFF7F0080u},   // master alpha halves it
    BlendCase{0xFFFFFFFFu, 0xFF000000u, 200, 0xFFC8C8C8u},   // the preview's 200
    BlendCase{0x80FF0000u, 0xFF0000FFu, 40, 0xFF1400EBu}));  // 128·40/255 = 20

// This check is exact and includes alpha, since the tolerance of the other blend test would let a
// drift of one unit through.
TEST(BlendTest, ZeroMasterAlphaChangesNothing) {
  Bitmap32 dst = Filled(2, 2, 0xFF123456u);
  Bitmap32 src = Filled(2, 2, Black);
  src.DrawMode = dmBlend;
  src.MasterAlpha = 0;
  DrawBitmap(dst, 0, 0, src);
  EXPECT_EQ(Picture(dst, 0xFF123456u), "xx\nxx\n");
}

TEST(StretchDrawTest, NearestDoublesEachPixel) {
  Bitmap32 src = Filled(2, 1, Black);
  src.At(1, 0) = White;
  Bitmap32 dst = Filled(4, 2, Red);
  // No filter is set, so this also fixes nearest as the default. Destination columns 0 and 1 take
  // source column 0, columns 2 and 3 take column 1, and both rows repeat the single source row.
  StretchDraw(dst, TRect{0, 0, 4, 2}, src);
  EXPECT_EQ(Picture(dst, Black), "xx..\nxx..\n");
  EXPECT_EQ(Picture(dst, White), "..xx\n..xx\n");
}

TEST(StretchDrawTest, LinearInterpolatesBetweenPixelCentres) {
  Bitmap32 src = Filled(2, 1, Black);
  src.At(1, 0) = White;
  src.StretchFilter = sfLinear;
  Bitmap32 dst = Filled(4, 1, Red);
  StretchDraw(dst, TRect{0, 0, 4, 1}, src);
  // Destination centres fall on source x = −0.25 (clamped), 0.25, 0.75, 1.25 (clamped).
  const int expected[4] = {0, 64, 191, 255};
  // At 0.25 the white pixel has a quarter of the weight, 255 × 0.25 = 63.75, and at 0.75 it gives
  // 191.25. The outer two are clamped to the edge pixels and stay pure black and white.
  for (int x = 0; x < 4; ++x) {
    EXPECT_NEAR(RedOf(dst.At(x, 0)), expected[x], 1) << x;
    EXPECT_EQ(AlphaOf(dst.At(x, 0)), 255);
  }
}

TEST(StretchDrawTest, LinearDoesNotDarkenTowardsTransparentPixels) {
  // A white opaque pixel next to a transparent black one: the blend keeps white colour.
  Bitmap32 src = Filled(2, 1, 0x00000000u);
  src.At(0, 0) = White;
  src.StretchFilter = sfLinear;
  src.DrawMode = dmBlend;
  Bitmap32 dst = Filled(4, 1, White);
  // Colours must be weighted by their alpha. Mixing them plainly would give column 1 colour 191 at
  // alpha 191, which over white comes to about 207: a grey fringe.
  StretchDraw(dst, TRect{0, 0, 4, 1}, src);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.At(x, 0), White) << x;
}

TEST(StretchDrawTest, ClipsWithoutShiftingTheImage) {
  Bitmap32 src = Filled(2, 2, Black);
  src.At(1, 1) = White;
  Bitmap32 dst = Filled(3, 3, Red);
  // Each source pixel covers 2 × 2 destination pixels. Source column 0 covers columns -1 and 0, so
  // one column of it is visible, and source column 1 covers columns 1 and 2; rows work the same
  // way.
  StretchDraw(dst, TRect{-1, -1, 3, 3}, src);  // 4 × 4 image, its first row and column cut
  EXPECT_EQ(Picture(dst, White), "...\n.xx\n.xx\n");
  EXPECT_EQ(Picture(dst, Black), "xxx\nx..\nx..\n");
}

TEST(StretchDrawTest, FloatRectRoundsHalvesToEven) {
  const Bitmap32 src = Filled(1, 1, Black);
  Bitmap32 dst = Filled(6, 1, White);
  // 0.5 rounds to 0 and 3.5 to 4. Rounding halves up would start at column 1, and truncating would
  // end before column 3.
  StretchDraw(dst, TFloatRect{0.5f, 0.0f, 3.5f, 1.0f}, src);  // becomes [0, 4)
  EXPECT_EQ(Picture(dst, Black), "xxxx..\n");
}

TEST(StretchDrawTest, BlendUsesMasterAlpha) {
  Bitmap32 src = Filled(1, 1, Black);
  src.DrawMode = dmBlend;
  src.MasterAlpha = 51;
  Bitmap32 dst = Filled(2, 2, White);
  StretchDraw(dst, TRect{0, 0, 2, 2}, src);
  // Master alpha 51 is 51/255 = 0.2 of black, which leaves 0.8 × 255 = 204 of the white.
  EXPECT_NEAR(RedOf(dst.At(1, 1)), 204, 1);
}

TEST(RoundRectTest, CoversLeftToRightMinusOneWithCutCornersAndBlackOutline) {
  const uint32_t Fill = 0xFF00FF00u;
  Bitmap32 dst = Filled(9, 7, White);
  // Right and bottom are exclusive, so 8 and 6 mean that column 7 and row 5 are the last ones
  // drawn. The three maps below account for all 63 pixels: 32 white, 15 fill and 16 black.
  RoundRect(dst, TRect{1, 1, 8, 6}, Fill);
  // Columns 1..7, rows 1..5; each corner loses the one pixel whose centre lies
  // outside the 5 × 5 ellipse.
  EXPECT_EQ(Picture(dst, White),
            "xxxxxxxxx\n"
            "xx.....xx\n"
            "x.......x\n"
            "x.......x\n"
            "x.......x\n"
            "xx.....xx\n"
            "xxxxxxxxx\n");
  EXPECT_EQ(Picture(dst, Fill),
            ".........\n"
            ".........\n"
            "..xxxxx..\n"
            "..xxxxx..\n"
            "..xxxxx..\n"
            ".........\n"
            ".........\n");
  // Every covered pixel is fill or black; the outline is black and one pixel wide.
  EXPECT_EQ(Picture(dst, Black),
            ".........\n"
            "..xxxxx..\n"
            ".x.....x.\n"
            ".x.....x.\n"
            ".x.....x.\n"
            "..xxxxx..\n"
            ".........\n");
}

// The first rectangle has no width, since left equals right; the second has right and bottom
// smaller than left and top, and they must not be swapped into a valid shape.
TEST(RoundRectTest, EmptyOrInvertedRectangleDrawsNothing) {
  Bitmap32 dst = Filled(4, 4, White);
  RoundRect(dst, TRect{2, 2, 2, 4}, Red);
  RoundRect(dst, TRect{3, 3, 1, 1}, Red);
  EXPECT_EQ(Picture(dst, White), "xxxx\nxxxx\nxxxx\nxxxx\n");
}

TEST(RoundRectTest, ClippedAtTheBitmapEdges) {
  Bitmap32 dst = Filled(3, 3, White);
  // The shape ends at column 1 and row 1, and (1, 1) is its cut corner, which stays white. Red at
  // (0, 0) shows that the outline follows the rectangle's own edges, far outside on the left and
  // top, and is not redrawn along the bitmap's edge.
  RoundRect(dst, TRect{-40, -40, 2, 2}, Red);
  EXPECT_EQ(Picture(dst, Red), "x..\n...\n...\n");   // interior
  EXPECT_EQ(Picture(dst, Black), ".x.\nx..\n...\n");  // right and bottom outline, corner cut
}

TEST(LineTest, EndPointIsNotDrawn) {
  Bitmap32 dst = Filled(1, 6, White);
  // The line runs from row 1 towards row 4 and covers rows 1, 2 and 3.
  DrawLine(dst, 0, 1, 0, 4);
  EXPECT_EQ(Picture(dst, Black), ".\nx\nx\nx\n.\n.\n");
}

TEST(LineTest, ZeroLengthDrawsNothingAndOutsideIsClipped) {
  Bitmap32 dst = Filled(3, 3, White);
  // Start and end are the same point, and since the end is left out nothing remains to draw.
  DrawLine(dst, 1, 1, 1, 1);
  // Columns -2 and -1 are cut off and the end column 3 is not part of the line, which leaves
  // columns 0 to 2, the full top row.
  DrawLine(dst, -2, 0, 3, 0);
  EXPECT_EQ(Picture(dst, Black), "xxx\n...\n...\n");
}
}  // namespace
