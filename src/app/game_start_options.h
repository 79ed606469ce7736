// `vamo --game-dir DIR --level N`: play a game folder other than the current one and
// go straight into one of its levels (the level editor's Play). Either may be given
// alone, and both go together with --record.
#pragma once

#include <cstdint>
#include <string>

// Makes gameDir the current folder (the game reads its files from there); "" keeps
// the current one.
bool EnterGameFolder(const std::string& gameDir, std::string& error);

// Starts catalogue entry level, as vamo-replay --level does; -1 leaves the menu, and an
// entry the catalogue does not have leaves the menu and tells so on stderr.
void StartChosenLevel(int32_t level);
