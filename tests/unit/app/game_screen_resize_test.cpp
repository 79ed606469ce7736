/*
 * Checks where overlay layers lie after the game screen changes size. Each test starts with a
 * fresh set of layers at the design size, and the fixture puts the shared size and layers back
 * afterwards because they are globals.
 */
#include <gtest/gtest.h>

#include "app/core/game_screen_resize.h"
#include "state/uvamo.h"
#include "presentation/overlay_layers.h"
#include "world/field.h"

namespace {

class GameScreenResizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    DestroyLayers();
    Field.SetSize(400, 400);
    GameScreenWidth = GameScreenHeight = DesignScreenSize;
    CreateLayers();
  }
  void TearDown() override {
    DestroyLayers();
    GameScreenWidth = GameScreenHeight = DesignScreenSize;
    ResetGameState();
  }
};

// A layer shown across a resize is drawn at the new size: where it would be drawn had
// the game screen always been that size.
TEST_F(GameScreenResizeTest, VisibleLayersAreDrawnAtTheNewSize) {
  const struct {
    const char* name;
    int layer;
  } cases[] = {{"level card", 0}, {"code box", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Playing = false;
    DrawLayer(c.layer);
    const TLayerLocation before = Layers[c.layer].Location;
    ResizeGameScreen(300, 450);
    const TLayerLocation after = Layers[c.layer].Location;
    // The expected place comes from drawing the same layer afresh with the size set by hand, so no
    // coordinates are written into the test.
    GameScreenWidth = 300;
    GameScreenHeight = 450;
    DrawLayer(c.layer);
    const TLayerLocation expected = Layers[c.layer].Location;
    // Guards the checks below: if both sizes gave the same right edge, they could pass without the
    // layer having been redrawn.
    EXPECT_NE(before.Right, expected.Right);
    EXPECT_EQ(after.Left, expected.Left);
    EXPECT_EQ(after.Top, expected.Top);
    EXPECT_EQ(after.Right, expected.Right);
    EXPECT_EQ(after.Bottom, expected.Bottom);
    // Back to the design size, so the next case does not begin at 300 by 450.
    GameScreenWidth = GameScreenHeight = DesignScreenSize;
    DrawLayer(c.layer);
  }
}

// A hidden layer stays hidden.
TEST_F(GameScreenResizeTest, HiddenLayersStayHidden) {
  ResizeGameScreen(300, 300);
  // No layer was drawn after SetUp created them, so a visible one here was switched on by the
  // resize.
  for (const TBitmapLayer& layer : Layers) EXPECT_FALSE(layer.Visible);
  EXPECT_EQ(GameScreenWidth, 300);
  EXPECT_EQ(GameScreenHeight, 300);
}
}  // namespace
