#include "presentation/game_screen.h"

#include "app/uvamo.h"
#include "platform/stretch_draw.h"
#include "presentation/overlay_layers.h"

void ComposeGameScreen(Bitmap32& screen) {
  if (screen.Width != GameScreenWidth || screen.Height != GameScreenHeight) {
    screen.SetSize(GameScreenWidth, GameScreenHeight);
  }
  screen.Clear(0xFF000000u);
  // The field is always shown opaque, whatever alpha its pixels carry.
  Bitmap32& field = Field;
  const TDrawMode fieldMode = field.DrawMode;
  field.DrawMode = dmOpaque;
  StretchDraw(screen, TRect{0, 0, screen.Width, screen.Height}, field);
  field.DrawMode = fieldMode;
  for (const TBitmapLayer& layer : Layers) {
    if (!layer.Visible) continue;
    StretchDraw(screen, layer.Location, layer.Image);
  }
}
