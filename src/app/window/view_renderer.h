// Draws the main window's client area with an SDL_Renderer: the field and the panel as
// textures stretched over their views, each visible overlay layer as its own texture
// in its location rectangle, blended by its per-pixel alpha times its master alpha.
// Pictures are uploaded only when they changed: the field every frame (every frame
// redraws it), a layer when its generation moved on, the panel when it was redrawn.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "app/window/window_layout.h"
#include "platform/bitmap32.h"

// The light button-face grey of the window's background, where no view lies.
inline constexpr SDL_Color ButtonFaceGrey{240, 240, 240, 255};

class ViewRenderer {
 public:
  explicit ViewRenderer(SDL_Renderer* renderer);
  ~ViewRenderer();
  ViewRenderer(const ViewRenderer&) = delete;
  ViewRenderer& operator=(const ViewRenderer&) = delete;

  // Starts a picture: the background grey, then the field and the visible layers in
  // the game screen's rectangle (layers clipped to it).
  void DrawGameScreen(const TViewLayout& layout);
  // Takes the panel bitmap's pixels for the next panel draws.
  void UploadPanel();
  // The panel bitmap stretched over the data panel's rectangle.
  void DrawPanel(const TViewLayout& layout);
  void Present();

 private:
  struct CachedTexture {
    SDL_Texture* Texture = nullptr;
    int32_t Width = 0;
    int32_t Height = 0;
    uint64_t Generation = UINT64_MAX;
  };
  // Copies the bitmap into the cache's texture, making a texture of the right size
  // first. False when the bitmap is empty or no texture can be made.
  bool Upload(CachedTexture& cache, const Bitmap32& bitmap, const uint32_t* pixels = nullptr);
  void DrawLayers(const TViewRect& kep);
  void FillBackground(const TViewLayout& layout);

  SDL_Renderer* renderer_;
  CachedTexture field_;
  CachedTexture panel_;
  CachedTexture layers_[4];
  std::vector<uint32_t> scratch_;
};

// The scale mode that shows a bitmap with its stretch filter.
SDL_ScaleMode ScaleModeOf(TStretchFilter filter);
