/*
 * Checks the pixel level of the world: reading and writing the field, sorting packed colours into
 * classes, shifting brightness, rounding, and copying or blending images onto the field. Tests on
 * the fixture start from reset game state and a white 400 × 400 field, so a changed pixel comes
 * from the test itself. Colours travel as R + 256 G + 65536 B, with -1 for a read outside.
 */
#include <gtest/gtest.h>

#include "platform/rounding.h"
#include "world/field.h"

namespace {

class FieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    Field.SetSize(400, 400);
    Field.Clear(0xFFFFFFFFu);
  }
};

TEST_F(FieldTest, ReadsOutsideAreMinusOneAndWritesThereAreIgnored) {
  const int32_t W = Field.Width, H = Field.Height;
  const struct { int32_t x, y; } outside[] = {{-1, 0}, {W, 0}, {0, -1}, {0, H}, {-5, H + 3}};
  // A write at x = W could land in a neighbouring row, so the whole buffer is compared, not just
  // the spots written.
  const std::vector<uint32_t> before = Field.Pixels;
  for (auto p : outside) {
    EXPECT_EQ(ReadPixel(p.x, p.y), -1) << p.x << "," << p.y;
    WritePixel(p.x, p.y, 0);
  }
  EXPECT_EQ(Field.Pixels, before);
}

TEST_F(FieldTest, WriteThenReadGivesExactPackedValue) {
  const int32_t values[] = {0, 1, 255, 256, 65280, 65536, 14145495, 16711680, 16777215, 0x123456};
  for (int32_t v : values) {
    WritePixel(7, 9, v);
    EXPECT_EQ(ReadPixel(7, 9), v);
  }
  // R is the least significant channel of the packed value.
  Field.At(3, 3) = PackArgb(255, 0x11, 0x22, 0x33);
  EXPECT_EQ(ReadPixel(3, 3), 0x11 + 256 * 0x22 + 65536 * 0x33);
}

int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

TEST(ColourClasses, BoundaryAndChannelWeights) {
  // The packed number decides, not the brightness seen: 14145495 (215 in every channel) divides
  // light from hard. Blue 216 alone gives 14155776, above it; 255, 255, 214 gives 14090239, below
  // it. White and water also lie above but do not count as light.
  struct Case {
    int32_t v;
    bool empty, light, passable, hard, goal, floor;
  } cases[] = {
      {Rgb(255, 255, 255), true, false, true, false, false, false},
      {Rgb(0, 0, 255), false, false, true, false, false, false},      // water
      {Rgb(215, 215, 215), false, false, true, false, false, false},  // the boundary itself
      {Rgb(216, 215, 215), false, true, true, false, false, false},
      {Rgb(214, 215, 215), false, false, false, true, false, false},
      {Rgb(0, 0, 216), false, true, true, false, false, false},      // blue weighs most
      {Rgb(255, 255, 214), false, false, false, true, false, false},
      {Rgb(0, 255, 0), false, false, false, true, true, false},
      {Rgb(255, 0, 0), false, false, false, true, false, false},
      {Rgb(0, 0, 0), false, false, false, true, false, true},
      {-1, false, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsEmpty(c.v), c.empty) << c.v;
    EXPECT_EQ(IsWaterObstacle(c.v), !c.empty) << c.v;
    EXPECT_EQ(IsLight(c.v), c.light) << c.v;
    EXPECT_EQ(IsCursorPassable(c.v), c.passable) << c.v;
    EXPECT_EQ(IsHard(c.v), c.hard) << c.v;
    EXPECT_EQ(IsGoal(c.v), c.goal) << c.v;
    EXPECT_EQ(IsFloor(c.v), c.floor) << c.v;
  }
}

TEST(ShiftBrightnessTest, ClampsEachChannelAndKeepsTopByte) {
  // Each channel shifts by itself: adding 1 to the packed number would raise only red. The last
  // amount would overflow 32 bits when added to a channel, yet must still clamp to 255.
  struct Case {
    int32_t c, amount, expected;
  } cases[] = {
      {Rgb(0, 0, 216), 1, Rgb(1, 1, 217)},
      {Rgb(254, 255, 255), 1, Rgb(255, 255, 255)},
      {Rgb(30, 100, 200), -50, Rgb(0, 50, 150)},
      {16777215, 1, 16777215},
      {0, -5, 0},
      {int32_t(0xAB000000u | uint32_t(Rgb(10, 20, 30))), 5, int32_t(0xAB000000u | uint32_t(Rgb(15, 25, 35)))},
      {Rgb(1, 2, 3), 2147483647, Rgb(255, 255, 255)},
  };
  for (const Case& c : cases) EXPECT_EQ(ShiftBrightness(c.c, c.amount), c.expected) << c.c << " " << c.amount;
}

TEST(PointInRectTest, AllFourBoundsInclusive) {
  const TFieldRect r{0, 0, 400, 400};
  EXPECT_TRUE(PointInRect(400, 400, r));
  EXPECT_TRUE(PointInRect(0, 0, r));
  EXPECT_FALSE(PointInRect(401, 0, r));
  EXPECT_FALSE(PointInRect(0, -1, r));
}

TEST(RoundingRule, HalvesGoToEven) {
  const struct {
    long double v;
    int64_t expected;
  } cases[] = {{0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {3.5L, 4}, {-0.5L, 0}, {-1.5L, -2}, {2.5000001L, 3}, {-2.6L, -3}};
  for (auto c : cases) EXPECT_EQ(RoundHalfEven(c.v), c.expected) << double(c.v);
}

TEST_F(FieldTest, FieldTakesAnyPictureSize) {
  Field.SetSize(300, 200);
  Field.Clear(0xFFFFFFFFu);
  EXPECT_EQ(ReadPixel(299, 199), EmptyColour);
  // Column 300 would be inside the fixture's 400, so this fails if the bounds do not follow
  // SetSize.
  EXPECT_EQ(ReadPixel(300, 0), -1);
  EXPECT_EQ(ReadPixel(0, 200), -1);
}

TEST_F(FieldTest, CopyImageBlockIsOpaqueAndClipped) {
  Bitmap32 image;
  image.SetSize(6, 6);
  image.Clear(PackArgb(0, 1, 2, 3));  // alpha 0 must not matter
  // Blending at alpha 0 would leave the field white, so this mode shows that the copy ignores it.
  image.DrawMode = dmBlend;
  // The source rectangle excludes its right and bottom edges: five rows placed at -2 cover -2..2,
  // so row 3 stays empty although the image has a sixth row.
  CopyImageBlock(image, TRect{0, 0, 5, 5}, 397, -2);
  int changed = 0;
  for (int32_t y = 0; y < 400; ++y)
    for (int32_t x = 0; x < 400; ++x) changed += ReadPixel(x, y) != EmptyColour;
  EXPECT_EQ(changed, 3 * 3);  // columns 397..399, rows 0..2
  EXPECT_EQ(ReadPixel(399, 2), Rgb(1, 2, 3));
  EXPECT_EQ(ReadPixel(399, 3), EmptyColour);
}

TEST_F(FieldTest, BlendImageMixesByEachPixelsAlpha) {
  Bitmap32 image;
  image.SetSize(3, 1);
  image.At(0, 0) = PackArgb(0, 0, 0, 0);
  image.At(1, 0) = PackArgb(255, 0, 0, 0);
  image.At(2, 0) = PackArgb(128, 0, 0, 0);
  BlendImage(image, 10, 10);
  EXPECT_EQ(ReadPixel(10, 10), EmptyColour);
  EXPECT_EQ(ReadPixel(11, 10), 0);
  const int32_t mixed = ReadPixel(12, 10) & 0xFF;
  // Black at alpha 128 leaves 127/255 of the white, about 127; the tolerance of one allows for
  // rounding.
  EXPECT_NEAR(mixed, 255.0 * 127 / 255, 1.0);
}

}  // namespace
