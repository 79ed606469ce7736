/*
 * Sets up a level in the global state, calls RefreshPanel at chosen times and checks the pixels in
 * PanelBitmap, the recorded texts and the repaint requests. The time since the level start decides
 * what is drawn: first the countdown, then the code box sliding in over its place, with the text
 * lines appearing one after another. Until HoldTime + 10500 the background is painted anew at each
 * refresh, afterwards only when the selected tool changes. RefreshAt is the usual way in, as it
 * sets the clock and drops the texts of the refresh before.
 */
#include "presentation/data_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "app/core/window_hooks.h"
#include "platform/raster_shapes.h"
#include "world/particles.h"
#include "unit/presentation/overlay_layers_test_fixture.h"

namespace {

constexpr uint32_t Lime = 0xFF00FF00u;
constexpr uint32_t Blue = 0xFF0000FFu;
constexpr uint32_t White = 0xFFFFFFFFu;
constexpr uint32_t Start = 500000;  // tick of the level start

class DataPanel : public PlayFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the lines below use its services and its images.
    PlayFixture::SetUp();
    // Counts the refreshes that got past the rate gate.
    services->RepaintPanel = [this] { ++repaints; };
    PanelBitmap = BitmapList[11];  // as start-up leaves it
    Settings.PanelRate = 255;  // every frame, unless a test says otherwise
    Playing = true;
    PlayState.StartTick = Start;
    CurrentLevel.HoldTime = 3000;
    CurrentLevel.FlowRate = 5;
    CurrentLevel.ParticleTotal = 400;
    CurrentLevel.Goal = 200;
    CurrentLevel.Code = "K7Q2";
    CurrentLevel.StageNumber = 2;
    CurrentLevel.LevelNumber = 5;
    CurrentLevel.Text1 = "one";
    CurrentLevel.Text2 = "two";
    CurrentLevel.Text3 = "three";
    CurrentLevel.Text4 = "four";
  }

  // A refresh with the clock at the level start plus `elapsed` milliseconds.
  void RefreshAt(int64_t elapsed) {
    // The sum is cut to 32 bits like a real tick, so an elapsed time of 0xFFFFFFFF stands for one
    // millisecond before the start.
    SetNow(uint32_t(Start + elapsed));
    // Only the texts of this refresh stay, so a test can tell a line drawn now from one drawn
    // earlier.
    texts.clear();
    RefreshPanel();
  }

  // Width of a rounded-rectangle fill on its middle row: its inner pixels plus the outline.
  static int32_t FillWidth(int32_t row, uint32_t colour) {
    // Counts the colour over the whole row, so nothing else there may use it. The outline adds 2,
    // and a fill of two pixels or less has no inner pixel and reads as 0.
    int32_t count = 0;
    for (int32_t x = 0; x < PanelBitmap.Width; ++x) count += PanelBitmap.At(x, row) == colour;
    return count ? count + 2 : 0;
  }

  // Finds a text by its exact position, null if there is none. The pointer is good only until the
  // next RefreshAt clears the list.
  const RecordedText* TextAt(int32_t x, int32_t y) const {
    for (const RecordedText& t : texts)
      if (t.x == x && t.y == y) return &t;
    return nullptr;
  }

  int repaints = 0;
};

// The cases fit an interval of (21 - rate) * 100 ms that must be exceeded, not just reached: rate
// 20 waits for 101. Rate 22 gives -100, so even 0 ms is enough, provided the interval keeps its
// sign in the comparison.
TEST_F(DataPanel, RateGateComparesUnsignedElapsedWithSignedInterval) {
  const struct {
    uint8_t rate;
    uint32_t sinceLast;
    bool refreshes;
  } cases[] = {
      {0, 2100, false}, {0, 2101, true},  {1, 2000, false}, {1, 2001, true},
      {20, 100, false}, {20, 101, true},  {21, 0, false},   {21, 1, true},
      {22, 0, true},    {255, 0, true},
      {20, 0xFFFFFFF0u, true},  // a last refresh "in the future" is long ago
  };
  for (const auto& c : cases) {
    Settings.PanelRate = c.rate;
    // Set again for each case, because a refresh overwrites it.
    PlayState.PanelTick = 70000;
    repaints = 0;
    SetNow(70000 + c.sinceLast);
    RefreshPanel();
    EXPECT_EQ(repaints, c.refreshes ? 1 : 0) << int(c.rate) << " after " << c.sinceLast;
    // A refused call must leave the old tick, or frequent calls would put off the refresh for
    // ever. In the last case the sum wraps to 69984.
    EXPECT_EQ(PlayState.PanelTick, c.refreshes ? 70000 + c.sinceLast : 70000u);
  }
}

// The cases fit whole seconds left of HoldTime + 7000 - elapsed, at most those of HoldTime, over a
// bar of 160 pixels. With 3000 at 7001 there are 2999 ms left, so 2 seconds: 160 * 2000 / 3000 =
// 107 rounded. With 2500 the full bar is only 128, as the half second is dropped.
TEST_F(DataPanel, CountdownShrinksOneStepPerWholeSecondOfHoldTime) {
  const struct {
    int32_t holdTime;
    int64_t elapsed;
    int32_t width;
  } cases[] = {
      {3000, 0, 160},    {3000, 7000, 160}, {3000, 7001, 107}, {3000, 8000, 107},
      {3000, 8001, 53},  {3000, 9000, 53},  {3000, 9001, 0},   {3000, 10999, 0},
      {2500, 0, 128},    {2500, 7500, 128}, {2500, 7501, 64},  {2500, 8501, 0},
      // Less than a second of hold time (none, or negative) never fills.
      {999, 0, 0},       {0, 0, 0},         {0, 7999, 0},      {-1500, 0, 0},
  };
  for (const auto& c : cases) {
    CurrentLevel.HoldTime = c.holdTime;
    RefreshAt(c.elapsed);
    EXPECT_EQ(FillWidth(128, Lime), c.width) << c.holdTime << " at " << c.elapsed;
    // A fill narrower than this does not reach column 178, so the white inside of the frame must
    // show there.
    if (c.width < 158) {
      EXPECT_EQ(PanelBitmap.At(178, 128), White) << "the frame is drawn under the fill";
    }
  }
}

// The box starts at HoldTime + 8000 and moves one pixel every 10 ms: at 11250 the text is at -40 +
// 25 = -15. After 50 pixels, at 11500, it rests at x = 10.
TEST_F(DataPanel, CodeBoxSlidesInAndRestsWithItsThreeTexts) {
  const struct {
    int64_t elapsed;
    int32_t textX;
  } cases[] = {{11000, -40}, {11009, -40}, {11010, -39}, {11250, -15}, {11500, 10}, {11501, 10}, {500000, 10}};
  for (const auto& c : cases) {
    RefreshAt(c.elapsed);
    SCOPED_TRACE(c.elapsed);
    EXPECT_EQ(FillWidth(128, Lime), 0) << "no countdown beside the box";
    const RecordedText* code = TextAt(c.textX, 80);
    ASSERT_NE(code, nullptr);
    // The texts are in a single-byte encoding. The literal is split because the d that follows is
    // a hex digit and would otherwise be read as part of the escape.
    EXPECT_EQ(code->text, "K\xF3" "d: K7Q2");
    EXPECT_EQ(code->size, 14);
    ASSERT_NE(TextAt(c.textX, 100), nullptr);
    EXPECT_EQ(TextAt(c.textX, 100)->text, "Szint: 2");
    ASSERT_NE(TextAt(c.textX, 120), nullptr);
    EXPECT_EQ(TextAt(c.textX, 120)->text, "P\xE1lya: 5");
  }
  // At rest the box spans x 7 to 184, rows 77 to 150.
  const uint32_t boxBlue = PackArgb(255, 155, 196, 244);
  EXPECT_EQ(PanelBitmap.At(8, 114), boxBlue);
  EXPECT_EQ(PanelBitmap.At(183, 114), boxBlue);
  EXPECT_EQ(PanelBitmap.At(184, 114), OpaqueBlack);
  EXPECT_EQ(PanelBitmap.At(185, 114), FixtureScreenColour(11));
  EXPECT_EQ(PanelBitmap.At(100, 150), OpaqueBlack);
  EXPECT_EQ(PanelBitmap.At(100, 151), FixtureScreenColour(11));
}

// Rate 20 needs more than 100 ms between refreshes. Frames come every 15.625 ms, so the seventh,
// after about 109 ms, is the first to pass, and the box has then moved 10 pixels or more.
TEST_F(DataPanel, AtTenRefreshesASecondTheBoxMovesInStepsOfTenPixelsOrMore) {
  Settings.PanelRate = 20;
  VirtualTickSource frames(Start + 10900);
  services->Clock = &frames;
  std::vector<int32_t> positions;
  uint32_t last = 0;
  while (uint32_t(GetTickCount() - Start) < 12000) {
    last = frames.WaitForFrameChange(last);
    texts.clear();
    RefreshPanel();
    for (const RecordedText& t : texts)
      if (t.y == 80) positions.push_back(t.x);
  }
  ASSERT_GE(positions.size(), 4u);
  EXPECT_GE(positions.front(), -40);
  // The first sighting must fall within the first refresh period, before the box has moved 11
  // pixels.
  EXPECT_LT(positions.front(), -29);
  // The step that ends at the resting place is left out, as it may be shorter.
  for (size_t i = 1; i < positions.size(); ++i)
    if (positions[i] < 10) {
      EXPECT_GE(positions[i] - positions[i - 1], 10) << i;
    }
  EXPECT_EQ(positions.back(), 10);
  // The frame clock is local to this test, so the fixture's own clock is put back before it goes
  // away.
  services->Clock = &clock;
}

TEST_F(DataPanel, LaterLinesAppearAtTheFirstRefreshAfterTheirDelay) {
  const struct {
    int64_t elapsed;
    bool text2, text3, text4;
  } cases[] = {{1166, false, false, false}, {1167, true, false, false}, {2334, true, true, false},
               {3500, true, true, false},   {3501, true, true, true}};
  for (const auto& c : cases) {
    RefreshAt(c.elapsed);
    SCOPED_TRACE(c.elapsed);
    EXPECT_EQ(TextAt(10, 418) != nullptr, c.text2);
    EXPECT_EQ(TextAt(10, 446) != nullptr, c.text3);
    EXPECT_EQ(TextAt(10, 472) != nullptr, c.text4);
    for (bool shown : PanelTextShown) EXPECT_TRUE(shown) << "every line is handled at each repaint";
  }
  RefreshAt(3501);
  ASSERT_NE(TextAt(10, 472), nullptr);
  EXPECT_EQ(TextAt(10, 472)->text, "four");
  EXPECT_EQ(TextAt(10, 472)->size, 12);
}

TEST_F(DataPanel, FirstLineIsFourteenPointsOnTheMenuAndTwelveInPlay) {
  for (bool playing : {false, true}) {
    Playing = playing;
    RefreshAt(5000);
    const RecordedText* line = TextAt(10, 390);
    ASSERT_NE(line, nullptr) << playing;
    EXPECT_EQ(line->text, "one");
    EXPECT_EQ(line->size, playing ? 12 : 14);
  }
}

TEST_F(DataPanel, MenuShowsBackgroundToolAndFirstLineOnly) {
  Playing = false;
  ToolSlots.assign(2, TToolSlot{});
  ToolSlots[1] = TToolSlot{1, -1};
  SelectedTool = 1;
  // A colour that no image uses here, so finding the background colour below proves that this
  // refresh painted it.
  PanelBitmap.Clear(0xFF123456u);
  RefreshAt(20000);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].y, 390);
  EXPECT_EQ(PanelBitmap.At(100, 208), FixtureScreenColour(11)) << "no bars on the menu";
  EXPECT_EQ(PanelBitmap.At(100, 128), FixtureScreenColour(11)) << "no countdown on the menu";
  // This point is inside the digger icon, which kind 1 shows in the tool place.
  EXPECT_EQ(PanelBitmap.At(100, 550), FixtureScreenColour(19));
}

// Flow takes 4 pixels per unit; the other bars take 160 pixels for ParticleTotal. 100 of 400
// particles give 40, and a goal of 200 is marked at 20 + 80 = 100. Halves go to the even number.
// The emission of 1 in 64 is then 2 pixels wide, all outline, which FillWidth reads as 0.
TEST_F(DataPanel, BarsShowFlowEmissionCollectionAndTheGoalMark) {
  const struct {
    int32_t flowRate, count, collected, goal, total;
    int32_t flowWidth, emissionWidth, collectionWidth, goalX;
  } cases[] = {
      {10, 100, 50, 200, 400, 40, 40, 20, 100},
      {15, 400, 400, 400, 400, 60, 160, 160, 180},  // FlowRate 15 draws past its frame
      {5, 1, 3, 10, 64, 20, 0, 8, 45},              // 2.5 goes to 2, 7.5 to 8
      // No particles at all: fills and goal mark at x = 20, no fault.
      {5, 5, 3, 10, 0, 20, 0, 0, 20},
  };
  for (const auto& c : cases) {
    CurrentLevel.FlowRate = c.flowRate;
    // The first element is not a counted particle, so the store is one longer than the count.
    Particles.assign(size_t(c.count) + 1, TParticle{});
    PlayState.Collected = c.collected;
    CurrentLevel.Goal = c.goal;
    CurrentLevel.ParticleTotal = c.total;
    RefreshAt(5000);  // a background repaint: no overhang of an earlier case stays
    SCOPED_TRACE(testing::Message() << c.flowRate << " " << c.count << " " << c.collected << " " << c.goal);
    EXPECT_EQ(FillWidth(328, Blue), c.flowWidth);
    EXPECT_EQ(FillWidth(208, Blue), c.emissionWidth);
    EXPECT_EQ(FillWidth(288, Lime), c.collectionWidth);
    // The goal mark: rows 280 to 295; its end point is not drawn.
    for (int32_t row = 280; row < 296; ++row) EXPECT_EQ(PanelBitmap.At(c.goalX, row), OpaqueBlack) << row;
    EXPECT_NE(PanelBitmap.At(c.goalX, 296), OpaqueBlack);
    if (c.total == 0) {
      // With no total the collection bar must stay empty between its ends.
      for (int32_t x = 21; x < 179; ++x) EXPECT_EQ(PanelBitmap.At(x, 288), White) << x;
    }
  }
}

// The result is the left edge 20 plus the rounded part * scale / whole, with a whole of 0 counting
// as no fill. The offset is limited to the 32-bit range before the edge is added, and the sum
// again after: max stays max, while -max becomes -max + 20. For 1 of -1500 it is 20 - 107 = -87.
TEST(BarFill, ZeroAndHugeWholesStayInRange) {
  const int32_t max = std::numeric_limits<int32_t>::max();
  const struct {
    int64_t part, whole, scale;
    int32_t right;
  } cases[] = {{0, 0, 160, 20},       {7, 0, 160, 20},     {1, 64, 160, 22},  {3, 64, 160, 28},
               {max, 1, 160, max},   {-max, 1, 160, -max + 20},
               {2, 3000, 160000, 127}, {1, -1500, 160000, -87}};
  for (const auto& c : cases) EXPECT_EQ(BarFillRight(20, c.part, c.whole, c.scale), c.right) << c.part << "/" << c.whole;
  EXPECT_EQ(CountdownFillRight(3, 3000), 180);
  EXPECT_EQ(CountdownFillRight(0, 0), 20);
  // Plain division of the two negatives would give a fill of 107 pixels; negative seconds have to
  // count as none.
  EXPECT_EQ(CountdownFillRight(-1, -1500), 20);
}

TEST_F(DataPanel, ExtremeLevelNumbersDrawWithoutFault) {
  const int32_t min = std::numeric_limits<int32_t>::min(), max = std::numeric_limits<int32_t>::max();
  // Opposite extremes are paired so that sums, products and quotients all meet their limits. A
  // hold time of -10501 puts the end of the opening phase at -1, before the level starts.
  const struct {
    int32_t holdTime, flowRate, total, count, goal;
  } cases[] = {{max, max, max, max, max}, {min, min, min, min, min}, {max, min, -1, max, min},
               {min, max, 1, min, max},   {-10501, 7, 0, 0, 0},     {0, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    CurrentLevel.HoldTime = c.holdTime;
    CurrentLevel.FlowRate = c.flowRate;
    CurrentLevel.ParticleTotal = c.total;
    // The particle store holds 0 to MaxParticles: its extremes stand for the count's.
    Particles.assign(size_t(std::clamp(c.count, 0, MaxParticles)) + 1, TParticle{});
    PlayState.Collected = c.count;
    CurrentLevel.Goal = c.goal;
    for (int64_t elapsed : {int64_t(0), int64_t(7000), int64_t(12000), int64_t(0xFFFFFFFF)}) {
      repaints = 0;
      RefreshAt(elapsed);
      // One repaint shows that the refresh was not refused by the gate, so the drawing code really
      // met these numbers.
      EXPECT_EQ(repaints, 1) << c.holdTime << " at " << elapsed;
      EXPECT_EQ(PanelBitmap.Width, 200);
      EXPECT_EQ(PanelBitmap.Height, 600);
    }
  }
}

// The picture is centred on (100, 550) with halves rounded down: a 165 × 60 icon starts at 100 -
// 82 = 18 and 550 - 30 = 520.
TEST_F(DataPanel, ToolPictureIsCentredOnTheToolPlace) {
  const struct {
    uint8_t kind;
    int32_t value;
    int32_t selected;
    uint32_t colour;  // at the picture's top-left corner, or the background for none
    int32_t left, top;
  } cases[] = {
      {0, 2, 1, FixtureStampColour(2), 75, 525},  // 50 × 50 stamp
      {0, 3, 1, FixtureStampColour(3), 75, 533},  // 50 × 35: 35 div 2 = 17
      {1, -1, 1, FixtureScreenColour(19), 18, 520},  // 165 × 60 digger
      {2, -2, 1, FixtureScreenColour(11), 75, 525},  // a kind with no picture
      {0, 40, 1, FixtureScreenColour(11), 75, 525},  // no such stamp
      {0, 2, 2, FixtureScreenColour(11), 75, 525},   // past the inventory
  };
  for (const auto& c : cases) {
    ToolSlots.assign(2, TToolSlot{});
    ToolSlots[1] = TToolSlot{c.kind, c.value};
    SelectedTool = c.selected;
    RefreshAt(1000);
    SCOPED_TRACE(testing::Message() << int(c.kind) << " " << c.value << " " << c.selected);
    EXPECT_EQ(PanelBitmap.At(c.left, c.top), c.colour);
    // The pixel diagonally outside the corner must still be background, which pins the picture to
    // its exact place.
    EXPECT_EQ(PanelBitmap.At(c.left - 1, c.top - 1), FixtureScreenColour(11));
    // The selection is remembered even when it has no picture, so it does not count as a change at
    // the next refresh.
    EXPECT_EQ(LastPanelTool, c.selected);
  }
}

TEST_F(DataPanel, AfterTheOpeningPhaseOnlyAToolChangeRepaintsTheBackground) {
  Settings.PanelFilter = true;
  RefreshAt(13500);  // HoldTime + 10500: still the opening phase
  EXPECT_EQ(PanelBitmap.StretchFilter, sfLinear);
  EXPECT_EQ(texts.size(), 7u) << "three box texts, four lines";
  // A mark at a point that only the background covers. It survives a refresh exactly when the
  // background is not painted, and the filter set back below serves the same purpose.
  PanelBitmap.At(100, 60) = 0xFF123456u;
  PanelBitmap.StretchFilter = sfNearest;

  RefreshAt(13501);
  EXPECT_EQ(PanelBitmap.At(100, 60), 0xFF123456u) << "drawn over the last picture";
  EXPECT_EQ(PanelBitmap.StretchFilter, sfNearest);
  EXPECT_EQ(texts.size(), 3u) << "only the resting box's texts";
  EXPECT_EQ(FillWidth(208, Blue), 0);
  EXPECT_EQ(PanelBitmap.At(100, 208), White) << "bars are drawn at every refresh";
  ToolSlots.assign(2, TToolSlot{});
  // Now differs from the tool of the last refresh. At 60000 the opening phase is long over, so
  // this change alone must bring back the background and with it all seven texts.
  SelectedTool = 1;
  RefreshAt(60000);
  EXPECT_NE(PanelBitmap.At(100, 60), 0xFF123456u);
  EXPECT_EQ(texts.size(), 7u);
  EXPECT_EQ(PanelBitmap.StretchFilter, sfLinear);
}

}  // namespace
