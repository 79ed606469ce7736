/*
 * Checks the tool slots, the selection and the digger through the globals that the game code
 * itself reads and writes: ToolSlots, SelectedTool, ToolCursor, Digging, ToolLayer and Field. Slot
 * 0 is a placeholder, so real tools start at index 1 and a selection of 0 means none. A test fills
 * the slots, sets the selection, cursor or clock, calls the function, then reads the same globals
 * and the field's pixels back. Because that state outlives a single call, the table-driven tests
 * set it up again for each case.
 */
#include "world/tools.h"

#include <gtest/gtest.h>

#include "unit/presentation/overlay_layers_test_fixture.h"
#include "world/field.h"

namespace {

class ToolsTest : public PlayFixture {
 protected:
  // Slots 1..n; each value v gives the kind the level start would give it.
  void GiveTools(std::initializer_list<int32_t> values) {
    // The array starts with the placeholder slot. A negative value v gives kind -v and a positive
    // one gives kind 0, so -7 becomes {7, -7} and 8 becomes {0, 8}.
    ToolSlots.assign(1, TToolSlot{});
    for (int32_t v : values) ToolSlots.push_back(TToolSlot{uint8_t(v < 0 ? -v : 0), v});
    // The first tool is selected when there is one, so a test can call UseSelectedTool straight
    // away.
    SelectedTool = ToolCount() > 0 ? 1 : 0;
  }
};

// The cycle has count + 1 stops, with 0 between the last slot and the first. With three tools,
// going forward from 3 gives 0 and then 1, and going back from 0 gives 3. With no tools, 0 is the
// only stop.
TEST_F(ToolsTest, SelectionCyclesThroughNothingAndEverySlot) {
  const struct {
    int32_t count, from;
    bool next;
    int32_t to;
  } cases[] = {
      {3, 3, true, 0}, {3, 0, true, 1}, {3, 1, true, 2}, {3, 0, false, 3},
      {3, 1, false, 0}, {3, 3, false, 2}, {0, 0, true, 0}, {0, 0, false, 0},
  };
  for (const auto& c : cases) {
    ToolSlots.assign(size_t(c.count) + 1, TToolSlot{});
    SelectedTool = c.from;
    // Shown before each step, so the check below proves that the call hid the layer, even when the
    // selection has nowhere to go.
    ToolLayer.Visible = true;
    c.next ? SelectNextTool() : SelectPreviousTool();
    EXPECT_EQ(SelectedTool, c.to) << c.count << " " << c.from << (c.next ? " E" : " Q");
    EXPECT_FALSE(ToolLayer.Visible);
  }
}

TEST_F(ToolsTest, UsingASlotClosesTheGap) {
  GiveTools({8, -7, 9});
  // Removing slot 2 of {8, -7, 9} moves 9 down into it. The selection stays at 2 and so now points
  // at the tool that followed the used one.
  SelectedTool = 2;
  ToolLayer.Visible = true;
  UseSelectedTool();  // kind 7 does nothing but leave
  EXPECT_EQ(ToolCount(), 2);
  EXPECT_EQ(SelectedTool, 2);
  EXPECT_EQ(ToolSlots[1].Value, 8);
  EXPECT_EQ(ToolSlots[2].Value, 9);
  EXPECT_EQ(ToolSlots.size(), 3u);  // the count is the array's: the used slot is gone
  EXPECT_FALSE(ToolLayer.Visible);
  EXPECT_FALSE(Digging);

  UseSelectedTool();  // the last slot: nothing selected afterwards
  EXPECT_EQ(ToolCount(), 1);
  EXPECT_EQ(SelectedTool, 0);
  EXPECT_EQ(ToolSlots[1].Value, 8);
}

// With nothing selected the call must change nothing at all; even the tool layer stays visible,
// unlike after a real use.
TEST_F(ToolsTest, NothingSelectedOrNoToolsMeansSpaceDoesNothing) {
  GiveTools({});
  ToolLayer.Visible = true;
  UseSelectedTool();
  EXPECT_EQ(ToolCount(), 0);
  EXPECT_EQ(SelectedTool, 0);
  EXPECT_TRUE(ToolLayer.Visible);

  // Here a tool does exist but the selection is 0, so the placeholder slot must not be used up or
  // start the digger.
  GiveTools({-1});
  SelectedTool = 0;
  UseSelectedTool();
  EXPECT_EQ(ToolCount(), 1);
  EXPECT_FALSE(Digging);
}

TEST_F(ToolsTest, StampLandsEightColumnsClearOfTheCursorOnTheSideItFaces) {
  const struct {
    bool right;
    int32_t left, top;
  } cases[] = {{true, 113, 188}, {false, 62, 188}};
  // Facing right, the stamp starts at 100 + 5 + 8 = 113, past the 5-pixel cursor and the gap;
  // facing left it starts at 100 - 8 - 30 = 62. The top is 203 - 30 / 2 = 188 either way.
  for (const auto& c : cases) {
    Field.Clear(0xFFFFFFFFu);
    GiveTools({8});  // 30 × 30
    ToolCursor.X = 100;
    ToolCursor.Y = 200;
    ToolCursor.FacingRight = c.right;
    UseSelectedTool();
    const int32_t stamp = PackedOf(FixtureStampColour(8));
    EXPECT_EQ(ReadPixel(c.left, c.top), stamp);
    EXPECT_EQ(ReadPixel(c.left + 29, c.top + 29), stamp);
    // The four empty neighbours lie just outside two opposite corners, so the test fixes the
    // stamp's size as well as its place.
    EXPECT_EQ(ReadPixel(c.left - 1, c.top), EmptyColour);
    EXPECT_EQ(ReadPixel(c.left, c.top - 1), EmptyColour);
    EXPECT_EQ(ReadPixel(c.left + 30, c.top + 29), EmptyColour);
    EXPECT_EQ(ReadPixel(c.left + 29, c.top + 30), EmptyColour);
    EXPECT_EQ(ToolCount(), 0);
    EXPECT_EQ(EszkozList[8].DrawMode, dmBlend);
  }
}

TEST_F(ToolsTest, OddHeightStampCentresOneRowBelowTheCursorMiddle) {
  GiveTools({3});  // 50 × 35
  ToolCursor.X = 100;
  ToolCursor.Y = 200;
  ToolCursor.FacingRight = true;
  UseSelectedTool();
  // Half of 35 rounds down to 17, so the top row is 203 - 17 = 186 and the last is 186 + 34 = 220.
  const int32_t stamp = PackedOf(FixtureStampColour(3));
  EXPECT_EQ(ReadPixel(113, 185), EmptyColour);
  EXPECT_EQ(ReadPixel(113, 186), stamp);
  EXPECT_EQ(ReadPixel(113, 220), stamp);
  EXPECT_EQ(ReadPixel(113, 221), EmptyColour);
}

TEST_F(ToolsTest, StampValueOutsideTheImageListDrawsNothingButIsUsedUp) {
  for (int32_t value : {12, 1 << 30, -256}) {  // -256 is kind 0 as a byte
    // The slot is built by hand because GiveTools would work out the kind itself; kind 0 sends the
    // value to the picture lookup, which must reject it.
    ToolSlots = {TToolSlot{}, TToolSlot{0, value}};
    SelectedTool = 1;
    ToolCursor.X = 100;
    ToolCursor.Y = 200;
    const std::vector<uint32_t> before = Field.Pixels;
    UseSelectedTool();
    EXPECT_EQ(Field.Pixels, before) << value;
    EXPECT_EQ(ToolCount(), 0);
    EXPECT_EQ(SelectedTool, 0);
  }
}

// Exactly 5000 ms still digs and 5001 ms does not. In the wrapping cases the frame tick overflows
// to 2704 or 2705, and only an unsigned difference still gives 5000 or 5001.
TEST_F(ToolsTest, DiggerRunsUntilTheFirstFrameMoreThan5000MsLater) {
  const struct {
    uint32_t used, frame;
    bool digging;
  } cases[] = {
      {10000, 15000, true}, {10000, 15001, false}, {10000, 20000, false},
      {4294965000u, 4294965000u + 5000u, true},  // across the counter's wrap
      {4294965000u, 4294965000u + 5001u, false},
  };
  for (const auto& c : cases) {
    GiveTools({-1});
    SetNow(c.used);
    UseSelectedTool();
    ASSERT_TRUE(Digging);
    EXPECT_EQ(PlayState.DigStartTick, c.used);
    SetNow(c.frame);
    DiggerTimeOut();
    EXPECT_EQ(Digging, c.digging) << c.used << " → " << c.frame;
    // Some cases end with the digger still running; without this reset, the next case's
    // ASSERT_TRUE could pass on the old flag.
    Digging = false;
  }
}

TEST_F(ToolsTest, SecondDiggerRestartsTheTimer) {
  GiveTools({-1, -1});
  SetNow(10000);
  UseSelectedTool();
  SetNow(14000);
  UseSelectedTool();
  // This is 5001 ms after the first use but only 1001 ms after the second, so the digger must
  // still run; 19001 is 5001 ms after the second.
  SetNow(15001);
  DiggerTimeOut();
  EXPECT_TRUE(Digging);
  SetNow(19001);
  DiggerTimeOut();
  EXPECT_FALSE(Digging);
}

// The radii are 5 and 10. Up to and including distance 5 a pixel is emptied; from there to 10 each
// channel loses 10 for every pixel of distance short of 10, so 7.5 gives 230 - 25 = 205.
TEST_F(ToolsTest, CarveClearsTheDiscAndDarkensTheRingByDistance) {
  const int32_t grey = 230 + 256 * 230 + 65536 * 230;
  auto shade = [](int32_t v) { return v + 256 * v + 65536 * v; };
  const struct {
    long double cx, cy;
    int32_t x, y;
    int32_t expected;
  } cases[] = {
      {100, 100, 105, 100, EmptyColour},      // distance 5: cleared
      {100, 100, 103, 104, EmptyColour},      // 5 again, diagonally
      {100, 100, 106, 100, shade(190)},       // 6: −40
      {99.5L, 100, 107, 100, shade(205)},     // 7.5: −25
      {100, 100, 110, 100, grey},             // 10: shifted by 0
      {100, 100, 106, 108, grey},             // 10 diagonally
      {99.99L, 100, 110, 100, grey},          // 10.01: untouched
  };
  for (const auto& c : cases) {
    Field.Clear(0xFFFFFFFFu);
    WritePixel(c.x, c.y, grey);
    Carve(5, 10, c.cx, c.cy);
    EXPECT_EQ(ReadPixel(c.x, c.y), c.expected) << double(c.cx) << " " << c.x << "," << c.y;
  }
}

TEST_F(ToolsTest, CarveLeavesEmptyPixelsAndEverythingOutsideAlone) {
  const int32_t grey = 230 + 256 * 230 + 65536 * 230;
  // Clear takes an ARGB value while WritePixel and ReadPixel use the packed form, hence the
  // conversion.
  Field.Clear(ArgbOfPacked(grey));
  WritePixel(107, 100, EmptyColour);
  Carve(5, 10, 100, 100);
  EXPECT_EQ(ReadPixel(107, 100), EmptyColour);  // in the ring, but empty
  EXPECT_EQ(ReadPixel(111, 100), grey);         // just beyond the square

  // At the corner of the field only the part inside is touched.
  Field.SetSize(12, 12);
  Field.Clear(ArgbOfPacked(grey));
  // The carved square reaches to about -10 on both axes, so rows and columns below 0 have to be
  // skipped. Pixel (11, 11) is about 15 from the centre and keeps its colour.
  Carve(5, 10, 0.4L, 0.4L);
  EXPECT_EQ(ReadPixel(0, 0), EmptyColour);
  EXPECT_EQ(ReadPixel(11, 11), grey);  // beyond distance 10
}

}  // namespace
