#include "app/core/game_loop.h"

#include "app/uvamo.h"
#include "platform/tick_counter.h"
#include "world/particles.h"
#include "world/play_frame.h"

namespace {
// The play branch: pointer, digger time-out, intro or cursor, then the water.
void PlayFrame() { PlayBranch(); }

// The menu screen: drawn into the field by the menu work (not yet built).
void MenuFrame() {}

// The data panel refresh: added with the panel work (not yet built).
void RefreshPanel() {}
}  // namespace

void GameTick() {
  if (Playing) {
    PlayFrame();
  } else {
    MenuFrame();
  }
  RepaintGameScreen();
  RefreshPanel();
}
