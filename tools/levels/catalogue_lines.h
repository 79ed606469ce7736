// A line-by-line look at a catalogue file, walking the same block layout as the game's
// reader. It finds what that reader does not keep (the two code numbers of each level)
// and the lines the game would read differently from how they look: stray characters
// in base-36 numbers, text after a decimal number, a block cut short by the end of the
// file, lines after the last level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CatalogueScan {
  struct Numbers {
    int32_t A = 0;
    int32_t B = 0;
  };
  std::vector<Numbers> CodeNumbers;  // one per level block fully read, level 1 first
  std::vector<std::string> Problems; // "line N: ..." in plain words
};

CatalogueScan ScanCatalogueLines(const std::string& bytes);
