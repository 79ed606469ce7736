#include "world/tool_cursor.h"

#include <gtest/gtest.h>

#include "unit/presentation/overlay_layers_test_fixture.h"
#include "platform/rounding.h"
#include "world/field.h"

namespace {

constexpr int32_t Black = 0;
constexpr int32_t Hard = 214 + 256 * 215 + 65536 * 215;  // one below the boundary
constexpr int32_t Boundary = LightBoundary;             // R215 G215 B215: passable

class ToolCursorTest : public PlayFixture {
 protected:
  void HardColumn(int32_t col, int32_t colour = Black) {
    for (int32_t y = 0; y < Field.Height; ++y) WritePixel(col, y, colour);
  }
  void HardRow(int32_t row) {
    for (int32_t x = 0; x < Field.Width; ++x) WritePixel(x, row, Black);
  }
  void PlaceCursor(long double x, long double y, long double vx = 0, long double vy = 0) {
    ToolCursor.X = x;
    ToolCursor.Y = y;
    ToolCursor.VX = vx;
    ToolCursor.VY = vy;
  }
};

TEST_F(ToolCursorTest, HorizontalMovesProbeOnlyTheColumnsTheSquareEnters) {
  const struct {
    long double dx;
    int32_t hardColumn;  // -1000: none
    long double expected;
  } cases[] = {
      {2.75L, -1000, 12.75L}, {2.75L, 18, 13},  // blocked only beyond the target: ends at c
      {2.75L, 19, 12.75L},    {2.75L, 15, 10},  // blocked at once
      {2.75L, 14, 12.75L},                       // inside the old square: never probed
      {-2.75L, 7, 8},         {-2.75L, 6, 7.25L}, {-2.75L, 9, 10},
      {0.4L, 15, 10.4L},                         // same whole pixel: no probe at all
      {0.5L, 15, 10.5L},                         // 10.5 rounds to 10: still no probe
  };
  for (const auto& c : cases) {
    Field.Clear(0xFFFFFFFFu);
    if (c.hardColumn != -1000) HardColumn(c.hardColumn);
    PlaceCursor(10, 50);
    EXPECT_EQ(MoveCursorX(c.dx), c.expected) << double(c.dx) << " hard " << c.hardColumn;
  }
}

TEST_F(ToolCursorTest, VerticalMovesProbeRowsAtTheCursorsColumn) {
  HardRow(58);
  PlaceCursor(10, 50);
  EXPECT_EQ(MoveCursorY(2.75L), 53);
  EXPECT_EQ(MoveCursorY(2.25L), 52.25L);
  HardRow(47);
  EXPECT_EQ(MoveCursorY(-3.0L), 48);
}

TEST_F(ToolCursorTest, VelocityBecomesTheDistanceReallyMoved) {
  // Right held: 2.72 + 0.03 reaches about 2.75, the worked case of a free move.
  HardColumn(18);
  PlaceCursor(10, 50, 2.72L);
  KeyRightHeld = true;
  UpdateToolCursor();
  EXPECT_EQ(ToolCursor.X, 13);
  EXPECT_EQ(ToolCursor.VX, 3);
  EXPECT_TRUE(ToolCursor.FacingRight);

  Field.Clear(0xFFFFFFFFu);
  HardColumn(7);
  PlaceCursor(10, 50, -2.72L);
  KeyRightHeld = false;
  KeyLeftHeld = true;
  UpdateToolCursor();
  EXPECT_EQ(ToolCursor.X, 8);
  EXPECT_EQ(ToolCursor.VX, -2);
  EXPECT_FALSE(ToolCursor.FacingRight);
  UpdateToolCursor();  // blocked at once: stays, velocity drops to 0
  EXPECT_EQ(ToolCursor.X, 8);
  EXPECT_EQ(ToolCursor.VX, 0);
}

TEST_F(ToolCursorTest, FreeMoveKeepsItsVelocity) {
  PlaceCursor(10, 50, 2.72L);
  KeyRightHeld = true;
  UpdateToolCursor();
  EXPECT_NEAR(double(ToolCursor.X), 12.75, 1e-15);
  EXPECT_EQ(ToolCursor.VX, ToolCursor.X - 10);
}

TEST_F(ToolCursorTest, CursorAtRestOnHardGroundCreepsWithinThePixelAndSnapsBack) {
  HardRow(105);  // the cursor's rows are 100..104
  PlaceCursor(50, 100);
  const double creep[] = {0.009, 0.027, 0.054, 0.090, 0.135, 0.189, 0.252, 0.324, 0.405, 0.495};
  for (double expected : creep) {
    UpdateToolCursor();
    EXPECT_NEAR(double(ToolCursor.Y), 100 + expected, 1e-12);
  }
  UpdateToolCursor();  // 100.594 would round to row 101, which is blocked
  EXPECT_EQ(ToolCursor.Y, 100);
  EXPECT_EQ(ToolCursor.VY, 0);
  UpdateToolCursor();
  EXPECT_NEAR(double(ToolCursor.Y), 100.009, 1e-12);
  // The drawn cursor never left row 100.
  EXPECT_EQ(ReadPixel(50, 100), PackedOf(FixtureScreenColour(0)));
  EXPECT_EQ(ReadPixel(50, 105), Black);
}

TEST_F(ToolCursorTest, FrictionSlowsTowardZeroWithoutCrossingIt) {
  const struct {
    long double v, expected;
  } cases[] = {{1, 1 - 0.001L}, {-1, -1 + 0.001L}, {0.0005L, 0}, {-0.0005L, 0}, {0, 0}};
  for (const auto& c : cases) {
    long double v = c.v;
    ApplyFriction(v);
    EXPECT_EQ(v, c.expected) << double(c.v);
  }
}

TEST_F(ToolCursorTest, OpposingKeysUpAndLeftWin) {
  PlaceCursor(100, 100);
  KeyUpHeld = KeyDownHeld = KeyLeftHeld = KeyRightHeld = true;
  ToolCursor.FacingRight = true;
  UpdateToolCursor();
  // Up: gravity 0.01 less the thrust 0.03; Left: -0.03. Free space, so the moves match.
  EXPECT_NEAR(double(ToolCursor.VY), -0.02, 1e-15);
  EXPECT_NEAR(double(ToolCursor.Y), 100 - 0.02, 1e-13);
  EXPECT_NEAR(double(ToolCursor.VX), -0.03, 1e-15);
  EXPECT_NEAR(double(ToolCursor.X), 100 - 0.03, 1e-13);
  EXPECT_FALSE(ToolCursor.FacingRight);
}

TEST_F(ToolCursorTest, ColumnProbeFollowsTheLightBoundaryAndTheField) {
  WritePixel(20, 32, Boundary);
  WritePixel(21, 32, Hard);
  const struct {
    bool digging;
    int32_t col, row;
    bool passable;
  } cases[] = {
      {false, 20, 30, true},   // R215 G215 B215 does not stop the cursor
      {false, 21, 30, false},  // one below does
      {false, 21, 28, false},  // row + 4 is still probed
      {false, 21, 33, true},   // the hard pixel lies above the probed cells
      {false, -1, 30, false},  // outside the field reads as hard
      {true, 21, 30, true},    // the digger passes hard terrain inside the field
      {true, 400, 30, false},  // but not the border
      {true, -1, 30, false},
  };
  for (const auto& c : cases) {
    Digging = c.digging;
    EXPECT_EQ(ColumnPassable(c.col, c.row), c.passable) << c.digging << " " << c.col << "," << c.row;
  }
}

TEST_F(ToolCursorTest, RowProbeFollowsTheLightBoundaryAndTheField) {
  WritePixel(20, 32, Boundary);
  WritePixel(21, 32, Hard);
  const struct {
    bool digging;
    int32_t col, row;
    bool passable;
  } cases[] = {
      {false, 16, 32, true},  {false, 17, 32, false}, {false, 22, 32, true},
      {false, 30, -1, false}, {true, 17, 32, true},   {true, 30, 400, false},
      {true, 30, -1, false},  {true, 397, 50, true},  // columns beyond the field do not matter
  };
  for (const auto& c : cases) {
    Digging = c.digging;
    EXPECT_EQ(RowPassable(c.col, c.row), c.passable) << c.digging << " " << c.col << "," << c.row;
  }
}

TEST_F(ToolCursorTest, DiggerStopsAtTheBorder) {
  Field.Clear(PackArgb(255, 0, 0, 0));
  Digging = true;
  PlaceCursor(395, 100);
  EXPECT_EQ(MoveCursorX(2), 395);
  EXPECT_EQ(MoveCursorX(-5), 390);  // through black terrain
}

TEST_F(ToolCursorTest, FrameErasesTheOldSquareAndDrawsTheCursorWhereItEnds) {
  const int32_t grey = 220 + 256 * 220 + 65536 * 220;
  for (int32_t y = 50; y < 55; ++y)
    for (int32_t x = 10; x < 15; ++x) WritePixel(x, y, grey);
  PlaceCursor(10, 50, 0.97L);
  KeyRightHeld = true;
  UpdateToolCursor();
  ASSERT_EQ(RoundHalfEven(ToolCursor.X), 11);
  for (int32_t y = 50; y < 55; ++y) {
    EXPECT_EQ(ReadPixel(10, y), EmptyColour) << y;  // erased, though it held terrain
    for (int32_t x = 11; x < 16; ++x) EXPECT_EQ(ReadPixel(x, y), PackedOf(FixtureScreenColour(1)));
  }
  EXPECT_EQ(ReadPixel(16, 50), EmptyColour);  // only 5 × 5 of the 6 × 6 image
  EXPECT_EQ(ReadPixel(11, 55), EmptyColour);
}

TEST_F(ToolCursorTest, FrameUpdatesTheLayers) {
  CardLayer.Visible = MarkerLayer.Visible = true;
  PlayState.StartTick = 0;
  SetNow(20000);
  CurrentLevel.Goal = 5;
  PlaceCursor(200, 100);
  UpdateToolCursor();
  EXPECT_FALSE(CardLayer.Visible);
  EXPECT_TRUE(MarkerLayer.Visible);
  EXPECT_EQ(MarkerLayer.Image.Pixels, BitmapList[14].Pixels);
  EXPECT_FALSE(ToolLayer.Visible);  // nothing selected

  ToolSlots = {TToolSlot{}, TToolSlot{1, -1}, TToolSlot{0, 8}};
  SelectedTool = 1;  // the digger: no preview
  UpdateToolCursor();
  EXPECT_FALSE(ToolLayer.Visible);
  SelectedTool = 2;
  UpdateToolCursor();
  EXPECT_TRUE(ToolLayer.Visible);
  EXPECT_FALSE(CardLayer.Visible);

  PlayState.Collected = 5;
  Playing = true;
  UpdateToolCursor();
  EXPECT_TRUE(CardLayer.Visible);
  EXPECT_EQ(CardLayer.Image.Pixels, BitmapList[17].Pixels);
}

TEST_F(ToolCursorTest, DiggingCarvesAfterTheMoveAndBeforeTheCursorIsDrawn) {
  Field.Clear(PackArgb(255, 0, 0, 0));
  Digging = true;
  PlaceCursor(200, 100);
  UpdateToolCursor();
  EXPECT_EQ(ReadPixel(200, 100), PackedOf(FixtureScreenColour(0)));  // the cursor, not carved
  EXPECT_EQ(ReadPixel(197, 100), EmptyColour);                       // inside the disc
  EXPECT_EQ(ReadPixel(198, 97), EmptyColour);
  EXPECT_EQ(ReadPixel(192, 100), Black);  // the ring only darkens, and black stays black
}

}  // namespace
