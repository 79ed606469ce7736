// vamo-levels probe: a bounded search for cheap wins of one level or of a whole game
// folder, with the game's own simulation (see docs/probe.md).
#pragma once

#include <ostream>
#include <string>
#include <vector>

// args[0] is "probe". Exit status: 0, 1 when a --forbid-one-action, --forbid-early or --needs check
// fails, 2 for a usage error or a folder the game cannot start.
int ProbeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
