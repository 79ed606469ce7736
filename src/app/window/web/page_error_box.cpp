// The error box in the browser: the text joins the page's error list (#vamo-error). The
// page never blocks, so the box counts as closed at once, as after the player's OK.
#include "app/window/window_error_box.h"
#include "platform/web/page_bridge.h"

bool ShowWindowErrorBox(SDL_Window*, const std::string& text) {
  PageShowError(text);
  return true;
}
