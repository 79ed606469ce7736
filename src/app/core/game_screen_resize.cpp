#include "app/core/game_screen_resize.h"

#include "app/uvamo.h"
#include "presentation/overlay_layers.h"

void ResizeGameScreen(int32_t width, int32_t height) {
  for (int n = 0; n < LayerCountOnScreen; ++n)
    if (LayersCreated && Layers[n].Visible) DrawLayer(n);
  GameScreenWidth = width;
  GameScreenHeight = height;
}
