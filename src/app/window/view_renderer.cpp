#include "app/window/view_renderer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <vector>

#include "app/window/window_present.h"
#include "state/uvamo.h"
#include "platform/rounding.h"
#include "platform/stretch_draw.h"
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

// The rows of a bitmap that differ from the copy kept of it, which then takes them.
// A copy of another size counts as all rows changed. False when none changed.
bool ChangedRows(const Bitmap32& bitmap, std::vector<uint32_t>& copy, TRowSpan& rows) {
  if (copy.size() != bitmap.Pixels.size()) {
    copy = bitmap.Pixels;
    rows = TRowSpan{0, bitmap.Height};
    return true;
  }
  const size_t rowLength = size_t(bitmap.Width);
  int32_t first = -1, last = -1;
  for (int32_t y = 0; y < bitmap.Height; ++y) {
    const auto from = bitmap.Pixels.begin() + ptrdiff_t(size_t(y) * rowLength);
    const auto to = copy.begin() + ptrdiff_t(size_t(y) * rowLength);
    if (std::equal(from, from + ptrdiff_t(rowLength), to)) continue;
    std::copy(from, from + ptrdiff_t(rowLength), to);
    if (first < 0) first = y;
    last = y;
  }
  rows = TRowSpan{first, last + 1};
  return first >= 0;
}

// Damage that covers everything: the picture is presented whole.
constexpr SDL_Rect WholeWindow{0, 0, INT32_MAX, INT32_MAX};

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
  if (!MakeTexture(cache, bitmap.Width, bitmap.Height)) return false;
  // Bitmap32 pixels are 0xAARRGGBB words, exactly ARGB8888.
  return SDL_UpdateTexture(cache.Texture, nullptr, pixels, bitmap.Width * 4) == 0;
}

bool ViewRenderer::UploadChangedRows(CachedTexture& cache, const Bitmap32& bitmap, bool& changed) {
  changed = false;
  if (bitmap.Width <= 0 || bitmap.Height <= 0 || bitmap.Pixels.empty()) return false;
  const bool fresh = cache.Texture == nullptr || cache.Width != bitmap.Width || cache.Height != bitmap.Height;
  if (!MakeTexture(cache, bitmap.Width, bitmap.Height)) return false;
  TRowSpan rows{0, bitmap.Height};
  if (!ChangedRows(bitmap, cache.Source, rows) && !fresh) return true;
  if (fresh) rows = TRowSpan{0, bitmap.Height};
  const SDL_Rect strip{0, rows.First, bitmap.Width, rows.End - rows.First};
  changed = true;
  return SDL_UpdateTexture(cache.Texture, &strip, &bitmap.Pixels[size_t(rows.First) * size_t(bitmap.Width)],
                           bitmap.Width * 4) == 0;
}

bool ViewRenderer::MakeTexture(CachedTexture& cache, int32_t width, int32_t height) {
  if (!TextureFits(width, height)) return false;
  if (cache.Texture != nullptr && cache.Width == width && cache.Height == height) return true;
  if (cache.Texture != nullptr) SDL_DestroyTexture(cache.Texture);
  cache.Texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  cache.Width = cache.Texture != nullptr ? width : 0;
  cache.Height = cache.Texture != nullptr ? height : 0;
  cache.Generation = UINT64_MAX;
  cache.Source.clear();
  return cache.Texture != nullptr;
}

bool ViewRenderer::StretchInto(CachedTexture& cache, const Bitmap32& bitmap, int32_t width, int32_t height,
                               bool whole, int32_t& firstRow, int32_t& endRow) {
  firstRow = endRow = 0;
  if (bitmap.Width <= 0 || bitmap.Height <= 0 || bitmap.Pixels.empty()) return false;
  if (cache.Texture == nullptr || cache.Width != width || cache.Height != height) whole = true;
  if (!MakeTexture(cache, width, height)) return false;
  // Only the rows that read source rows changed since the last stretch are redone:
  // on the menu that is the bubble's strip, not the whole screen.
  TRowSpan changed;
  const bool any = ChangedRows(bitmap, cache.Source, changed);
  TRowSpan rows{0, height};
  if (!whole) {
    if (!any) return true;
    rows = RowsReading(changed.First, changed.End - 1, bitmap.Height, height);
  }
  if (rows.First >= rows.End) return true;
  const SDL_Rect strip{0, rows.First, width, rows.End - rows.First};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(cache.Texture, &strip, &pixels, &pitch) != 0) return false;
  StretchOpaqueRows(bitmap, static_cast<uint32_t*>(pixels), width, height, pitch / 4, rows.First, rows.End);
  SDL_UnlockTexture(cache.Texture);
  SDL_SetTextureBlendMode(cache.Texture, SDL_BLENDMODE_NONE);
  firstRow = rows.First;
  endRow = rows.End;
  return true;
}

bool ViewRenderer::DrawOpaque(CachedTexture& whole, CachedTexture& scaled, const Bitmap32& bitmap,
                              const SDL_Rect& view, bool changed, bool redraw, int32_t& firstRow,
                              int32_t& endRow) {
  firstRow = endRow = 0;
  if (software_) {
    // SDL's software scaling costs several milliseconds a frame at window size; the
    // picture is stretched here once per change instead, then copied unscaled, and
    // only the rows that changed.
    const uint64_t look = (uint64_t(bitmap.StretchFilter) << 62) | (uint64_t(view.w) << 31) | uint64_t(view.h);
    // A view larger than the output (or than a texture may be) is stretched to no more
    // than that, and the renderer scales the rest: no texture past what can be seen.
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    int32_t width = std::min(view.w, maxTextureWidth_), height = std::min(view.h, maxTextureHeight_);
    if (outputWidth > 0) width = std::min(width, int32_t(outputWidth));
    if (outputHeight > 0) height = std::min(height, int32_t(outputHeight));
    if (width != view.w || height != view.h) {
      // Rare: the picture is drawn whole at every draw, scaled the rest of the way.
      if (changed || scaled.Generation != look) {
        if (!StretchInto(scaled, bitmap, width, height, scaled.Generation != look, firstRow, endRow)) return false;
        scaled.Generation = look;
      }
      if (scaled.Texture == nullptr) return false;
      SDL_RenderCopy(renderer_, scaled.Texture, nullptr, &view);
      firstRow = 0;
      endRow = view.h;
      return true;
    }
    if (changed || scaled.Generation != look) {
      if (!StretchInto(scaled, bitmap, view.w, view.h, scaled.Generation != look, firstRow, endRow)) return false;
      scaled.Generation = look;
    }
    if (scaled.Texture == nullptr) return false;
    if (redraw) {
      firstRow = 0;
      endRow = view.h;
    }
    if (firstRow < endRow) {
      const SDL_Rect from{0, firstRow, view.w, endRow - firstRow};
      const SDL_Rect to{view.x, view.y + firstRow, view.w, endRow - firstRow};
      SDL_RenderCopy(renderer_, scaled.Texture, &from, &to);
    }
    return true;
  }
  bool uploaded = false;
  if (changed || whole.Texture == nullptr) {
    if (!UploadChangedRows(whole, bitmap, uploaded)) return false;
  }
  if (!redraw && !uploaded) return true;
  SDL_SetTextureBlendMode(whole.Texture, SDL_BLENDMODE_NONE);
  // Read at every draw: the settings dialog switches the filters while it is open.
  SDL_SetTextureScaleMode(whole.Texture, ScaleModeOf(bitmap.StretchFilter));
  SDL_RenderCopy(renderer_, whole.Texture, nullptr, &view);
  firstRow = 0;
  endRow = view.h;
  return true;
}

void ViewRenderer::RedrawWhole() { wholeDue_ = true; }

void ViewRenderer::Damage(const SDL_Rect& r) {
  if (r.w > 0 && r.h > 0) damage_.push_back(r);
}

void ViewRenderer::DrawGameScreen(const TViewLayout& layout) {
  // A new layout or filter (the settings dialog switches the filters while it is
  // open) changes every pixel of a view.
  if (!(layout == drawnLayout_) || Field.StretchFilter != drawnFieldFilter_ ||
      PanelBitmap.StretchFilter != drawnPanelFilter_) {
    drawnLayout_ = layout;
    drawnFieldFilter_ = Field.StretchFilter;
    drawnPanelFilter_ = PanelBitmap.StretchFilter;
    wholeDue_ = true;
  }
  screenSkipped_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  const LayerChanges layers = NoteLayerChanges(layout.Kep);
  if (software_) {
    DrawGameScreenBand(layout, layers);
  } else {
    DrawGameScreenWhole(layout, layers);
  }
}

ViewRenderer::LayerChanges ViewRenderer::NoteLayerChanges(const TViewRect& kepRect) {
  // What the layers look like now, and the rows of the game screen a change of one
  // of them touches (where it was and where it is).
  LayerLook looks[LayerCountOnScreen];
  LayerChanges changes;
  for (int i = 0; i < LayerCountOnScreen; ++i) {
    const TBitmapLayer& layer = Layers[i];
    LayerLook& look = looks[i];
    look.Visible = layer.Visible;
    if (layer.Visible) {
      look.Generation = layer.Generation;
      const SDL_Rect where = LayerRect(layer.Location, kepRect);
      look.Where = TViewRect{where.x, where.y, where.w, where.h};
      look.MasterAlpha = layer.Image.MasterAlpha;
      look.DrawMode = layer.Image.DrawMode;
      look.Filter = layer.Image.StretchFilter;
    }
    if (look == drawnLayers_[i]) continue;
    for (const LayerLook* l : {&look, &drawnLayers_[i]}) {
      if (!l->Visible) continue;
      changes.Top = std::min(changes.Top, l->Where.Top);
      changes.Bottom = std::max(changes.Bottom, l->Where.Top + l->Where.Height);
    }
  }
  changes.Any = changes.Top < changes.Bottom ||
                !std::equal(std::begin(looks), std::end(looks), std::begin(drawnLayers_));
  std::copy(std::begin(looks), std::end(looks), std::begin(drawnLayers_));
  return changes;
}

void ViewRenderer::DrawGameScreenWhole(const TViewLayout& layout, const LayerChanges& layers) {
  // A graphics card shows each picture whole: it is drawn again only when a part of
  // it changed, and then completely.
  const SDL_Rect kep = ToSdl(layout.Kep);
  const bool hasKep = layout.Kep.Width > 0 && layout.Kep.Height > 0;
  bool fieldChanged = false;
  const bool haveField = hasKep && UploadChangedRows(field_, Field, fieldChanged);
  if (!wholeDue_ && !fieldChanged && !layers.Any) {
    screenSkipped_ = true;
    return;
  }
  FillBackground(layout);
  if (!hasKep) return;
  if (haveField) {
    SDL_SetTextureBlendMode(field_.Texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(field_.Texture, ScaleModeOf(Field.StretchFilter));
    SDL_RenderCopy(renderer_, field_.Texture, nullptr, &kep);
  } else {
    SDL_RenderFillRect(renderer_, &kep);
  }
  SDL_RenderSetClipRect(renderer_, &kep);
  DrawLayers(layout.Kep);
  SDL_RenderSetClipRect(renderer_, nullptr);
  presentDue_ = true;
}

void ViewRenderer::DrawGameScreenBand(const TViewLayout& layout, const LayerChanges& layers) {
  // SDL's software renderer draws into the window's own pixels, which keep the last
  // picture: only the band of rows where the field or a layer changed is drawn again.
  const SDL_Rect kep = ToSdl(layout.Kep);
  const bool hasKep = layout.Kep.Width > 0 && layout.Kep.Height > 0;
  const bool whole = wholeDue_;
  if (whole) FillBackground(layout);
  if (!hasKep) {
    presentDue_ = presentDue_ || whole;
    if (whole) Damage(WholeWindow);
    return;
  }
  int32_t first = 0, end = 0;
  const uint64_t look = (uint64_t(Field.StretchFilter) << 62) | (uint64_t(kep.w) << 31) | uint64_t(kep.h);
  const bool haveField =
      StretchInto(fieldScaled_, Field, kep.w, kep.h, fieldScaled_.Generation != look, first, end);
  if (haveField) fieldScaled_.Generation = look;
  if (whole || !haveField) {
    first = 0;
    end = kep.h;
  }
  if (layers.Top < layers.Bottom) {
    const int32_t top = std::max(layers.Top - kep.y, 0), bottom = std::min(layers.Bottom - kep.y, kep.h);
    if (top < bottom) {
      first = first < end ? std::min(first, top) : top;
      end = std::max(end, bottom);
    }
  }
  if (first >= end) return;
  const SDL_Rect band{kep.x, kep.y + first, kep.w, end - first};
  if (haveField) {
    const SDL_Rect from{0, first, kep.w, end - first};
    SDL_RenderCopy(renderer_, fieldScaled_.Texture, &from, &band);
  } else {
    // No field yet (before a completed start-up): the view shows the background.
    const SDL_Color& background = BackgroundOf(layout);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(renderer_, &band);
  }
  SDL_RenderSetClipRect(renderer_, &band);
  DrawLayers(layout.Kep);
  SDL_RenderSetClipRect(renderer_, nullptr);
  Damage(whole ? WholeWindow : band);
  presentDue_ = true;
}

void ViewRenderer::FillBackground(const TViewLayout& layout) {
  const SDL_Color& background = BackgroundOf(layout);
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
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
  // Full screen centres the views: the margins left of and above them too.
  if (layout.Kep.Left > 0) {
    const SDL_Rect left{0, 0, layout.Kep.Left, height};
    SDL_RenderFillRect(renderer_, &left);
  }
  if (layout.Kep.Top > 0) {
    const SDL_Rect above{0, 0, width, layout.Kep.Top};
    SDL_RenderFillRect(renderer_, &above);
  }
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
    const SDL_Rect where = LayerRect(layer.Location, kep);
    if (where.w <= 0 || where.h <= 0) continue;
    if (software_ && int64_t(where.w) * where.h <= 4 * int64_t(std::max(kep.Width, 1)) * std::max(kep.Height, 1)) {
      DrawLayerStretched(i, where);
      continue;
    }
    if (cache.Generation != layer.Generation || layerStretched_[i]) {
      layerStretched_[i] = false;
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
    SDL_RenderCopy(renderer_, cache.Texture, nullptr, &where);
  }
}

void ViewRenderer::DrawLayerStretched(int i, const SDL_Rect& where) {
  // SDL's software renderer scales a blended texture through a temporary surface at
  // every copy; the layer is stretched here once per new picture or size instead (with
  // the compositor's alpha-weighted filter) and then only blended.
  const TBitmapLayer& layer = Layers[i];
  CachedTexture& cache = layers_[i];
  const Bitmap32& image = layer.Image;
  // A layer is rebuilt in every frame of play, mostly from the same picture: a new
  // generation with the same pixels keeps the stretched copy.
  const bool samePicture = cache.Generation == layer.Generation ||
                           (layerSourceWidth_[i] == image.Width && cache.Source == image.Pixels);
  if (!layerStretched_[i] || !samePicture || cache.Width != where.w || cache.Height != where.h ||
      layerFilter_[i] != image.StretchFilter) {
    if (image.Width <= 0 || image.Height <= 0 || !MakeTexture(cache, where.w, where.h)) return;
    Bitmap32 source = image;
    source.DrawMode = dmOpaque;  // the stretched pixels keep their alpha for the blend
    Bitmap32 stretched;
    stretched.SetSize(where.w, where.h);
    StretchDraw(stretched, TRect{0, 0, where.w, where.h}, source);
    if (SDL_UpdateTexture(cache.Texture, nullptr, stretched.Pixels.data(), where.w * 4) != 0) return;
    layerStretched_[i] = true;
    layerFilter_[i] = image.StretchFilter;
    layerSourceWidth_[i] = image.Width;
    cache.Source = image.Pixels;
  }
  cache.Generation = layer.Generation;
  SDL_SetTextureBlendMode(cache.Texture, image.DrawMode == dmBlend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(cache.Texture, image.DrawMode == dmBlend ? image.MasterAlpha : 255);
  SDL_RenderCopy(renderer_, cache.Texture, nullptr, &where);
}

void ViewRenderer::UploadPanel() { panelChanged_ = true; }

void ViewRenderer::DrawWholeScreen(const TViewLayout& layout) {
  FillBackground(layout);
  if (layout.Kep.Width > 0 && layout.Kep.Height > 0 && field_.Texture != nullptr) {
    const SDL_Rect kep = ToSdl(layout.Kep);
    SDL_RenderCopy(renderer_, field_.Texture, nullptr, &kep);
    SDL_RenderSetClipRect(renderer_, &kep);
    DrawLayers(layout.Kep);
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

void ViewRenderer::DrawPanel(const TViewLayout& layout) {
  const bool changed = panelChanged_;
  if (!software_ && screenSkipped_) {
    // The game screen was left as it was; a new panel needs the whole picture.
    if (!changed) return;
    DrawWholeScreen(layout);
    screenSkipped_ = false;
  }
  if (layout.Kep2.Width <= 0 || layout.Kep2.Height <= 0) return;
  const SDL_Rect kep2 = ToSdl(layout.Kep2);
  panelChanged_ = false;
  const bool redraw = !software_ || wholeDue_;
  int32_t first = 0, end = 0;
  if (!DrawOpaque(panel_, panelScaled_, PanelBitmap, kep2, changed, redraw, first, end)) {
    const SDL_Color& background = BackgroundOf(layout);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(renderer_, &kep2);
    first = 0;
    end = kep2.h;
  }
  if (first < end) {
    Damage(SDL_Rect{kep2.x, kep2.y + first, kep2.w, end - first});
    presentDue_ = true;
  }
}

void ViewRenderer::Present() {
  if (!presentDue_ && !wholeDue_) return;
  SDL_Window* window = software_ ? SDL_RenderGetWindow(renderer_) : nullptr;
  bool partial = window != nullptr && !wholeDue_ && !damage_.empty();
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  std::vector<SDL_Rect> rects;
  for (const SDL_Rect& r : damage_) {
    if (r.w == WholeWindow.w) {
      partial = false;
      break;
    }
    // Window pixels: the views are laid out in window coordinates.
    const int x0 = int(float(r.x) * scaleX), y0 = int(float(r.y) * scaleY);
    const int x1 = int(std::ceil(float(r.x + r.w) * scaleX)), y1 = int(std::ceil(float(r.y + r.h) * scaleY));
    rects.push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
  }
  damage_.clear();
  presentDue_ = false;
  wholeDue_ = false;
  if (window != nullptr && SDL_RenderFlush(renderer_) == 0 &&
      PresentWindowSurface(window, partial ? rects.data() : nullptr, partial ? int(rects.size()) : 0))
    return;
  SDL_RenderPresent(renderer_);
}
