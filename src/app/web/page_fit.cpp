// The canvas's size in the page: the window's own size rule (app/window/window_layout.h)
// for the largest window the browser's viewport holds, which the window then lays out
// as it is, with nothing to correct.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>

#include "app/window/window_layout.h"

// The viewport's size in CSS pixels; the canvas's as width × 65536 + height.
extern "C" EMSCRIPTEN_KEEPALIVE int32_t vamo_page_fit(int32_t viewportWidth, int32_t viewportHeight) {
  int32_t height = std::min<int32_t>(viewportHeight, int32_t(int64_t(std::max(viewportWidth, 0)) * 4 / 5));
  while (height > MinWindowHeight && WidthForHeight(height) > viewportWidth) --height;
  const TWindowSize size = AllowedSize(TWindowSize{0, height});
  return size.Width * 65536 + size.Height;
}
