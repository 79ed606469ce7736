#include "app/game_start_options.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "state/uvamo.h"
#include "levels/level_operations.h"

bool EnterGameFolder(const std::string& gameDir, std::string& error) {
  if (gameDir.empty() || chdir(gameDir.c_str()) == 0) return true;
  error = "Cannot open the game folder '" + gameDir.substr(0, 200) + "': " + std::strerror(errno);
  return false;
}

void StartChosenLevel(int32_t level) {
  if (level < 0) return;
  if (level > CurrentLevel.LevelCount()) {
    std::fprintf(stderr, "Vamo: --level %d: the catalogue has levels 1 to %d\n", level, CurrentLevel.LevelCount());
    return;
  }
  CurrentLevel.LevelIndex = level;
  StartLevel("");
}
