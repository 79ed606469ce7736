// Where the editor finds the game's programs it runs: an environment variable names
// each one (VAMO_LEVELS, VAMO_REPLAY, VAMO_GAME); otherwise the program beside the
// editor, then in the build tree's layout, then by name in PATH. The game's data
// folder (VAMO_GAME_DATA) is the installed one beside the editor, or the
// repository's game/ when the editor runs from the build tree.
#pragma once

#include <string>

struct CompanionPrograms {
  std::string Levels;  // vamo-levels
  std::string Replay;  // vamo-replay
  std::string Game;    // vamo (the game window)
  std::string GameData;  // the shipped game folder (its Hang/ has the music and sounds); "" when none is found
};

CompanionPrograms FindCompanionPrograms();
