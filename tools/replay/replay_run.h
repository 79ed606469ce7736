// One headless run of the game for vamo-replay.
#pragma once

#include <string>

#include "replay_options.h"

// Exit status of vamo-replay.
inline constexpr int ReplayOk = 0;
inline constexpr int ReplayGameDirUnusable = 1;
inline constexpr int ReplayUsageError = 2;

// Runs the game's start-up, loop and frames on a virtual clock with the scripted
// input. On success json holds the report; otherwise error says why (a --level the
// catalogue does not have is a usage error).
int RunHeadlessReplay(const ReplayOptions& options, std::string& json, std::string& error);
