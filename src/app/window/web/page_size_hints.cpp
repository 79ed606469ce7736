// In the browser there is no window manager to tell the window's aspect: the page keeps
// the canvas at the 5:4 size itself (web/vamo-page.js).
#include "app/window/x11_size_hints.h"

void SetAspectSizeHints(SDL_Window*, int, int) {}
