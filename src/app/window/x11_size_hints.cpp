/*
 * Writes a 5:4 aspect and a minimum size into an X11 window's normal hints, returning early when
 * the window is not X11.
 */
#include "app/window/x11_size_hints.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

void SetAspectSizeHints(SDL_Window* window, int minWidth, int minHeight) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  XSizeHints* hints = XAllocSizeHints();
  if (hints == nullptr) return;
  long supplied = 0;
  // XSetWMNormalHints replaces the whole property, so the hints already there are read first and
  // only added to.
  if (!XGetWMNormalHints(display, xwindow, hints, &supplied)) hints->flags = 0;
  hints->flags |= PAspect | PMinSize;
  hints->min_aspect.x = hints->max_aspect.x = 5;
  hints->min_aspect.y = hints->max_aspect.y = 4;
  hints->min_width = minWidth;
  hints->min_height = minHeight;
  XSetWMNormalHints(display, xwindow, hints);
  XFree(hints);
  XFlush(display);
}
