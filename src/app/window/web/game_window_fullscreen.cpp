// The main window in full screen in the browser. Only the browser may switch it, and
// only in answer to a click or a key: the page's script asks for it in the handler of
// the full-screen button, F11 and Alt+Enter (web/vamo-page.js), and the window follows
// whatever the browser did, in each event step: the desktop's full-screen layout (the
// canvas then covers the screen) and the choice remembered for the next visit.
#include "app/window/fullscreen_choice.h"
#include "app/window/game_window.h"
#include "platform/web/page_bridge.h"

bool MainWindow::HandleFullScreenKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode sym = event.keysym.sym;
  const bool alt = (event.keysym.mod & KMOD_ALT) != 0;
  // The page has already asked the browser; Alt+Enter is never the game's Enter.
  return sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER));
}

void MainWindow::RestoreRememberedFullScreen() {
  // Asked at the player's first click or key, the browser's rule for full screen.
  if (player_ == nullptr && LoadFullScreenChoice()) PageRequestFullScreen(true);
}

void MainWindow::FollowOutsideFullScreen() {
  // A recording plays back at its own sizes.
  if (player_ == nullptr && PageFullScreen() != fullScreen_) SetFullScreen(!fullScreen_, true);
}

void MainWindow::SetFullScreen(bool on, bool remember) {
  if (on == fullScreen_) return;
  fullScreen_ = on;
  FullScreenChanged(remember);
}
