// A stamp pixel that comes out near-white when the stamp is pressed onto empty space
// looks empty but is terrain, so water rests on it: an invisible ledge. Each such pixel
// is pushed to one side: a whitish glow or rim becomes exact white (still lightening
// the terrain it covers, but leaving empty space empty), a faint dark rim goes, and an
// opaque near-white colour is darkened until the difference shows.
#include <algorithm>
#include <cmath>

#include "artgen.h"

namespace {
// What the stamp tool makes of colour c with weight a over a white field pixel.
uint32_t OverWhite(uint32_t c, uint32_t a) { return (c * a + 255u * (255u - a) + 127u) / 255u; }
}  // namespace

void RemoveInvisibleLedges(Bitmap32& stamp, int visibleDifference) {
  for (uint32_t& p : stamp.Pixels) {
    const uint32_t a = AlphaOf(p);
    if (a == 0) continue;
    const uint32_t r = RedOf(p), g = GreenOf(p), b = BlueOf(p);
    const uint32_t darkest = std::min({OverWhite(r, a), OverWhite(g, a), OverWhite(b, a)});
    const int difference = 255 - int(darkest);
    if (difference == 0 || difference >= visibleDifference) continue;
    const uint32_t lowest = std::min({r, g, b});
    if (a == 255) {
      // Keep the hue; stretch the distance from white so the darkest channel shows.
      const double k = double(visibleDifference) / double(255 - lowest);
      auto darken = [&](uint32_t ch) { return uint8_t(255 - int(std::ceil((255 - ch) * k))); };
      p = PackArgb(255, darken(r), darken(g), darken(b));
    } else if (int(lowest) >= 255 - 2 * visibleDifference) {
      p = PackArgb(uint8_t(a), 255, 255, 255);
    } else {
      p = 0;
    }
  }
}
