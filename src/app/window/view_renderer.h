// Draws the main window's client area with an SDL_Renderer: the field and the panel as
// textures stretched over their views, each visible overlay layer as its own texture
// in its location rectangle, blended by its per-pixel alpha times its master alpha.
// Pictures are uploaded only when they changed: the field's changed rows, a layer
// when its generation moved on, the panel when it was redrawn. A picture in which
// nothing changed is not presented; with SDL's software renderer only the changed
// band of the game screen is drawn and shown.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "app/window/window_layout.h"
#include "platform/bitmap32.h"

// The light button-face grey of the window's background, where no view lies.
inline constexpr SDL_Color ButtonFaceGrey{240, 240, 240, 255};
// Around the views in full screen: dark, so the eye stays on the game.
inline constexpr SDL_Color FullScreenDark{16, 16, 20, 255};
inline const SDL_Color& BackgroundOf(const TViewLayout& layout) {
  return layout.FullScreen ? FullScreenDark : ButtonFaceGrey;
}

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
  // the game screen's rectangle (layers clipped to it). Only what changed since the
  // last picture is drawn again.
  void DrawGameScreen(const TViewLayout& layout);
  // The panel bitmap was redrawn: the next panel draw takes its pixels.
  void UploadPanel();
  // The panel bitmap stretched over the data panel's rectangle.
  void DrawPanel(const TViewLayout& layout);
  // Shows the picture; a picture in which nothing changed is not presented at all.
  void Present();
  // The window's contents were lost (exposed, resized): the next picture is drawn whole.
  void RedrawWhole();

 private:
  struct CachedTexture {
    SDL_Texture* Texture = nullptr;
    int32_t Width = 0;
    int32_t Height = 0;
    uint64_t Generation = UINT64_MAX;
    std::vector<uint32_t> Source;  // the pixels last taken, to find the changed rows
  };
  // How a layer was last drawn: drawn again when any of it differs.
  struct LayerLook {
    bool Visible = false;
    uint64_t Generation = UINT64_MAX;
    TViewRect Where;
    uint8_t MasterAlpha = 0;
    uint8_t DrawMode = 0;
    uint8_t Filter = 0;
    friend bool operator==(const LayerLook&, const LayerLook&) = default;
  };
  // Copies the bitmap into the cache's texture, making a texture of the right size
  // first. False when the bitmap is empty or no texture can be made.
  bool Upload(CachedTexture& cache, const Bitmap32& bitmap, const uint32_t* pixels = nullptr);
  // Uploads only the rows that differ from the last upload; false as Upload.
  bool UploadChangedRows(CachedTexture& cache, const Bitmap32& bitmap, bool& changed);
  // The rows of the game screen where a layer changed since the last picture, in
  // window coordinates (Top >= Bottom: none), and whether any layer changed at all.
  struct LayerChanges {
    int32_t Top = INT32_MAX;
    int32_t Bottom = INT32_MIN;
    bool Any = false;
  };
  LayerChanges NoteLayerChanges(const TViewRect& kep);
  // The game screen's two render paths: a graphics card's whole pictures, the software
  // renderer's changed band of rows.
  void DrawGameScreenWhole(const TViewLayout& layout, const LayerChanges& layers);
  void DrawGameScreenBand(const TViewLayout& layout, const LayerChanges& layers);
  void DrawLayers(const TViewRect& kep);
  // Software renderer: layer i stretched on the CPU to its rectangle, then blended.
  void DrawLayerStretched(int i, const SDL_Rect& where);
  void FillBackground(const TViewLayout& layout);
  bool MakeTexture(CachedTexture& cache, int32_t width, int32_t height);
  // The bitmap stretched on the CPU into a texture of the given size: whole, or only
  // where its pixels changed since the last stretch. Gives the rows redone.
  bool StretchInto(CachedTexture& cache, const Bitmap32& bitmap, int32_t width, int32_t height, bool whole,
                   int32_t& firstRow, int32_t& endRow);
  // An opaque picture over its view: scaled by the renderer, or on the CPU where the
  // renderer is SDL's software one. `changed` means the bitmap's pixels may be new.
  // Gives the rows of the view that were drawn again (none when nothing changed).
  bool DrawOpaque(CachedTexture& whole, CachedTexture& scaled, const Bitmap32& bitmap, const SDL_Rect& view,
                  bool changed, bool redraw, int32_t& firstRow, int32_t& endRow);
  // Draws the whole client area from the textures as they are.
  void DrawWholeScreen(const TViewLayout& layout);
  void Damage(const SDL_Rect& r);

  // Whether the renderer can hold a texture of this size.
  bool TextureFits(int32_t width, int32_t height) const;

  SDL_Renderer* renderer_;
  bool software_ = false;
  int32_t maxTextureWidth_ = MaxTextureSide;
  int32_t maxTextureHeight_ = MaxTextureSide;
  bool panelChanged_ = true;
  bool wholeDue_ = true;      // the next picture is drawn and shown whole
  bool screenSkipped_ = false;  // this picture's game screen was left as it was
  std::vector<SDL_Rect> damage_;  // software renderer: what this picture changed
  bool presentDue_ = false;
  TViewLayout drawnLayout_;
  TStretchFilter drawnFieldFilter_ = sfNearest;
  TStretchFilter drawnPanelFilter_ = sfNearest;
  CachedTexture field_;
  CachedTexture panel_;
  CachedTexture fieldScaled_;  // software renderer: the field at the game screen's size
  CachedTexture panelScaled_;  // software renderer: the panel at the data panel's size
  CachedTexture layers_[4];
  LayerLook drawnLayers_[4];
  bool layerStretched_[4] = {false, false, false, false};  // its texture holds the stretched picture
  uint8_t layerFilter_[4] = {0, 0, 0, 0};
  int32_t layerSourceWidth_[4] = {0, 0, 0, 0};  // with CachedTexture::Source: the picture stretched
  std::vector<uint32_t> scratch_;
};

// The scale mode that shows a bitmap with its stretch filter.
SDL_ScaleMode ScaleModeOf(TStretchFilter filter);
