/*
 * Composes the finished game screen and panel pictures from shared state, each on a black ground,
 * so that stretched sources and layers land on known pixels.
 */
#include "presentation/game_screen.h"

#include "state/uvamo.h"
#include "platform/stretch_draw.h"
#include "presentation/overlay_layers.h"

namespace {
// The field and the panel are always shown opaque, whatever alpha their pixels carry.
void StretchOpaque(Bitmap32& target, Bitmap32& source) {
  // Field and PanelBitmap are shared, so their draw mode is changed for this one stretch only and
  // then put back.
  const TDrawMode mode = source.DrawMode;
  source.DrawMode = dmOpaque;
  StretchDraw(target, TRect{0, 0, target.Width, target.Height}, source);
  source.DrawMode = mode;
}
}  // namespace

void ComposeGameScreen(Bitmap32& screen) {
  if (screen.Width != GameScreenWidth || screen.Height != GameScreenHeight) {
    screen.SetSize(GameScreenWidth, GameScreenHeight);
  }
  screen.Clear(0xFF000000u);
  StretchOpaque(screen, Field);
  for (const TBitmapLayer& layer : Layers) {
    if (!layer.Visible) continue;
    StretchDraw(screen, layer.Location, layer.Image);
  }
}

void ComposePanel(Bitmap32& panel) {
  panel.SetSize(200, 600);
  panel.Clear(0xFF000000u);
  StretchOpaque(panel, PanelBitmap);
}
