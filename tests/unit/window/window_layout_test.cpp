#include <gtest/gtest.h>

#include "app/window/window_layout.h"

namespace {

TEST(WindowLayout, ResizeRequestsKeepFiveToFourAndAMinimumHeight) {
  struct Case {
    TWindowSize requested;
    TWindowSize allowed;
  };
  const Case cases[] = {
      {{50, 40}, {125, 100}},    // dragged below the minimum height
      {{900, 634}, {792, 634}},  // 792.5 goes to the even neighbour
      {{10, 630}, {788, 630}},   // 787.5 goes to 788
      {{800, 600}, {750, 600}},  // the width always follows the height
      {{0, -5}, {125, 100}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AllowedSize(c.requested), c.allowed) << c.requested.Width << " x " << c.requested.Height;
  }
}

TEST(WindowLayout, ViewsShareTheClientArea) {
  struct Case {
    TWindowSize client;
    TViewRect kep, kep2;
  };
  const Case cases[] = {
      {{750, 600}, {0, 0, 600, 600}, {600, 0, 150, 600}},
      {{800, 600}, {0, 0, 600, 600}, {600, 0, 200, 600}},
      {{1920, 1080}, {0, 0, 1080, 1080}, {1080, 0, 840, 1080}},  // maximised: the rest is grey
      {{300, 600}, {0, 0, 600, 600}, {600, 0, 0, 600}},          // too narrow: no panel, never negative
      {{0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const TViewLayout layout = LayoutViews(c.client);
    EXPECT_EQ(layout.Kep, c.kep) << c.client.Width << " x " << c.client.Height;
    EXPECT_EQ(layout.Kep2, c.kep2) << c.client.Width << " x " << c.client.Height;
  }
}

TEST(ResizeCorrector, CorrectsThePlayersSizeButNeverItsOwnCorrection) {
  ResizeCorrector corrector;
  // The player drags the window to 700 × 700: ask for 875 × 700.
  EXPECT_EQ(corrector.SizeReported({700, 700}, false, 1000), (TWindowSize{875, 700}));
  // The window manager answers at once with a size of its own (a size step): taken as it is.
  EXPECT_EQ(corrector.SizeReported({870, 700}, false, 1020), std::nullopt);
  // Nor does the periodic re-layout ask again for that answer.
  EXPECT_EQ(corrector.Recheck({870, 700}, false, 3000), std::nullopt);
  // The next change the player makes is corrected again.
  EXPECT_EQ(corrector.SizeReported({640, 480}, false, 5000), (TWindowSize{600, 480}));
  EXPECT_EQ(corrector.SizeReported({600, 480}, false, 5010), std::nullopt);
  EXPECT_EQ(corrector.Recheck({600, 480}, false, 6000), std::nullopt);
}

TEST(ResizeCorrector, ARequestTakenWithoutAReportDoesNotSwallowThePlayersNextSize) {
  ResizeCorrector corrector;
  // The periodic re-layout asks for 750 × 600; the window system takes it silently.
  EXPECT_EQ(corrector.Recheck({800, 600}, false, 1000), (TWindowSize{750, 600}));
  EXPECT_EQ(corrector.Recheck({750, 600}, false, 2000), std::nullopt);
  // Two seconds later the player makes it 700 × 700: corrected.
  EXPECT_EQ(corrector.SizeReported({700, 700}, false, 4000), (TWindowSize{875, 700}));
  // Also when the request's echo never came at all.
  ResizeCorrector silent;
  EXPECT_EQ(silent.Recheck({800, 600}, false, 1000), (TWindowSize{750, 600}));
  EXPECT_EQ(silent.SizeReported({700, 700}, false, 4000), (TWindowSize{875, 700}));
}

TEST(ResizeCorrector, LeavesForcedSizesAndRightSizesAlone) {
  ResizeCorrector corrector;
  EXPECT_EQ(corrector.SizeReported({1920, 1080}, true, 0), std::nullopt);  // maximised
  EXPECT_EQ(corrector.Recheck({1920, 1080}, true, 1000), std::nullopt);
  EXPECT_EQ(corrector.SizeReported({800, 640}, false, 2000), std::nullopt);  // already 5:4
  // A size the window manager no longer forces is corrected by the periodic check.
  EXPECT_EQ(corrector.Recheck({1000, 700}, false, 3000), (TWindowSize{875, 700}));
  // While a request is out, the periodic check waits for its answer.
  EXPECT_EQ(corrector.Recheck({1000, 700}, false, 3100), std::nullopt);
}

}  // namespace
