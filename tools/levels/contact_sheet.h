// `vamo-levels sheet DIR -o PNG`: every level of a game folder on one picture, at half
// size, labelled with its index, code, stage and number, its water numbers and tools.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// A catalogue of more than MaxSheetLevels levels (the game reads up to 10000) shows its
// first MaxSheetLevels, and says so: the whole sheet would take gigabytes. 240 levels
// make a sheet of 850 x 15490 pixels (53 MB), which picture readers still open. A link
// in the place of the PNG is refused unless `force`.
inline constexpr int32_t MaxSheetLevels = 240;
int ContactSheetCommand(const std::string& folder, const std::string& pngPath, std::ostream& out, std::ostream& err,
                        bool force = false, int32_t maxLevels = MaxSheetLevels);
