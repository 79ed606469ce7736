// The catalogue reader on arbitrary bytes: it either loads or throws InOutError, and
// the catalogue it leaves is always consistent with its level count.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "state/uvamo.h"
#include "levels/level_catalogue.h"
#include "levels/level_codes.h"
#include "platform/text_file.h"

namespace {
// Catalogues longer than this repeat the per-level code that shorter ones cover, while
// every input declaring thousands of levels rebuilds thousands of entries: they would
// slow the run a hundredfold. Counts past MaxLevelCount are still read (the limit).
constexpr int32_t MaxFuzzedLevelCount = 64;

int32_t DeclaredLevelCount(std::string_view text) {
  std::string_view first = text.substr(0, text.find('\n'));
  if (first.size() < text.size() && !first.empty() && first.back() == '\r') first.remove_suffix(1);
  return Code36ToInt(first);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int32_t declared = DeclaredLevelCount(text);
  if (declared > MaxFuzzedLevelCount && declared <= MaxLevelCount) return -1;  // not kept in the corpus
  LevelCatalogue.assign(1, TLevelEntry{});
  std::istringstream in{std::string(text)};
  try {
    LoadLevelCatalogue(in, "palyak.dat");
  } catch (const InOutError&) {
  }
  if (CurrentLevel.LevelCount() < 0 || CurrentLevel.LevelCount() > MaxLevelCount) std::abort();
  if (LevelCatalogue.size() != static_cast<size_t>(CurrentLevel.LevelCount()) + 1) std::abort();
  for (const TLevelEntry& entry : LevelCatalogue) {
    if (entry.Code.size() > 12) std::abort();
    if (entry.ToolCount < 0 || entry.ToolCount > MaxToolCount) std::abort();
    if (entry.ToolList.size() != static_cast<size_t>(entry.ToolCount) + 1) std::abort();
  }
  return 0;
}
