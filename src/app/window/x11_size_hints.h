// Tells an X11 window manager the main window's 5:4 aspect and its minimum size, so
// that dragging an edge keeps the ratio instead of the window correcting itself after
// every step. Does nothing on other window systems.
#pragma once

#include <SDL.h>

// Adds the aspect ratio and the minimum client size to the window's normal hints,
// keeping the hints SDL set. Call again after SDL changes the window's size or hints.
void SetAspectSizeHints(SDL_Window* window, int minWidth, int minHeight);
