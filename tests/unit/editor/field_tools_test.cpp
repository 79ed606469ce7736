/*
 * Paints shapes on small empty fields and checks them by counting the pixels of a colour or by
 * picking single ones. The expected counts follow from the geometry, with both end points included
 * and anything off the field cut away. Fills, the goal cup and the source marker have tests of
 * their own, since there it also matters which pixels stay untouched.
 */
#include "editor/field_tools.h"

#include <gtest/gtest.h>

#include <functional>

#include "world/field.h"

namespace {
Bitmap32 WhiteField(int32_t side = 40) {
  Bitmap32 b;
  b.SetSize(side, side);
  b.Clear(ArgbOfPacked(EmptyColour));
  return b;
}

// Compares packed colours, the form the tools take, so each stored pixel is converted first.
int32_t Count(const Bitmap32& b, int32_t colour) {
  int32_t n = 0;
  for (uint32_t p : b.Pixels) n += PackedOf(p) == colour ? 1 : 0;
  return n;
}

struct ShapeCase {
  const char* name;
  std::function<void(Bitmap32&)> paint;
  // For example, a dot of width 5 is a 5 x 5 square without its corners, 25 - 4 = 21, and a dot of
  // width 3 at the corner keeps 2 x 2 of its 9 pixels. The outline is two rows of 7 and two
  // columns of 2, so that no corner counts twice. The filled rectangle is given with its ends
  // swapped and must still cover columns 2 to 8 and rows 1 to 4.
  int32_t painted;  // pixels of FloorColour afterwards
};

TEST(FieldTools, ShapesPaintTheExpectedPixels) {
  const ShapeCase cases[] = {
      {"pencil 1", [](Bitmap32& b) { PaintDot(b, 10, 10, FloorColour, 1); }, 1},
      {"pencil 2", [](Bitmap32& b) { PaintDot(b, 10, 10, FloorColour, 2); }, 4},
      {"pencil 3", [](Bitmap32& b) { PaintDot(b, 10, 10, FloorColour, 3); }, 9},
      {"pencil 5 is round", [](Bitmap32& b) { PaintDot(b, 10, 10, FloorColour, 5); }, 21},
      {"pencil at the corner clips", [](Bitmap32& b) { PaintDot(b, 0, 0, FloorColour, 3); }, 4},
      {"horizontal line, both ends", [](Bitmap32& b) { PaintLine(b, 2, 5, 11, 5, FloorColour, 1); }, 10},
      {"diagonal line", [](Bitmap32& b) { PaintLine(b, 0, 0, 9, 9, FloorColour, 1); }, 10},
      {"line off the field", [](Bitmap32& b) { PaintLine(b, -50, 3, 100, 3, FloorColour, 1); }, 40},
      {"filled rectangle", [](Bitmap32& b) { PaintRectangle(b, 8, 4, 2, 1, FloorColour, 1, true); }, 7 * 4},
      {"rectangle outline", [](Bitmap32& b) { PaintRectangle(b, 2, 1, 8, 4, FloorColour, 1, false); }, 2 * 7 + 2 * 2},
      {"one-pixel ellipse", [](Bitmap32& b) { FillEllipse(b, 5, 5, 5, 5, FloorColour); }, 1},
      {"ramp of a flat slope is a line", [](Bitmap32& b) { PaintRamp(b, 3, 7, 12, 7, FloorColour); }, 10},
      {"ramp down to the lower end", [](Bitmap32& b) { PaintRamp(b, 0, 0, 3, 3, FloorColour); }, 4 + 3 + 2 + 1},
  };
  for (const ShapeCase& c : cases) {
    Bitmap32 b = WhiteField();
    c.paint(b);
    EXPECT_EQ(Count(b, FloorColour), c.painted) << c.name;
  }
}

TEST(FieldTools, EllipseIsSymmetricAndLeavesTheCorners) {
  Bitmap32 b = WhiteField();
  FillEllipse(b, 5, 10, 25, 20, FloorColour);
  EXPECT_EQ(PickColour(b, 15, 15), FloorColour);
  EXPECT_EQ(PickColour(b, 5, 15), FloorColour);
  EXPECT_EQ(PickColour(b, 25, 15), FloorColour);
  EXPECT_EQ(PickColour(b, 5, 10), EmptyColour);
  EXPECT_EQ(PickColour(b, 25, 20), EmptyColour);
  // The box has its centre at 15, 15, so the point opposite x, y is 30 - x, 30 - y.
  for (int32_t y = 10; y <= 20; ++y) {
    for (int32_t x = 5; x <= 25; ++x) EXPECT_EQ(PickColour(b, x, y), PickColour(b, 30 - x, 30 - y)) << x << "," << y;
  }
}

TEST(FieldTools, FloodFillStaysInsideItsWalls) {
  Bitmap32 b = WhiteField(20);
  PaintRectangle(b, 2, 2, 10, 10, FloorColour, 1, false);
  FloodFill(b, 5, 5, GoalColour);
  // The outline runs from 2 to 10, which leaves columns and rows 3 to 9 inside.
  EXPECT_EQ(Count(b, GoalColour), 7 * 7);
  EXPECT_EQ(PickColour(b, 15, 15), EmptyColour);
  // Pixels touching only at a corner are not the same area.
  Bitmap32 d = WhiteField(4);
  // The diagonal takes 4 of the 16 pixels and leaves 6 on each side. The sides touch only across
  // corners, so a fill that also went diagonally would reach 3, 3.
  PaintLine(d, 0, 3, 3, 0, FloorColour, 1);
  FloodFill(d, 0, 0, GoalColour);
  EXPECT_EQ(Count(d, GoalColour), 6);
  EXPECT_EQ(PickColour(d, 3, 3), EmptyColour);
  // Filling with the colour already there changes nothing; outside, nothing at all.
  const Bitmap32 before = b;
  FloodFill(b, 15, 15, EmptyColour);
  FloodFill(b, -1, 5, FloorColour);
  EXPECT_EQ(b.Pixels, before.Pixels);
}

TEST(FieldTools, FloodFillCoversAWholeField) {
  Bitmap32 b = WhiteField(400);
  // One connected area of 160000 pixels: a fill that called itself for each pixel could run out of
  // stack here.
  FloodFill(b, 200, 200, GoalColour);
  EXPECT_EQ(Count(b, GoalColour), 400 * 400);
}

TEST(FieldTools, GoalCupHoldsGoalBetweenItsWalls) {
  Bitmap32 b = WhiteField();
  const int32_t wall = 60 + 256 * 60 + 65536 * 70;
  // The cup starts at 5, 10 and is 12 wide and 8 high, so its right wall is column 5 + 12 - 1 = 16
  // and its floor row 10 + 8 - 1 = 17.
  PaintGoalCup(b, 5, 10, 12, 8, wall);
  EXPECT_EQ(PickColour(b, 5, 10), wall);        // left wall top
  EXPECT_EQ(PickColour(b, 16, 10), wall);       // right wall top
  EXPECT_EQ(PickColour(b, 10, 17), wall);       // floor
  EXPECT_EQ(PickColour(b, 10, 16), GoalColour); // goal on the floor
  EXPECT_EQ(PickColour(b, 10, 12), EmptyColour);
  EXPECT_GT(Count(b, GoalColour), 0);
}

TEST(FieldTools, OnlyOneSourceMarkerStays) {
  Bitmap32 b = WhiteField();
  // Written without the tool, so placing a marker has to search the field for old ones and can't
  // rely on remembering the last place.
  b.At(3, 3) = ArgbOfPacked(SourceMarkerColour);  // drawn by hand elsewhere
  PlaceSourceMarker(b, 20, 5);
  PlaceSourceMarker(b, 30, 8);
  EXPECT_EQ(Count(b, SourceMarkerColour), 1);
  EXPECT_EQ(PickColour(b, 30, 8), SourceMarkerColour);
  EXPECT_EQ(PickColour(b, 3, 3), EmptyColour);
  PlaceSourceMarker(b, 99, 99);  // outside: the marker stays where it was
  EXPECT_EQ(PickColour(b, 30, 8), SourceMarkerColour);
  // Off the field there is no colour to return, and -1 stands for that.
  EXPECT_EQ(PickColour(b, -1, 0), -1);
}
}  // namespace
