// `vamo-levels pack SOURCE -o DIR`: builds a game folder from a level pack source.
#pragma once

#include <cstdint>

#include <ostream>
#include <string>

// Writes DIR/palyak.dat and one 24-bit BMP per level named by the pattern, then
// checks the folder. The same source always gives the same bytes. Links in the place
// of an output file are refused unless `force`. Returns the exit status: 0 done and
// checked, 1 a problem (all of them are printed to err). With `json` the outcome goes to
// out as one JSON object instead: the levels packed and every problem.
int PackCommand(const std::string& sourcePath, const std::string& folder, std::ostream& out, std::ostream& err,
                bool force = false, bool json = false);

// Why `bytes` more would not fit on the disk that holds `folder` (or the nearest
// folder above it that exists); "" when they fit or the free room cannot be told.
std::string NoRoomForPack(const std::string& folder, uint64_t bytes);
