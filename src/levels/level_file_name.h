// The file name of a level's picture: the catalogue's name pattern filled with the
// level index. The pattern comes from a file, so it is interpreted here, never handed
// to printf: "%d" inserts the index in decimal, "%.Nd" pads it with zeros to N digits,
// "%%" gives a percent sign, and every other character is copied.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Precisions above this are refused: no file name needs more digits.
inline constexpr int32_t MaxPicturePrecision = 255;

// Fills `name` and returns true, or returns false with `error` set when the pattern
// holds any other conversion (or more than one integer, since only one is given) or a
// NUL byte. The error quotes the pattern cut to a readable length.
bool FormatLevelFileName(std::string_view pattern, int32_t index, std::string& name, std::string& error);
