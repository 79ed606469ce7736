// The software renderer's window in the browser: its pixels lie in the program's
// memory, and only the rectangles that changed are put on the canvas. (SDL's own
// present copies the whole window into the canvas with a script loop, then waits
// for a browser timer: several milliseconds a frame at 1920 × 1080 for a band of a
// few dozen rows. The game's loop already yields to the browser once a frame.)
#include <algorithm>
#include <cstdint>

#include "app/window/window_present.h"
#include "platform/web/page_canvas.h"

namespace {
// The window's pixels carry no alpha (SDL leaves that byte 0); the canvas takes it.
void MakeOpaque(SDL_Surface& surface, const SDL_Rect& r) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    uint32_t* row = static_cast<uint32_t*>(surface.pixels) + size_t(y) * size_t(surface.pitch / 4);
    for (int x = r.x; x < r.x + r.w; ++x) row[x] |= 0xff000000u;
  }
}
}  // namespace

bool PresentWindowSurface(SDL_Window* window, const SDL_Rect* rects, int count) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  // Bytes red, green, blue, unused, rows without padding: what the canvas takes.
  if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_XBGR8888 ||
      surface->pitch != surface->w * 4 || surface->pixels == nullptr)
    return false;
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  // A canvas the page or SDL resized since has been cleared: it takes the whole picture.
  if (rects == nullptr || count <= 0 || !PageCanvasKept(surface->w, surface->h)) {
    rects = &whole;
    count = 1;
  }
  for (int i = 0; i < count; ++i) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&rects[i], &whole, &r)) continue;
    MakeOpaque(*surface, r);
    PagePutPixels(static_cast<const uint32_t*>(surface->pixels), surface->w, surface->h, r.x, r.y, r.w, r.h);
  }
  return true;
}
