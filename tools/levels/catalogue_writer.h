// The bytes of palyak.dat for a level pack, in the layout the game's catalogue reader
// expects: base-36 numbers in the game's alphabet, decimal code numbers, Windows-1250
// texts and CR LF line breaks.
#pragma once

#include <string>

#include "levelpack/level_source.h"

std::string CatalogueBytes(const LevelSource& source);
