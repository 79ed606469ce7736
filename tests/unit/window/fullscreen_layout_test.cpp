#include <gtest/gtest.h>

#include "app/window/fullscreen_layout.h"
#include "app/window/window_layout.h"

namespace {
struct TCase {
  TWindowSize Screen;
  TViewRect Kep, Kep2;
};

TEST(FullScreenLayoutTest, KeepsBothShapesAndCentresThePair) {
  const TCase cases[] = {
      // Wide screens: the square as tall as the screen, the 1 : 3 panel beside it.
      {{1920, 1080}, {240, 0, 1080, 1080}, {1320, 0, 360, 1080}},
      // 4/3 × 1024 is 1365: the width decides, 960 high, 32 rows above and below.
      {{1280, 1024}, {0, 32, 960, 960}, {960, 32, 320, 960}},
      {{2560, 1440}, {320, 0, 1440, 1440}, {1760, 0, 480, 1440}},
      {{1366, 768}, {171, 0, 768, 768}, {939, 0, 256, 768}},
      // An odd pair width leaves the extra pixel on the right.
      {{1025, 600}, {112, 0, 600, 600}, {712, 0, 200, 600}},
      // Exactly 4 : 3: no margin at all.
      {{800, 600}, {0, 0, 600, 600}, {600, 0, 200, 600}},
      // Heights whose third is not whole: the panel rounds to the nearest pixel.
      {{1000, 601}, {99, 0, 601, 601}, {700, 0, 200, 601}},
      {{1000, 602}, {98, 0, 602, 602}, {700, 0, 201, 602}},
      // Portrait screens: the widest pair that fits, centred from top to bottom.
      {{1080, 1920}, {0, 555, 810, 810}, {810, 555, 270, 810}},
      {{799, 600}, {0, 0, 599, 599}, {599, 0, 200, 599}},
      // Nothing to show on an empty screen, and never a negative size.
      {{0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {{-5, 100}, {0, 50, 0, 0}, {0, 50, 0, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Screen.Width) + "x" + std::to_string(c.Screen.Height));
    const TViewLayout layout = FullScreenLayout(c.Screen);
    EXPECT_EQ(layout.Kep, c.Kep);
    EXPECT_EQ(layout.Kep2, c.Kep2);
    EXPECT_TRUE(layout.FullScreen);
    // The pair lies inside the screen.
    if (c.Screen.Width > 0 && c.Screen.Height > 0) {
      EXPECT_LE(layout.Kep2.Left + layout.Kep2.Width, c.Screen.Width);
      EXPECT_LE(layout.Kep.Top + layout.Kep.Height, c.Screen.Height);
    }
  }
}

TEST(FullScreenLayoutTest, TheWindowedLayoutIsUnchanged) {
  const TViewLayout windowed = LayoutViews(TWindowSize{750, 600});
  EXPECT_EQ(windowed.Kep, (TViewRect{0, 0, 600, 600}));
  EXPECT_EQ(windowed.Kep2, (TViewRect{600, 0, 150, 600}));
  EXPECT_FALSE(windowed.FullScreen);
}
}  // namespace
