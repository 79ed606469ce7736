// Runs many level runs on several cores: forked worker processes, each taking every
// jobs-th run, report their results back through pipes. Each worker is a fresh copy
// of this process, so the game's global state never crosses between runs in flight.
#pragma once

#include <functional>
#include <vector>

#include "level_run.h"

// Called in the parent as results arrive (done of total).
using RunProgress = std::function<void(size_t done, size_t total)>;

// The results in the order of runs. jobs < 2 runs everything in this process.
std::vector<LevelRunResult> RunAll(const std::vector<LevelRun>& runs, int jobs, const RunProgress& progress);
