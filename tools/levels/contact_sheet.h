// `vamo-levels sheet DIR -o PNG`: every level of a game folder on one picture, at half
// size, labelled with its index, code, stage and number, its water numbers and tools.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// A catalogue of more than MaxSheetLevels levels (the game reads up to 10000) shows its
// first MaxSheetLevels, and says so: the whole sheet would take gigabytes. A link in
// the place of the PNG is refused unless `force`.
inline constexpr int32_t MaxSheetLevels = 400;
int ContactSheetCommand(const std::string& folder, const std::string& pngPath, std::ostream& out, std::ostream& err,
                        bool force = false);
