/*
 * Sets up game state, calls DrawLayer() with 0 for the card, 1 for the marker, 2 for the tool
 * preview or 3 for the code box, and checks the layer that results. Images are recognised by
 * comparing pixels with the artwork lists, and texts through the fixture's recorder, which draws
 * nothing. Locations are in control pixels: field coordinates scaled from 400 to the game screen
 * size, a factor of 1.5 unless a test changes it. The two mapping tests need no fixture, since
 * they call plain functions.
 */
#include "presentation/overlay_layers.h"

#include <gtest/gtest.h>

#include "unit/presentation/overlay_layers_test_fixture.h"

namespace {

// The floats are compared exactly, which works because the expected edges are whole numbers after
// rounding.
void ExpectLocation(const TBitmapLayer& layer, float l, float t, float r, float b) {
  EXPECT_EQ(layer.Location.Left, l);
  EXPECT_EQ(layer.Location.Top, t);
  EXPECT_EQ(layer.Location.Right, r);
  EXPECT_EQ(layer.Location.Bottom, b);
}

// Negative values follow the same rule: -3 × 600 / 400 = -4.5 goes to -4, the even neighbour.
TEST(LayerMapping, ExactProductFloatQuotientHalvesToEven) {
  const struct {
    int32_t v, control, field, expected;
  } cases[] = {
      {80, 600, 400, 120},   {380, 600, 400, 570},
      {100, 402, 400, 100},  // 100.5 goes to the even neighbour
      {300, 402, 400, 302},  // 301.5 likewise
      {1, 600, 400, 2},      {3, 600, 400, 4},  // 1.5 up, 4.5 down
      {-28, 600, 400, -42},  {-3, 600, 400, -4},
      {7, 600, 0, 0},        // a field without size maps everything to 0
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FieldToControl(c.v, c.control, c.field), c.expected) << c.v << " " << c.control << "/" << c.field;
  }
}

// 150 of 400 is 37.5 and becomes 38, while 1 of 8 is 12.5 and becomes 12. The last case needs a
// 64-bit result, since 2147483647 × 100 does not fit in 32 bits.
TEST(LayerMapping, GoalPercentRoundsHalvesToEvenAndSurvivesZeroTotal) {
  const struct {
    int32_t goal, total;
    int64_t expected;
  } cases[] = {{150, 400, 38}, {1, 8, 12}, {3, 8, 38}, {400, 400, 100}, {0, 0, 0}, {5, 0, 0},
               {2147483647, 1, 214748364700}};
  for (const auto& c : cases) EXPECT_EQ(GoalPercent(c.goal, c.total), c.expected) << c.goal << "/" << c.total;
}

class OverlayLayers : public PlayFixture {};

TEST_F(OverlayLayers, CreateLayersMakesFourHiddenLayersOnce) {
  CreateLayers();
  EXPECT_EQ(CardLayer.Image.Pixels, BitmapList[10].Pixels);
  EXPECT_EQ(MarkerLayer.Image.Pixels, BitmapList[12].Pixels);
  EXPECT_EQ(ToolLayer.Image.Width, 100);
  EXPECT_EQ(ToolLayer.Image.Height, 50);
  EXPECT_EQ(CodeLayer.Image.Pixels, BitmapList[13].Pixels);
  for (const TBitmapLayer& layer : Layers) EXPECT_FALSE(layer.Visible);

  // Both changes would be lost if the second CreateLayers() built the layers again.
  CardLayer.Visible = true;
  CardLayer.Image.SetSize(1, 1);
  CreateLayers();
  EXPECT_TRUE(CardLayer.Visible);
  EXPECT_EQ(CardLayer.Image.Width, 1);
}

TEST_F(OverlayLayers, LevelCardCarriesTheLevelValuesOnItsOwnCopy) {
  CurrentLevel.Code = "K7Q2";
  CurrentLevel.FlowRate = 3;
  CurrentLevel.ParticleTotal = 400;
  CurrentLevel.Goal = 150;
  CurrentLevel.HoldTime = 2500;
  // Taken before drawing. As the text recorder paints nothing, the card must still match these
  // pixels afterwards.
  const std::vector<uint32_t> listPixels = BitmapList[10].Pixels;

  DrawLayer(0);

  EXPECT_TRUE(CardLayer.Visible);
  EXPECT_EQ(CardLayer.Image.Pixels, listPixels);
  EXPECT_EQ(CardLayer.Image.MasterAlpha, 225);
  EXPECT_EQ(CardLayer.Image.DrawMode, dmBlend);
  EXPECT_EQ(CardLayer.Image.StretchFilter, sfLinear);
  EXPECT_EQ(BitmapList[10].DrawMode, dmOpaque);  // the list image keeps its attributes
  // This is the field rectangle (80, 220)-(320, 380) times 1.5. The fade test further down probes
  // the same edges.
  ExpectLocation(CardLayer, 120, 330, 480, 570);

  const struct {
    int32_t x, y;
    const char* text;
  } expected[] = {{98, 45, "K7Q2"}, {165, 70, "3"}, {165, 100, "400"}, {165, 133, "150 (38%)"}, {165, 163, "2 sec"}};
  ASSERT_EQ(texts.size(), std::size(expected));
  for (size_t i = 0; i < texts.size(); ++i) {
    // The texts must go to the layer's copy, or they would stay on the list image and show up on
    // later cards.
    EXPECT_EQ(texts[i].target, &CardLayer.Image);
    EXPECT_EQ(texts[i].x, expected[i].x);
    EXPECT_EQ(texts[i].y, expected[i].y);
    EXPECT_EQ(texts[i].text, expected[i].text);
    EXPECT_EQ(texts[i].size, 14);
  }
}

// Rounding down instead would give -2 for -1500 and -2147484 for the lowest value.
TEST_F(OverlayLayers, HoldTimeSecondsTruncateTowardZero) {
  const struct {
    int32_t hold;
    const char* text;
  } cases[] = {{2500, "2 sec"}, {-1500, "-1 sec"}, {999, "0 sec"}, {-2147483647 - 1, "-2147483 sec"}};
  for (const auto& c : cases) {
    // The recorder keeps adding entries, so it is emptied to keep the hold time at index 4.
    texts.clear();
    CurrentLevel.HoldTime = c.hold;
    DrawLayer(0);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[4].text, c.text);
  }
}

TEST_F(OverlayLayers, ResultCardFollowsTheNextLevelsStage) {
  const struct {
    int32_t index, nextStage;
    int image;
  } cases[] = {
      {3, 0, 17},  // last level of the catalogue
      {1, 2, 16},  // the next level begins a higher stage
      {1, 1, 15},  // same stage
      {1, 0, 15},  // lower stage
  };
  for (const auto& c : cases) {
    LevelCatalogue.assign(4, TLevelEntry{});  // three levels
    // With LevelIndex 1 the next level is entry 2. With LevelIndex 3 there is no entry 4, so the
    // stage set here plays no part.
    LevelCatalogue[2].StageNumber = c.nextStage;
    CurrentLevel.LevelIndex = c.index;
    CurrentLevel.StageNumber = 1;
    CurrentLevel.Goal = 10;
    // Reaching the goal exactly is enough to bring up a result card.
    PlayState.Collected = 10;
    Playing = true;
    DrawLayer(0);
    EXPECT_EQ(CardLayer.Image.Pixels, BitmapList[size_t(c.image)].Pixels) << c.index << " " << c.nextStage;
    EXPECT_EQ(CardLayer.Image.MasterAlpha, 250);
    EXPECT_TRUE(texts.empty());
  }
}

TEST_F(OverlayLayers, CardDuringPlayBeforeTheGoalKeepsItsImage) {
  DrawLayer(0);  // the level card
  Playing = true;
  CurrentLevel.Goal = 5;
  PlayState.Collected = 4;
  const std::vector<uint32_t> before = CardLayer.Image.Pixels;
  // With 4 of 5 collected no result card is due, so the picture stays, but the alpha still rises
  // from the level card's 225 to 250.
  DrawLayer(0);
  EXPECT_EQ(CardLayer.Image.Pixels, before);
  EXPECT_EQ(CardLayer.Image.MasterAlpha, 250);
}

TEST_F(OverlayLayers, HaloAndPreviewFadeOnlyWhenTheCursorCornerIsOnTheCard) {
  ToolSlots = {TToolSlot{}, TToolSlot{0, 8}};
  SelectedTool = 1;
  const struct {
    long double x, y;
    bool playing, faded;
  } cases[] = {
      {320, 380, true, true},   {80, 220, true, true},     {320.5L, 380, true, true},  // rounds to 320
      {321, 380, true, false},  {79, 300, true, false},    {320, 380, false, false},
  };
  for (const auto& c : cases) {
    ToolCursor.X = c.x;
    ToolCursor.Y = c.y;
    // 8000 ms is past the 7000 ms intro, so the marker has its steady alpha of 210 instead of
    // blinking.
    SetNow(PlayState.StartTick + 8000);
    DrawLayer(1);
    DrawLayer(2);
    Playing = c.playing;
    // The card comes last, so the alphas checked are those left once it has been drawn with this
    // case's Playing value.
    DrawLayer(0);
    EXPECT_EQ(MarkerLayer.Image.MasterAlpha, c.faded ? 40 : 210) << double(c.x) << "," << double(c.y);
    EXPECT_EQ(ToolLayer.Image.MasterAlpha, c.faded ? 40 : 200) << double(c.x) << "," << double(c.y);
  }
}

TEST_F(OverlayLayers, MarkerBlinksThroughTheIntroIncludingItsLastMillisecond) {
  PlayState.SourceX = 200;
  PlayState.SourceY = 50;
  PlayState.StartTick = 1000;
  SetNow(1000 + 7000);
  DrawLayer(1);
  EXPECT_TRUE(MarkerLayer.Visible);
  EXPECT_EQ(MarkerLayer.Image.Pixels, BitmapList[12].Pixels);
  EXPECT_EQ(MarkerLayer.Image.DrawMode, dmBlend);
  EXPECT_EQ(MarkerLayer.Image.StretchFilter, sfLinear);
  ExpectLocation(MarkerLayer, 290, 64, 320, 94);  // (193, 43)-(213, 63) × 1.5, 64.5 to even

  // One millisecond more ends the intro: the marker changes its image and moves from the source to
  // the cursor.
  SetNow(1000 + 7001);
  ToolCursor.X = 100.5L;  // rounds to 100
  ToolCursor.Y = 50;
  DrawLayer(1);
  EXPECT_EQ(MarkerLayer.Image.Pixels, BitmapList[14].Pixels);
  EXPECT_EQ(MarkerLayer.Image.MasterAlpha, 210);
  ExpectLocation(MarkerLayer, 138, 63, 170, 94);  // (92, 42)-(113, 63): 169.5 and 94.5 to even

  Digging = true;
  DrawLayer(1);
  EXPECT_EQ(MarkerLayer.Image.Pixels, BitmapList[18].Pixels);
  // 8001 % 1020 = 861, and 861 / 4 gives 215.
  EXPECT_EQ(MarkerLayer.Image.MasterAlpha, (8001 % 1020) / 4);
}

// The alpha follows the tick itself, not the time since the start: 4294967295 % 1020 = 255 gives
// 63. The elapsed time is unsigned and may wrap: from 4294967000 to 5000 is 5296 ms, still within
// the intro.
TEST_F(OverlayLayers, BlinkAlphaIsASawToothOverTheTickCount) {
  const struct {
    uint32_t tick, start;
    int alpha;
  } cases[] = {{1019, 0, 254}, {1020, 0, 0}, {4294967295u, 4294967290u, 63}, {5000, 4294967000u, 230}};
  for (const auto& c : cases) {
    PlayState.StartTick = c.start;
    SetNow(c.tick);
    DrawLayer(1);
    EXPECT_EQ(MarkerLayer.Image.Pixels, BitmapList[12].Pixels) << c.tick;  // still the intro
    EXPECT_EQ(MarkerLayer.Image.MasterAlpha, c.alpha) << c.tick;
  }
}

TEST_F(OverlayLayers, StampPreviewSitsWhereTheStampWouldLand) {
  GameScreenWidth = GameScreenHeight = 400;  // control pixels equal field pixels
  // The expected boxes are centred on row y + 3 and start 13 columns right of the cursor or end 8
  // left of it. Facing left at x = 10, a 30-wide stamp spans -28 to 2 and is not clipped.
  const struct {
    int stamp;
    long double x, y;
    bool right;
    float l, t, r, b;
  } cases[] = {
      {3, 100, 200, true, 113, 186, 163, 220},  // 50 × 35: 34 rows high
      {8, 100, 200, true, 113, 188, 143, 218},
      {8, 100, 200, false, 62, 188, 92, 218},
      {8, 10, 200, false, -28, 188, 2, 218},    // reaches past the left edge
  };
  for (const auto& c : cases) {
    ToolSlots = {TToolSlot{}, TToolSlot{0, c.stamp}};
    SelectedTool = 1;
    ToolCursor.X = c.x;
    ToolCursor.Y = c.y;
    ToolCursor.FacingRight = c.right;
    DrawLayer(2);
    EXPECT_TRUE(ToolLayer.Visible);
    EXPECT_EQ(ToolLayer.Image.Pixels, EszkozList[size_t(c.stamp)].Pixels);
    EXPECT_EQ(ToolLayer.Image.MasterAlpha, 200);
    ExpectLocation(ToolLayer, c.l, c.t, c.r, c.b);
  }
}

TEST_F(OverlayLayers, StampValueOutsideTheListShowsNoPreview) {
  // 12 is the first index past the list. The low byte of the other two is 0, so cutting the value
  // to a byte would wrongly find stamp 0.
  for (int32_t value : {12, -256, 1 << 30}) {
    ToolSlots = {TToolSlot{}, TToolSlot{0, 8}};
    SelectedTool = 1;
    // A valid stamp is shown first, so that the hidden layer below can only come from the bad
    // value.
    DrawLayer(2);
    ASSERT_TRUE(ToolLayer.Visible);
    ToolSlots[1].Value = value;
    DrawLayer(2);
    EXPECT_FALSE(ToolLayer.Visible) << value;
  }
}

TEST_F(OverlayLayers, CodeBoxShowsTheTypedCodeAndFollowsAResize) {
  PlayState.TypedCode = "START";
  DrawLayer(3);
  EXPECT_TRUE(CodeLayer.Visible);
  EXPECT_EQ(CodeLayer.Image.Pixels, BitmapList[13].Pixels);
  EXPECT_EQ(CodeLayer.Image.MasterAlpha, 250);
  ExpectLocation(CodeLayer, 150, 480, 450, 555);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].target, &CodeLayer.Image);
  EXPECT_EQ(texts[0].x, 13);
  EXPECT_EQ(texts[0].y, 26);
  EXPECT_EQ(texts[0].text, "START");

  // Width and height now differ, so each axis must be scaled by its own size.
  GameScreenWidth = 402;
  GameScreenHeight = 300;
  DrawLayer(3);
  ExpectLocation(CodeLayer, 100, 240, 302, 278);  // 100.5 → 100, 301.5 → 302, 277.5 → 278
  EXPECT_EQ(texts.back().text, "START");
}

}  // namespace
