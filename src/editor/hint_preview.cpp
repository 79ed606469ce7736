/*
 * Cuts the text strip out of the loaded panel artwork and draws the four lines onto it, stopping
 * with an error at the first line that fails.
 */
#include "editor/hint_preview.h"

#include "presentation/artwork_lists.h"
#include "platform/sdl/text_renderer.h"

namespace {
// Where the panel puts its four lines (x 10) during play.
constexpr int32_t LineTops[4] = {390, 418, 446, 472};
constexpr int32_t PlayPointSize = 12;
}  // namespace

bool RenderHintPreview(const TLevelTexts& cp1250Lines, Bitmap32& preview, std::string& error) {
  if (BitmapList.size() <= size_t(PanelBackgroundImage)) {
    error = "the panel artwork is not loaded";
    return false;
  }
  const Bitmap32& panel = BitmapList[PanelBackgroundImage];
  preview.SetSize(panel.Width, HintPreviewBottom - HintPreviewTop);
  // Drawn from a copy, so the draw mode set next does not change the shared artwork.
  Bitmap32 source = panel;
  source.DrawMode = dmOpaque;
  DrawBitmap(preview, 0, 0, source, TRect{0, HintPreviewTop, panel.Width, HintPreviewBottom});
  for (size_t i = 0; i < 4; ++i) {
    // Panel positions become strip positions: 390 - 380 = 10 for the first line.
    if (!DrawGameText(preview, 10, LineTops[i] - HintPreviewTop, cp1250Lines[i], PlayPointSize, error)) return false;
  }
  return true;
}
