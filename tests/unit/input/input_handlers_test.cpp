/*
 * Calls the key and mouse handlers directly and checks the global state they change: arrow flags,
 * pointer position, the code box text, the selected tool and the request to quit. Before each test
 * the fixture resets that state, rebuilds the layers and puts a 400 pixel field on a 600 pixel
 * screen, so pointer coordinates shrink to two thirds. Closing the main window only raises a
 * counter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/window_hooks.h"
#include "state/uvamo.h"
#include "platform/platform_hooks.h"
#include "input/input_handlers.h"
#include "input/key_codes.h"
#include "platform/services.h"
#include "presentation/overlay_layers.h"

namespace {

class InputTest : public ::testing::Test {
 protected:
  // Installed for each test, taken away after it.
  ScopedServices services;

  void SetUp() override {
    ResetGameState();
    DestroyLayers();
    CreateLayers();
    Field.SetSize(400, 400);
    GameScreenWidth = GameScreenHeight = 600;
    // Without this flag the handlers ignore everything except Esc, as the last test shows.
    Initialised = true;
    services->CloseMainWindow = [this] { ++closes; };
  }
  int closes = 0;
};

TEST_F(InputTest, ArrowFlagsFollowTheirOwnKeysOnly) {
  FormKeyDown(VK_RIGHT);
  FormKeyDown(VK_LEFT);
  EXPECT_TRUE(KeyLeftHeld && KeyRightHeld);
  FormKeyUp(VK_LEFT);
  EXPECT_FALSE(KeyLeftHeld);
  EXPECT_TRUE(KeyRightHeld);
  FormKeyDown(VK_UP);
  FormKeyDown(VK_DOWN);
  FormKeyUp(VK_DOWN);
  EXPECT_TRUE(KeyUpHeld);
  EXPECT_FALSE(KeyDownHeld);
}

TEST_F(InputTest, PointerPositionIsMappedToFieldPixelsHalvesToEven) {
  // On the 600 wide screen 301 * 400 / 600 = 200.67 gives 201. At 800 the exact halves appear: 5
  // gives 2.5 and goes to 2, 7 gives 3.5 and goes to 4.
  const struct {
    int32_t controlWidth, x, y, fieldX, fieldY;
  } cases[] = {{600, 301, 451, 201, 301}, {600, 599, 0, 399, 0}, {800, 5, 0, 2, 0}, {800, 7, 0, 4, 0}};
  for (const auto& c : cases) {
    GameScreenWidth = c.controlWidth;
    kepMouseMove(c.x, c.y);
    EXPECT_EQ(PlayState.MouseX, c.fieldX) << c.controlWidth << " " << c.x;
    EXPECT_EQ(PlayState.MouseY, c.fieldY);
  }
}

TEST_F(InputTest, MenuClickTestsButtonsInOrderWithInclusiveEdges) {
  const struct {
    int32_t x, y;
    bool opensBox;
    // The point (325, 260) still closes the window, while one pixel further right or a row at 261
    // hits nothing.
    int closes;
  } cases[] = {{200, 180, true, 0}, {325, 260, false, 1}, {326, 260, false, 0}, {200, 261, false, 0}, {0, 0, false, 0}};
  for (const auto& c : cases) {
    // An opened box or a quit request would otherwise carry over into the next case.
    ResetGameState();
    Field.SetSize(400, 400);
    Initialised = true;
    closes = 0;
    // Undoes the two thirds scaling: 325 becomes 487 after integer division, and 487 * 400 / 600 =
    // 324.67 rounds back to 325.
    kepMouseMove(c.x * 3 / 2, c.y * 3 / 2);
    ASSERT_EQ(PlayState.MouseX, c.x);
    kepMouseDown();
    EXPECT_EQ(CodeEntry, c.opensBox) << c.x << "," << c.y;
    EXPECT_EQ(closes, c.closes) << c.x << "," << c.y;
    EXPECT_EQ(QuitRequested, c.closes == 1);
    if (c.opensBox) {
      EXPECT_EQ(PlayState.TypedCode, "START");
      EXPECT_TRUE(CodeLayer.Visible);
    }
  }
}

TEST_F(InputTest, CodeBoxKeysEditTheTypedCode) {
  CodeEntry = true;
  PlayState.TypedCode = "START";
  for (int i = 0; i < 6; ++i) FormKeyDown(VK_BACK);  // the sixth does nothing
  EXPECT_TRUE(PlayState.TypedCode.empty());
  // Thirteen letters are typed and the box holds twelve, so the M is dropped.
  for (char c : std::string("ABCDEFGHIJKLM")) FormKeyDown(uint16_t(c));
  EXPECT_EQ(PlayState.TypedCode, "ABCDEFGHIJKL");
  PlayState.TypedCode = "";
  FormKeyDown(VK_NUMPAD0 + 5);  // keypad digits add nothing
  FormKeyDown('7');
  EXPECT_EQ(PlayState.TypedCode, "7");
}

TEST_F(InputTest, AFullBoxIsRedrawnUnchangedAfterAnotherKey) {
  std::vector<std::string> drawn;
  SetTextRenderer([&](Bitmap32&, int32_t, int32_t, const std::string& text, int32_t) { drawn.push_back(text); });
  CodeEntry = true;
  PlayState.TypedCode = "ABCDEFGHIJKL";
  FormKeyDown('M');
  // The renderer refers to the local vector, so it is removed before an ASSERT can leave the test.
  SetTextRenderer(nullptr);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0], "ABCDEFGHIJKL");
  EXPECT_TRUE(CodeLayer.Visible);
}

TEST_F(InputTest, ToolKeysActInTheCodeBoxToo) {
  CodeEntry = true;
  ToolSlots.resize(4);  // three tools
  SelectedTool = 1;
  FormKeyDown('Q');
  FormKeyDown('E');
  FormKeyDown('E');
  EXPECT_EQ(PlayState.TypedCode, "QEE");
  EXPECT_EQ(SelectedTool, 2);
}

TEST_F(InputTest, EscEndsTheGameFromTheMenuAndTheCodeBox) {
  CodeEntry = true;
  FormKeyDown(VK_ESCAPE);
  EXPECT_TRUE(QuitRequested);
  EXPECT_EQ(closes, 1);
}

TEST_F(InputTest, BeforeAStartUpOnlyEscActs) {
  Initialised = false;
  FormKeyDown(VK_UP);
  FormKeyDown('E');
  kepMouseMove(300, 300);
  EXPECT_FALSE(KeyUpHeld);
  // Once started, a move to 300 would give 200, so 0 shows that it was ignored.
  EXPECT_EQ(PlayState.MouseX, 0);
  FormKeyDown(VK_ESCAPE);
  EXPECT_TRUE(QuitRequested);
  EXPECT_EQ(closes, 1);
}

}  // namespace
