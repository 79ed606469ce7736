/*
 * Runs MenuFrame() against the play fixture and checks the pixels it leaves in Field, the pointer
 * it sets and the path of the bubble kept in PlayState.SpriteX and SpriteY. The fixture fills each
 * list image with one flat colour, so a sampled pixel tells which image was drawn. Two of the
 * bubble tests depend on the order of random draws inside a frame: they seed, make the same draws
 * to predict the result, then seed again and run the frame.
 */
#include "presentation/menu_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/random.h"
#include "unit/presentation/overlay_layers_test_fixture.h"

namespace {

class MenuScreen : public PlayFixture {
 protected:
  void SetUp() override {
    // The base class resets the game state, so the bubble position is set after it.
    PlayFixture::SetUp();
    // Keep the bubble away from the buttons and the sampled pixels.
    PlayState.SpriteX = 390;
    PlayState.SpriteY = 395;
  }
  // Which list image the field shows at a point (the fixture gives each its own colour).
  static uint32_t At(int32_t x, int32_t y) { return Field.At(x, y); }
};

// Indices 3, 4 and 5 are the plain buttons, 6, 7 and 8 the lit ones. Hover reaches one pixel past
// the picture: x = 325 still lights button 3, though its last painted column is 324.
TEST_F(MenuScreen, PaintsWhiteFieldTitleAndButtonsWithIndependentHoverTests) {
  const struct {
    int32_t mouseX, mouseY;
    bool codeEntry;
    int button1, button2, button3;
  } cases[] = {
      {200, 180, false, 6, 7, 5},  // the shared row lights two buttons
      {200, 160, false, 6, 4, 5},  {200, 220, false, 3, 7, 8},
      {325, 260, false, 3, 4, 8},  // inclusive right and bottom edges
      {326, 260, false, 3, 4, 5},  {200, 261, false, 3, 4, 5},
      {75, 140, false, 6, 4, 5},   {74, 140, false, 3, 4, 5},
      {200, 180, true, 3, 4, 5},   // no highlight while the box is open
      {200, 240, true, 3, 4, 5},
  };
  for (const auto& c : cases) {
    PlayState.MouseX = c.mouseX;
    PlayState.MouseY = c.mouseY;
    CodeEntry = c.codeEntry;
    // The fixture's field starts out white, so another colour is laid down first to show that the
    // frame paints the white itself.
    Field.Clear(0xFF123456u);
    MenuFrame();
    SCOPED_TRACE(testing::Message() << c.mouseX << "," << c.mouseY << " box " << c.codeEntry);
    EXPECT_EQ(At(75, 20), FixtureScreenColour(9));
    EXPECT_EQ(At(324, 119), FixtureScreenColour(9));
    EXPECT_EQ(At(75, 140), FixtureScreenColour(c.button1));
    EXPECT_EQ(At(324, 179), FixtureScreenColour(c.button1));
    EXPECT_EQ(At(75, 180), FixtureScreenColour(c.button2));
    EXPECT_EQ(At(75, 220), FixtureScreenColour(c.button3));
    EXPECT_EQ(At(324, 259), FixtureScreenColour(c.button3));
    // Everything else is opaque white: left of the title, right of the buttons, below them.
    EXPECT_EQ(At(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(At(325, 150), 0xFFFFFFFFu);
    EXPECT_EQ(At(200, 260), 0xFFFFFFFFu);
    EXPECT_EQ(At(200, 330), 0xFFFFFFFFu);
  }
}

TEST_F(MenuScreen, SetsTheArrowPointerEveryFrame) {
  MenuFrame();
  MenuFrame();
  ASSERT_EQ(pointers.size(), 2u);
  EXPECT_EQ(pointers[0], crArrow);
  EXPECT_EQ(pointers[1], crArrow);
}

TEST_F(MenuScreen, BubbleClimbsFourOrFivePixelsWithJitterAndIsBlended) {
  PlayState.SpriteX = 360;  // right of the title and the buttons
  PlayState.SpriteY = 395;
  BitmapList[20].Clear(PackArgb(128, 0, 0, 0));  // half-transparent black
  for (int frame = 0; frame < 30; ++frame) {
    // In 30 frames the bubble climbs at most 150 rows and drifts at most 30 columns, so it stays
    // right of the buttons and over white.
    const int32_t x = PlayState.SpriteX, y = PlayState.SpriteY;
    MenuFrame();
    EXPECT_GE(y - PlayState.SpriteY, 4);
    EXPECT_LE(y - PlayState.SpriteY, 5);
    EXPECT_LE(std::abs(PlayState.SpriteX - x), 1);
  }
  EXPECT_EQ(BitmapList[20].DrawMode, dmOpaque) << "drawing leaves the artwork list as it was read";
  // Blended: black at alpha 128 over white.
  EXPECT_EQ(At(PlayState.SpriteX, PlayState.SpriteY), PackArgb(255, 127, 127, 127));
  // The bubble image is 10 × 11, so these two points are just past its right and bottom edges.
  EXPECT_EQ(At(PlayState.SpriteX + 10, PlayState.SpriteY), 0xFFFFFFFFu);
  EXPECT_EQ(At(PlayState.SpriteX, PlayState.SpriteY + 11), 0xFFFFFFFFu);
}

TEST_F(MenuScreen, AfterAHundredFramesFromTheCornerTheBubbleIsStillClimbingUnseen) {
  for (uint32_t seed : {1u, 2u, 3u, 99u}) {
    RandSeed(seed);
    PlayState.SpriteX = PlayState.SpriteY = 0;
    for (int frame = 0; frame < 100; ++frame) MenuFrame();
    // A hundred steps of 4 or 5 give -400 to -500, which is still above -600, the highest row at
    // which a restart can happen.
    EXPECT_GE(PlayState.SpriteY, -500) << seed;
    EXPECT_LE(PlayState.SpriteY, -400) << seed;
  }
}

TEST_F(MenuScreen, BubbleRestartTakesTheFourthDrawAsItsColumn) {
  for (uint32_t seed : {5u, 6u, 7u}) {
    RandSeed(seed);
    // The first three results are dropped, but they must be drawn to bring the generator to the
    // fourth.
    Random(3);
    Random(2);
    Random(600);
    const int32_t column = Random(400);
    RandSeed(seed);
    PlayState.SpriteX = -50;
    PlayState.SpriteY = -1196;  // -1200 or above: past every threshold
    // The smallest climb, 4, leads to -1200, and the lowest threshold is -600 - 599 = -1199, so
    // this frame must restart the bubble.
    MenuFrame();
    EXPECT_EQ(PlayState.SpriteY, BubbleRestartRow);
    EXPECT_EQ(PlayState.SpriteX, column) << seed;
  }
}

TEST_F(MenuScreen, BubbleRestartsOnlyBelowAFreshThresholdEachFrame) {
  int fired = 0, held = 0;
  // From -590 no draw can restart, as -595 is above -600. From -597 only a threshold draw of 0 or
  // 1 can, from -900 about half do, and from -1190 nearly all.
  for (int32_t start : {-590, -597, -900, -1190}) {
    for (uint32_t seed = 1; seed <= 400; ++seed) {
      RandSeed(seed);
      Random(3);
      const int32_t climbed = start - (Random(2) + 4);
      const int32_t r = Random(600);
      const bool restarts = climbed < -600 - r;
      RandSeed(seed);
      PlayState.SpriteY = start;
      MenuFrame();
      EXPECT_EQ(PlayState.SpriteY, restarts ? BubbleRestartRow : climbed) << start << " seed " << seed;
      (restarts ? fired : held) += 1;
    }
  }
  // Both outcomes must have occurred, or the comparison above would have tested one branch only.
  EXPECT_GT(fired, 0);
  EXPECT_GT(held, 0);
}

}  // namespace
