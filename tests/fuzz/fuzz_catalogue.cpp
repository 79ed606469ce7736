// The catalogue reader on arbitrary bytes: it either loads or throws InOutError, and
// the catalogue it leaves is always consistent with its level count.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/uvamo.h"
#include "levels/level_catalogue.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CurrentLevel.LevelCount = 0;
  LevelCatalogue.assign(1, TLevelEntry{});
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    LoadLevelCatalogue(in, "palyak.dat");
  } catch (const InOutError&) {
  }
  if (CurrentLevel.LevelCount < 0 || CurrentLevel.LevelCount > MaxLevelCount) std::abort();
  if (LevelCatalogue.size() != static_cast<size_t>(CurrentLevel.LevelCount) + 1) std::abort();
  for (const TLevelEntry& entry : LevelCatalogue) {
    if (entry.Code.size() > 12) std::abort();
    if (entry.ToolCount < 0 || entry.ToolCount > MaxToolCount) std::abort();
    if (entry.ToolList.size() != static_cast<size_t>(entry.ToolCount) + 1) std::abort();
  }
  return 0;
}
