#include "editor/companion_programs.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
fs::path OwnFolder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self.parent_path();
}

bool IsExecutable(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && access(path.c_str(), X_OK) == 0;
}

// `variable`, else the first of the candidate paths (relative to the editor's own
// folder) that is a program, else the bare name for PATH.
std::string Find(const char* variable, const char* name, std::initializer_list<const char*> candidates) {
  if (const char* set = std::getenv(variable); set != nullptr && *set != '\0') return set;
  const fs::path own = OwnFolder();
  if (!own.empty()) {
    for (const char* candidate : candidates) {
      const fs::path path = (own / candidate).lexically_normal();
      if (IsExecutable(path)) return path.string();
    }
  }
  return name;
}

std::string FindGameData() {
  if (const char* set = std::getenv("VAMO_GAME_DATA"); set != nullptr && *set != '\0') return set;
  const fs::path own = OwnFolder();
  if (own.empty()) return "";
  std::error_code ec;
  const fs::path installed = (own / VAMO_INSTALLED_GAME_DATA).lexically_normal();
  if (fs::is_directory(installed / "Hang", ec)) return installed.string();
  // An editor in the build tree: the repository it was built from.
  if (fs::is_directory(fs::path(VAMO_SOURCE_GAME_DATA) / "Hang", ec)) return VAMO_SOURCE_GAME_DATA;
  return "";
}
}  // namespace

CompanionPrograms FindCompanionPrograms() {
  // Installed, the editor is in games/, the level tools in bin/ and the game itself
  // under libexec/vamo; in the build tree the editor is build/src/editor/gtk/vamo-editor.
  CompanionPrograms p;
  p.Levels = Find("VAMO_LEVELS", "vamo-levels",
                  {"../bin/vamo-levels", "../../../tools/levels/vamo-levels"});
  p.Replay = Find("VAMO_REPLAY", "vamo-replay",
                  {"../bin/vamo-replay", "../../../tools/replay/vamo-replay"});
  p.Game = Find("VAMO_GAME", "vamo", {"../libexec/vamo/vamo", "../../app/vamo", "vamo"});
  p.GameData = FindGameData();
  return p;
}
