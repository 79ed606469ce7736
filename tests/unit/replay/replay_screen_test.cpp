// The game screen written by a replay shows the overlay layers where they belong.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/sdl/picture_files.h"
#include "replay_run.h"

namespace {

class ReplayScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::path(testing::TempDir()) / ("vamo_screen_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::copy(std::filesystem::path(VAMO_TEST_LEVELS), dir / "game");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  Bitmap32 Screen(int64_t frames) {
    ReplayOptions options;
    options.gameDir = (dir / "game").string();
    options.code = "START";
    options.frames = frames;
    options.screenFile = (dir / "screen.png").string();
    options.fieldFile = (dir / "field.bmp").string();
    std::string json, error;
    EXPECT_EQ(RunHeadlessReplay(options, json, error), ReplayOk) << error;
    Bitmap32 screen;
    EXPECT_TRUE(LoadPngFile(options.screenFile, screen, error)) << error;
    EXPECT_TRUE(LoadBmpPicture(options.fieldFile, field, error)) << error;
    return screen;
  }
  // A layer shows at field pixel (x, y) when the field there is white and the screen
  // is not.
  bool LayerShowsAt(const Bitmap32& screen, int32_t x, int32_t y, bool (*colour)(uint32_t)) {
    EXPECT_TRUE(IsWhite(field.At(x, y))) << "field pixel " << x << "," << y;
    const uint32_t p = screen.At(x * 3 / 2 + 1, y * 3 / 2 + 1);
    return colour(p);
  }
  static bool IsGreenish(uint32_t p) { return GreenOf(p) > 150 && RedOf(p) < 120 && BlueOf(p) < 120; }
  Bitmap32 field;
  static bool IsWhite(uint32_t p) { return (p & 0xFFFFFFu) == 0xFFFFFFu; }
  static bool IsBlueish(uint32_t p) { return BlueOf(p) > RedOf(p) + 20; }

  std::filesystem::path dir;
};

TEST_F(ReplayScreenTest, IntroShowsTheLevelCardOverTheField) {
  const Bitmap32 screen = Screen(10);
  ASSERT_EQ(screen.Width, 600);
  ASSERT_EQ(screen.Height, 600);
  // The card covers field (80, 220)-(320, 380), control (120, 330)-(480, 570).
  EXPECT_TRUE(LayerShowsAt(screen, 200, 373, IsBlueish));
  EXPECT_TRUE(IsWhite(screen.At(100, 320)));  // just outside the card, empty field
}

TEST_F(ReplayScreenTest, AfterTheIntroTheHaloAndThePreviewFollowTheCursor) {
  // 700 frames: the cursor rests on the basin floor at (200, 115), facing left, with
  // the collector stamp selected.
  const Bitmap32 screen = Screen(700);
  // Halo: field (192, 107)-(213, 128) around the cursor at (200, 115); its outer
  // ring is blue, above the water in the basin.
  EXPECT_TRUE(LayerShowsAt(screen, 209, 110, IsBlueish));
  // Preview of the 25 x 60 collector: field x 167..192, y 88..148; its goal row (54
  // of 60, squeezed into 60 rows) shows green over the white field.
  bool green = false;
  for (int32_t y = 138; y < 146; ++y)
    for (int32_t x = 172; x < 188; ++x) green |= IsWhite(field.At(x, y)) && LayerShowsAt(screen, x, y, IsGreenish);
  EXPECT_TRUE(green);
  // The level card is gone.
  EXPECT_TRUE(IsWhite(screen.At(300, 560)));
}

// The panel written by a replay: the countdown in the intro, the resting code box later,
// the background and first line only on the menu.
TEST_F(ReplayScreenTest, PanelShowsCountdownThenCodeBoxAndNoBarsOnTheMenu) {
  const struct {
    const char* code;  // nullptr: stay on the menu
    int64_t frames;
    bool countdown, codeBox;
  } cases[] = {{"START", 10, true, false}, {"START", 1200, false, true}, {nullptr, 10, false, false}};
  for (const auto& c : cases) {
    ReplayOptions options;
    options.gameDir = (dir / "game").string();
    if (c.code) options.code = c.code;
    options.frames = c.frames;
    options.panelFile = (dir / "panel.png").string();
    std::string json, error;
    ASSERT_EQ(RunHeadlessReplay(options, json, error), ReplayOk) << error;
    Bitmap32 panel;
    ASSERT_TRUE(LoadPngFile(options.panelFile, panel, error)) << error;
    ASSERT_EQ(panel.Width, 200);
    ASSERT_EQ(panel.Height, 600);
    SCOPED_TRACE(c.frames);
    // Countdown fill (20, 120)-(180, 136) in lime green.
    EXPECT_EQ((panel.At(100, 128) & 0xFFFFFFu) == 0x00FF00u, c.countdown);
    // The resting code box (7, 77)-(185, 151) in light blue, right of its texts.
    EXPECT_EQ((panel.At(180, 140) & 0xFFFFFFu) == 0x9BC4F4u, c.codeBox);
    // The emission bar's bottom outline (frame and fill alike) only while playing.
    EXPECT_EQ((panel.At(100, 215) & 0xFFFFFFu) == 0u, c.code != nullptr);
  }
}

}  // namespace
