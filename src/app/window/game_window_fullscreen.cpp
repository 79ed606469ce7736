// The main window in full screen: the desktop's size, the two views keeping their
// shapes (fullscreen_layout.h); leaving it puts the window back where it was.
#include <cstdio>

#include "app/window/fullscreen_choice.h"
#include "app/window/game_window.h"

bool MainWindow::HandleFullScreenKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode sym = event.keysym.sym;
  const bool alt = (event.keysym.mod & KMOD_ALT) != 0;
  const bool toggle = sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER));
  if (!toggle) return false;
  // A recording plays back at its own sizes; a held key toggles once.
  if (event.type == SDL_KEYDOWN && event.repeat == 0 && player_ == nullptr) SetFullScreen(!fullScreen_, true);
  // Alt+Enter is the window's, never the game's Enter (which would restart the level).
  return true;
}

void MainWindow::FollowOutsideFullScreen() {}

void MainWindow::RestoreRememberedFullScreen() {
  if (player_ == nullptr && LoadFullScreenChoice()) SetFullScreen(true, false);
}

void MainWindow::SetFullScreen(bool on, bool remember) {
  if (on == fullScreen_) return;
  if (on) {
    SDL_GetWindowPosition(window_, &windowedPlace_.x, &windowedPlace_.y);
    SDL_GetWindowSize(window_, &windowedPlace_.w, &windowedPlace_.h);
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      std::fprintf(stderr, "Vamo: cannot switch to full screen: %s\n", SDL_GetError());
      return;
    }
    fullScreen_ = true;
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    fullScreen_ = false;
    // Without a window manager nothing else remembers the window's old place.
    SDL_SetWindowSize(window_, windowedPlace_.w, windowedPlace_.h);
    SDL_SetWindowPosition(window_, windowedPlace_.x, windowedPlace_.y);
  }
  FullScreenChanged(remember);
}
