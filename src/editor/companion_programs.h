// Where the editor finds the game's programs it runs: an environment variable names
// each one (VAMO_LEVELS, VAMO_REPLAY, VAMO_GAME); otherwise the program beside the
// editor, then in the build tree's layout, then by name in PATH.
#pragma once

#include <string>

struct CompanionPrograms {
  std::string Levels;  // vamo-levels
  std::string Replay;  // vamo-replay
  std::string Game;    // vamo (the game window)
};

CompanionPrograms FindCompanionPrograms();
