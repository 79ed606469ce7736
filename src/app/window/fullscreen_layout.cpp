#include "app/window/fullscreen_layout.h"

#include <algorithm>

int32_t PanelWidthForHeight(int32_t height) {
  // A third is never a half, so adding one before the division rounds to nearest.
  return (height + 1) / 3;
}

TViewLayout FullScreenLayout(TWindowSize screen) {
  const int32_t width = std::max(screen.Width, 0), height = std::max(screen.Height, 0);
  // The pair is 4/3 as wide as it is tall; for a side of at most 3/4 of the width the
  // rounded panel still fits (3k+1 high needs 4k+2 columns, 3k+2 needs 4k+3).
  const int32_t side = int32_t(std::min<int64_t>(height, int64_t(width) * 3 / 4));
  const int32_t panel = PanelWidthForHeight(side);
  const int32_t left = (width - side - panel) / 2, top = (height - side) / 2;
  TViewLayout layout;
  layout.Kep = TViewRect{left, top, side, side};
  layout.Kep2 = TViewRect{left + side, top, panel, side};
  layout.FullScreen = true;
  return layout;
}
