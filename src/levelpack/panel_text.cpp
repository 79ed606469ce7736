/*
 * Renders the text and scans the image's columns from the right, so the first pixel that is not
 * fully transparent gives the width.
 */
#include "levelpack/panel_text.h"

#include "platform/sdl/text_renderer.h"

bool PanelTextInkWidth(const std::string& cp1250, int32_t& width, std::string& error) {
  width = 0;
  Bitmap32 image;
  if (!RenderGameTextImage(cp1250, PanelTextPointSize, image, error)) return false;
  for (int32_t x = image.Width - 1; x >= 0 && width == 0; --x) {
    for (int32_t y = 0; y < image.Height; ++y) {
      if (AlphaOf(image.At(x, y)) != 0) {
        // Last ink in column 41 means a width of 42.
        width = x + 1;
        break;
      }
    }
  }
  return true;
}
