/*
 * Blocks in SDL's own message box, whose zero result means shown.
 */
#include "app/window/window_error_box.h"

bool ShowWindowErrorBox(SDL_Window* window, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vamo", text.c_str(), window) == 0;
}
