// The game's one uniform random generator. Every random draw of the game comes from
// here, in the order the game logic makes them; seeding it makes a run repeatable.
#pragma once

#include <cstdint>

void RandSeed(uint32_t seed);
// A seed that differs from run to run: the high-resolution clock's reading, folded.
uint32_t ClockSeed();
uint32_t CurrentRandSeed();
// A whole number from 0 to n − 1; 0 when n <= 0.
int32_t Random(int32_t n);
