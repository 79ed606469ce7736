/*
 * Works in two passes because the sheet's height is known only once the last tile has a place: the
 * first pass assigns positions row by row, the second draws. For each tile the order is label,
 * checkerboard, image, so the checks show through wherever the image is not opaque.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <string>

#include "paint.h"
#include "platform/stretch_draw.h"
#include "text_art.h"

namespace {
struct Tile {
  // Borrowed from the caller's vectors or icon, so a tile is valid only while those stay alive and
  // are not resized.
  const Bitmap32* Image;
  std::string Label;
};

constexpr int Zoom = 2, Gap = 14, LabelH = 18, SheetW = 1400;

// Light/dark checks show what is transparent.
void Checkerboard(Bitmap32& b, int x0, int y0, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (b.Contains(x0 + x, y0 + y))
        b.At(x0 + x, y0 + y) = ((x / 8 + y / 8) % 2) ? 0xFF9A9AA2u : 0xFFC8C8D0u;
}
}  // namespace

Bitmap32 MakeContactSheet(const std::vector<Bitmap32>& bitmaps, const std::vector<Bitmap32>& stamps,
                          const Bitmap32& icon) {
  std::vector<Tile> tiles;
  for (size_t i = 0; i < bitmaps.size(); ++i) tiles.push_back({&bitmaps[i], "BitmapList[" + std::to_string(i) + "]"});
  for (size_t i = 0; i < stamps.size(); ++i) tiles.push_back({&stamps[i], "EszkozList[" + std::to_string(i) + "]"});
  tiles.push_back({&icon, "window icon"});

  // Shelf layout: left to right, a new row when the sheet width is reached.
  struct Placed { int X, Y; };
  std::vector<Placed> at;
  int x = Gap, y = Gap, rowH = 0;
  for (const Tile& t : tiles) {
    // Narrow images still get 110 pixels for their label: a 24-pixel-wide stamp would take only
    // 48.
    const int w = std::max(t.Image->Width * Zoom, 110), h = t.Image->Height * Zoom + LabelH;
    if (x + w + Gap > SheetW) {
      x = Gap;
      y += rowH + Gap;
      rowH = 0;
    }
    at.push_back({x, y});
    x += w + Gap;
    rowH = std::max(rowH, h);
  }
  Bitmap32 sheet;
  // The last row never went through the wrap branch, so its height is still in rowH.
  sheet.SetSize(SheetW, y + rowH + Gap);
  sheet.Clear(0xFF3A3C44u);
  for (size_t i = 0; i < tiles.size(); ++i) {
    const Bitmap32& img = *tiles[i].Image;
    const TextArt label = MakeTextArt(Fonts().Plain, tiles[i].Label, 13, 0);
    Paint(sheet, label.Fill, at[i].X, at[i].Y + 2, Rgb{235, 235, 240});
    const int ix = at[i].X, iy = at[i].Y + LabelH;
    Checkerboard(sheet, ix, iy, img.Width * Zoom, img.Height * Zoom);
    // A copy, since the draw settings below must not touch the caller's const image.
    Bitmap32 shown = img;
    shown.DrawMode = dmBlend;
    shown.StretchFilter = sfNearest;
    StretchDraw(sheet, TRect{ix, iy, ix + img.Width * Zoom, iy + img.Height * Zoom}, shown);
  }
  return sheet;
}
