#include "app/core/game_screen_resize.h"

#include "state/uvamo.h"
#include "presentation/overlay_layers.h"

void ResizeGameScreen(int32_t width, int32_t height) {
  // The new size first: the layers are placed in the game screen's pixels, so a card or
  // code box shown across the resize is drawn at the size it will be shown at.
  GameScreenWidth = width;
  GameScreenHeight = height;
  for (int n = 0; n < LayerCountOnScreen; ++n)
    if (LayersCreated && Layers[n].Visible) DrawLayer(n);
}
