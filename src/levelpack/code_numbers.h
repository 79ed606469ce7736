// Level codes and the two code numbers a catalogue stores for each level.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The code the game builds from two code numbers: their base-36 forms one after the
// other, cut to 12 characters.
std::string CodeOfNumbers(int32_t a, int32_t b);

// Finds a, b >= 0 whose base-36 forms, written one after the other, are exactly
// `code`. Of the possible splits the one nearest the middle is taken (then the
// shorter first part), so the answer does not change between runs. False when
// there is none (a code of one character, or every split has a part with a
// leading zero digit or a value past 2147483647).
bool CodeNumbersFor(std::string_view code, int32_t& a, int32_t& b);

// A code the player can type into the code box: 1 to 12 characters of A-Z and 0-9.
bool IsTypeableCode(std::string_view code);
