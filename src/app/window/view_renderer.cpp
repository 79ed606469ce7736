#include "app/window/view_renderer.h"

#include <algorithm>
#include <vector>

#include "app/uvamo.h"
#include "platform/rounding.h"
#include "platform/stretch_opaque.h"
#include "presentation/overlay_layers.h"

namespace {
// A copy of a layer picture whose fully transparent pixels take the mean colour of
// their visible neighbours. SDL filters straight (not premultiplied) colours, so the
// colour of transparent pixels (black, in a picture drawn on a cleared bitmap) would
// bleed into the edges of a stretched layer; the compositor weighs colours by alpha.
void BleedIntoTransparent(const Bitmap32& image, std::vector<uint32_t>& out) {
  out = image.Pixels;
  const int32_t w = image.Width, h = image.Height;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      if (AlphaOf(image.At(x, y)) != 0) continue;
      uint32_t weight = 0, r = 0, g = 0, b = 0;
      for (int32_t ny = std::max(y - 1, 0); ny <= std::min(y + 1, h - 1); ++ny) {
        for (int32_t nx = std::max(x - 1, 0); nx <= std::min(x + 1, w - 1); ++nx) {
          const uint32_t p = image.At(nx, ny);
          const uint32_t a = AlphaOf(p);
          weight += a;
          r += a * RedOf(p);
          g += a * GreenOf(p);
          b += a * BlueOf(p);
        }
      }
      if (weight == 0) continue;
      out[size_t(y) * size_t(w) + size_t(x)] =
          PackArgb(0, uint8_t(r / weight), uint8_t(g / weight), uint8_t(b / weight));
    }
  }
}

SDL_Rect ToSdl(const TViewRect& r) { return SDL_Rect{r.Left, r.Top, r.Width, r.Height}; }

// A layer location in control pixels, its float edges rounded to whole pixels.
SDL_Rect LayerRect(const TLayerLocation& location, const TViewRect& kep) {
  const int32_t left = int32_t(RoundHalfEven(double(location.Left)));
  const int32_t top = int32_t(RoundHalfEven(double(location.Top)));
  const int32_t right = int32_t(RoundHalfEven(double(location.Right)));
  const int32_t bottom = int32_t(RoundHalfEven(double(location.Bottom)));
  return SDL_Rect{kep.Left + left, kep.Top + top, right - left, bottom - top};
}
}  // namespace

SDL_ScaleMode ScaleModeOf(TStretchFilter filter) {
  return filter == sfLinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
}

ViewRenderer::ViewRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return;
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (info.max_texture_width > 0) maxTextureWidth_ = std::min(info.max_texture_width, MaxTextureSide);
  if (info.max_texture_height > 0) maxTextureHeight_ = std::min(info.max_texture_height, MaxTextureSide);
}

bool ViewRenderer::TextureFits(int32_t width, int32_t height) const {
  return width > 0 && height > 0 && width <= maxTextureWidth_ && height <= maxTextureHeight_;
}

ViewRenderer::~ViewRenderer() {
  for (CachedTexture* cache : {&field_, &panel_, &fieldScaled_, &panelScaled_, &layers_[0], &layers_[1],
                               &layers_[2], &layers_[3]})
    if (cache->Texture != nullptr) SDL_DestroyTexture(cache->Texture);
}

bool ViewRenderer::Upload(CachedTexture& cache, const Bitmap32& bitmap, const uint32_t* pixels) {
  if (bitmap.Width <= 0 || bitmap.Height <= 0 || bitmap.Pixels.empty()) return false;
  // A picture larger than the renderer takes is left out, as an empty one is.
  if (!TextureFits(bitmap.Width, bitmap.Height)) return false;
  if (pixels == nullptr) pixels = bitmap.Pixels.data();
  if (cache.Texture == nullptr || cache.Width != bitmap.Width || cache.Height != bitmap.Height) {
    if (cache.Texture != nullptr) SDL_DestroyTexture(cache.Texture);
    cache.Texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      bitmap.Width, bitmap.Height);
    cache.Width = cache.Texture != nullptr ? bitmap.Width : 0;
    cache.Height = cache.Texture != nullptr ? bitmap.Height : 0;
    if (cache.Texture == nullptr) return false;
  }
  // Bitmap32 pixels are 0xAARRGGBB words, exactly ARGB8888.
  return SDL_UpdateTexture(cache.Texture, nullptr, pixels, bitmap.Width * 4) == 0;
}

bool ViewRenderer::MakeTexture(CachedTexture& cache, int32_t width, int32_t height) {
  if (!TextureFits(width, height)) return false;
  if (cache.Texture != nullptr && cache.Width == width && cache.Height == height) return true;
  if (cache.Texture != nullptr) SDL_DestroyTexture(cache.Texture);
  cache.Texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  cache.Width = cache.Texture != nullptr ? width : 0;
  cache.Height = cache.Texture != nullptr ? height : 0;
  cache.Generation = UINT64_MAX;
  return cache.Texture != nullptr;
}

bool ViewRenderer::StretchInto(CachedTexture& cache, const Bitmap32& bitmap, int32_t width, int32_t height,
                               bool whole) {
  if (bitmap.Width <= 0 || bitmap.Height <= 0 || bitmap.Pixels.empty()) return false;
  if (cache.Texture == nullptr || cache.Width != width || cache.Height != height) whole = true;
  if (!MakeTexture(cache, width, height)) return false;
  // Only the rows that read source rows changed since the last stretch are redone:
  // on the menu that is the bubble's strip, not the whole screen.
  TRowSpan rows{0, height};
  if (!whole && cache.Source.size() == bitmap.Pixels.size()) {
    const size_t rowLength = size_t(bitmap.Width);
    int32_t first = -1, last = -1;
    for (int32_t y = 0; y < bitmap.Height; ++y) {
      const size_t at = size_t(y) * rowLength;
      if (std::equal(bitmap.Pixels.begin() + ptrdiff_t(at), bitmap.Pixels.begin() + ptrdiff_t(at + rowLength),
                     cache.Source.begin() + ptrdiff_t(at)))
        continue;
      if (first < 0) first = y;
      last = y;
    }
    if (first < 0) return true;
    rows = RowsReading(first, last, bitmap.Height, height);
  }
  cache.Source = bitmap.Pixels;
  if (rows.First >= rows.End) return true;
  const SDL_Rect strip{0, rows.First, width, rows.End - rows.First};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(cache.Texture, &strip, &pixels, &pitch) != 0) return false;
  StretchOpaqueRows(bitmap, static_cast<uint32_t*>(pixels), width, height, pitch / 4, rows.First, rows.End);
  SDL_UnlockTexture(cache.Texture);
  SDL_SetTextureBlendMode(cache.Texture, SDL_BLENDMODE_NONE);
  return true;
}

bool ViewRenderer::DrawOpaque(CachedTexture& whole, CachedTexture& scaled, const Bitmap32& bitmap,
                              const SDL_Rect& view, bool changed) {
  if (software_ && (view.w != bitmap.Width || view.h != bitmap.Height)) {
    // SDL's software scaling costs several milliseconds a frame at window size; the
    // picture is stretched here once per change instead, then copied unscaled.
    const uint64_t look = (uint64_t(bitmap.StretchFilter) << 62) | (uint64_t(view.w) << 31) | uint64_t(view.h);
    // A view larger than the output (or than a texture may be) is stretched to no more
    // than that, and the renderer scales the rest: no texture past what can be seen.
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    int32_t width = std::min(view.w, maxTextureWidth_), height = std::min(view.h, maxTextureHeight_);
    if (outputWidth > 0) width = std::min(width, int32_t(outputWidth));
    if (outputHeight > 0) height = std::min(height, int32_t(outputHeight));
    if (changed || scaled.Generation != look) {
      if (!StretchInto(scaled, bitmap, width, height, scaled.Generation != look)) return false;
      scaled.Generation = look;
    }
    SDL_RenderCopy(renderer_, scaled.Texture, nullptr, &view);
    return true;
  }
  if (changed || whole.Texture == nullptr) {
    if (!Upload(whole, bitmap)) return false;
  }
  SDL_SetTextureBlendMode(whole.Texture, SDL_BLENDMODE_NONE);
  // Read at every draw: the settings dialog switches the filters while it is open.
  SDL_SetTextureScaleMode(whole.Texture, ScaleModeOf(bitmap.StretchFilter));
  SDL_RenderCopy(renderer_, whole.Texture, nullptr, &view);
  return true;
}

void ViewRenderer::DrawGameScreen(const TViewLayout& layout) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  FillBackground(layout);
  if (layout.Kep.Width <= 0 || layout.Kep.Height <= 0) return;
  const SDL_Rect kep = ToSdl(layout.Kep);
  // The field changes in every frame; it is shown opaque, whatever alpha its pixels carry.
  if (!DrawOpaque(field_, fieldScaled_, Field, kep, true)) {
    // No field yet (before a completed start-up): the view shows the background.
    SDL_RenderFillRect(renderer_, &kep);
  }
  SDL_RenderSetClipRect(renderer_, &kep);
  DrawLayers(layout.Kep);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void ViewRenderer::FillBackground(const TViewLayout& layout) {
  SDL_SetRenderDrawColor(renderer_, ButtonFaceGrey.r, ButtonFaceGrey.g, ButtonFaceGrey.b, 255);
  int width = 0, height = 0;
  float scaleX = 1, scaleY = 1;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  // In window coordinates, as the views are laid out.
  width = int(float(width) / scaleX);
  height = int(float(height) / scaleY);
  const int32_t viewsRight = layout.Kep2.Left + layout.Kep2.Width;
  const int32_t viewsBottom = std::max(layout.Kep.Top + layout.Kep.Height, layout.Kep2.Top + layout.Kep2.Height);
  // Only where no view lies: the views are opaque and drawn whole at every repaint,
  // and clearing the whole area first would cost a software renderer a full fill.
  if (viewsRight < width) {
    const SDL_Rect right{viewsRight, 0, width - viewsRight, height};
    SDL_RenderFillRect(renderer_, &right);
  }
  if (viewsBottom < height) {
    const SDL_Rect below{0, viewsBottom, width, height - viewsBottom};
    SDL_RenderFillRect(renderer_, &below);
  }
}

void ViewRenderer::DrawLayers(const TViewRect& kep) {
  for (int i = 0; i < LayerCountOnScreen; ++i) {
    const TBitmapLayer& layer = Layers[i];
    if (!layer.Visible) continue;
    CachedTexture& cache = layers_[i];
    if (cache.Generation != layer.Generation) {
      if (layer.Image.StretchFilter == sfLinear && layer.Image.DrawMode == dmBlend) {
        BleedIntoTransparent(layer.Image, scratch_);
        if (!Upload(cache, layer.Image, scratch_.data())) continue;
      } else if (!Upload(cache, layer.Image)) {
        continue;
      }
      cache.Generation = layer.Generation;
    }
    if (cache.Texture == nullptr) continue;
    const Bitmap32& image = layer.Image;
    SDL_SetTextureBlendMode(cache.Texture, image.DrawMode == dmBlend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(cache.Texture, image.DrawMode == dmBlend ? image.MasterAlpha : 255);
    SDL_SetTextureScaleMode(cache.Texture, ScaleModeOf(image.StretchFilter));
    const SDL_Rect where = LayerRect(layer.Location, kep);
    if (where.w <= 0 || where.h <= 0) continue;
    SDL_RenderCopy(renderer_, cache.Texture, nullptr, &where);
  }
}

void ViewRenderer::UploadPanel() { panelChanged_ = true; }

void ViewRenderer::DrawPanel(const TViewLayout& layout) {
  if (layout.Kep2.Width <= 0 || layout.Kep2.Height <= 0) return;
  const SDL_Rect kep2 = ToSdl(layout.Kep2);
  const bool changed = panelChanged_;
  panelChanged_ = false;
  if (!DrawOpaque(panel_, panelScaled_, PanelBitmap, kep2, changed)) {
    SDL_SetRenderDrawColor(renderer_, ButtonFaceGrey.r, ButtonFaceGrey.g, ButtonFaceGrey.b, 255);
    SDL_RenderFillRect(renderer_, &kep2);
  }
}

void ViewRenderer::Present() { SDL_RenderPresent(renderer_); }
