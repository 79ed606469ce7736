// The ranges a playable level keeps within, judged alike by check (a problem of the
// folder), prove and probe (a level outside them is refused before any run: the run
// lengths follow from these numbers, and past them a run would not end in any time).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/uvamo.h"

// The flow bar is full at 10 particles per game-loop pass; far beyond that a level
// floods in a few seconds. A hold time is a wait before the water starts; a minute is
// already long. The particle total is capped by what the game ever emits (MaxParticles).
inline constexpr int32_t MinFlowRate = 1;
inline constexpr int32_t MaxFlowRate = 50;
inline constexpr int32_t MinHoldTime = 0;
inline constexpr int32_t MaxHoldTime = 60000;

// The problems of the numbers that decide how long a run of the level lasts (flow
// rate, hold time, particle total), in words; empty when all are within range.
std::vector<std::string> RunLengthProblems(const TLevelEntry& entry);

// Why prove and probe do not play the level ("" when they do): the problems above in
// one sentence.
std::string RunLengthRefusal(const TLevelEntry& entry);
