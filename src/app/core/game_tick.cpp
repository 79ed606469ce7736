#include "app/core/game_loop.h"

#include "app/uvamo.h"
#include "platform/tick_counter.h"
#include "world/particles.h"

namespace {
// The play branch, in the order the tool cursor's rules give it.
void PlayFrame() {
  // Pointer shape over the game screen: set by the window layer (not yet built).
  // Digger time-out, intro marker and tool-cursor update: added with the tools work.
  StepParticles();
}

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
