// Putting the software renderer's window pixels on the screen. The desktop hands the
// changed rectangles to SDL; the browser has its own (web/page_present.cpp), since
// SDL's copies the whole window into the canvas at every present.
#pragma once

#include <SDL.h>

// After SDL_RenderFlush: shows the rectangles of the window's pixels (window pixels;
// all of them when rects is null). False when the window was not shown this way and
// SDL_RenderPresent is to show it whole.
bool PresentWindowSurface(SDL_Window* window, const SDL_Rect* rects, int count);
