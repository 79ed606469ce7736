// `vamo --game-dir DIR --level N`: play a game folder other than the current one and
// go straight into one of its levels (the level editor's Play). Either may be given
// alone, and both go together with --record. The level starts after the first
// completed start-up (app/core/activation.h), as vamo-replay's --level does.
#pragma once

#include <string>

#include "app/command_line.h"
#include "app/core/activation.h"

// Makes gameDir the current folder (the game reads its files from there); "" keeps
// the current one.
bool EnterGameFolder(const std::string& gameDir, std::string& error);

// What the command line chose to start: its --level, if any (the menu otherwise).
StartChoice StartChoiceOf(const TCommandLine& line);
