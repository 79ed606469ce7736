// `vamo --game-dir DIR --level N`: play a game folder other than the current one and
// go straight into one of its levels (the level editor's Play). Either may be given
// alone, and both go together with --record.
#pragma once

#include <cstdint>
#include <string>

struct GameStartOptions {
  std::string gameDir;  // "" keeps the current folder
  int32_t level = -1;   // catalogue entry to start after start-up; -1 for the menu
};

// Takes the two options out of argv, leaving the rest for the other options. False
// with error for a missing or malformed value.
bool TakeGameStartOptions(int& argc, char* argv[], GameStartOptions& options, std::string& error);

// Makes the game folder the current one (the game reads its files from there).
bool EnterGameFolder(const GameStartOptions& options, std::string& error);

// Starts the chosen level, as vamo-replay --level does; an entry the catalogue does
// not have leaves the menu and tells so on stderr.
void StartChosenLevel(const GameStartOptions& options);
