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

// The largest texture side asked for where the renderer names no limit of its own
// (SDL's software renderer): far above any display.
inline constexpr int32_t MaxTextureSide = 16384;

class ViewRenderer {
 public:
  explicit ViewRenderer(SDL_Renderer* renderer);
  ~ViewRenderer();
  ViewRenderer(const ViewRenderer&) = delete;
  ViewRenderer& operator=(const ViewRenderer&) = delete;

  // Starts a picture: the background grey, then the field and the visible layers in
  // the game screen's rectangle (layers clipped to it).
  void DrawGameScreen(const TViewLayout& layout);
  // The panel bitmap was redrawn: the next panel draw takes its pixels.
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
    std::vector<uint32_t> Source;  // CPU-stretched textures: the pixels last stretched
  };
  // Copies the bitmap into the cache's texture, making a texture of the right size
  // first. False when the bitmap is empty or no texture can be made.
  bool Upload(CachedTexture& cache, const Bitmap32& bitmap, const uint32_t* pixels = nullptr);
  void DrawLayers(const TViewRect& kep);
  void FillBackground(const TViewLayout& layout);
  bool MakeTexture(CachedTexture& cache, int32_t width, int32_t height);
  // The bitmap stretched on the CPU into a texture of the given size: whole, or only
  // where its pixels changed since the last stretch.
  bool StretchInto(CachedTexture& cache, const Bitmap32& bitmap, int32_t width, int32_t height, bool whole);
  // An opaque picture over its view: scaled by the renderer, or on the CPU where the
  // renderer is SDL's software one. `changed` means the bitmap's pixels are new.
  bool DrawOpaque(CachedTexture& whole, CachedTexture& scaled, const Bitmap32& bitmap, const SDL_Rect& view,
                  bool changed);

  // Whether the renderer can hold a texture of this size.
  bool TextureFits(int32_t width, int32_t height) const;

  SDL_Renderer* renderer_;
  bool software_ = false;
  int32_t maxTextureWidth_ = MaxTextureSide;
  int32_t maxTextureHeight_ = MaxTextureSide;
  bool panelChanged_ = true;
  CachedTexture field_;
  CachedTexture panel_;
  CachedTexture fieldScaled_;  // software renderer: the field at the game screen's size
  CachedTexture panelScaled_;  // software renderer: the panel at the data panel's size
  CachedTexture layers_[4];
  std::vector<uint32_t> scratch_;
};

// The scale mode that shows a bitmap with its stretch filter.
SDL_ScaleMode ScaleModeOf(TStretchFilter filter);
