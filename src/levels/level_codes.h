// Base-36 numbers with the game's own digit order: the catalogue file's numbers and
// the level codes the player types are written with them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Character i stands for the digit value i.
inline constexpr std::string_view Code36Alphabet = "PC5DF81206WVG34LQUXS9BJNIOMZTKERA7HY";

// Most significant digit first, "-" in front of a negative number; 0 gives "P".
std::string IntToCode36(int32_t n);

// Never fails: a character outside the alphabet counts as digit -1, a leading "-"
// negates, "-" alone and the empty text give 0, and the sum wraps to 32 bits.
int32_t Code36ToInt(std::string_view text);
