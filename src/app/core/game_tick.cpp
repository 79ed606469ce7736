#include "app/core/game_loop.h"

#include "state/uvamo.h"
#include "presentation/data_panel.h"
#include "presentation/menu_screen.h"
#include "world/play_frame.h"

void GameTick() {
  if (Playing) {
    // Pointer, digger time-out, intro or cursor, then the water.
    PlayBranch();
  } else {
    MenuFrame();
  }
  RepaintGameScreen();
  RefreshPanel();
}
