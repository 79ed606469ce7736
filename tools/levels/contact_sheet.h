// `vamo-levels sheet DIR -o PNG`: every level of a game folder on one picture, at half
// size, labelled with its index, code, stage and number, its water numbers and tools.
#pragma once

#include <ostream>
#include <string>

int ContactSheetCommand(const std::string& folder, const std::string& pngPath, std::ostream& out, std::ostream& err);
