// vamo-levels prove: the proof that one level is winnable and fair with its solution
// script (two seeds, input shifted by -3..+3 frames, spare water, a minute of play
// at most, optionally no win without input). See docs/probe.md.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// args[0] is "prove". Exit status: 0 proven, 1 a check failed, 2 usage or unusable input.
int ProveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
