// `vamo-levels unpack DIR -o SOURCE`: turns a game folder back into an editable
// source (the text file and one PNG per level in a pictures/ folder beside it).
#pragma once

#include <ostream>
#include <string>

// Packing the written source again gives the same palyak.dat and pictures. Existing
// files are not overwritten, nor links written through, unless `overwrite`. Returns the exit status (0 or 1).
int UnpackCommand(const std::string& folder, const std::string& sourcePath, bool overwrite, std::ostream& out,
                  std::ostream& err);
