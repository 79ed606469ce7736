#include "app/window/window_present.h"

bool PresentWindowSurface(SDL_Window* window, const SDL_Rect* rects, int count) {
  // The whole window is SDL_RenderPresent's to show.
  if (rects == nullptr || count <= 0) return false;
  return SDL_UpdateWindowSurfaceRects(window, rects, count) == 0;
}
