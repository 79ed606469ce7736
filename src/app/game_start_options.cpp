#include "app/game_start_options.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "app/uvamo.h"
#include "levels/level_operations.h"

bool TakeGameStartOptions(int& argc, char* argv[], GameStartOptions& options, std::string& error) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const bool dir = std::strcmp(argv[i], "--game-dir") == 0, level = std::strcmp(argv[i], "--level") == 0;
    if (!dir && !level) {
      argv[kept++] = argv[i];
      continue;
    }
    if (i + 1 >= argc || argv[i + 1][0] == '\0') {
      error = std::string(argv[i]) + " needs a value";
      return false;
    }
    const char* value = argv[++i];
    if (dir) {
      options.gameDir = value;
      continue;
    }
    const char* end = value + std::strlen(value);
    const auto [stop, ec] = std::from_chars(value, end, options.level);
    if (ec != std::errc() || stop != end || options.level < 0) {
      error = std::string("--level needs a level number, not '") + value + "'";
      return false;
    }
  }
  argc = kept;
  argv[kept] = nullptr;
  return true;
}

bool EnterGameFolder(const GameStartOptions& options, std::string& error) {
  if (options.gameDir.empty() || chdir(options.gameDir.c_str()) == 0) return true;
  error = "Cannot open the game folder '" + options.gameDir + "': " + std::strerror(errno);
  return false;
}

void StartChosenLevel(const GameStartOptions& options) {
  if (options.level < 0) return;
  if (options.level > CurrentLevel.LevelCount) {
    std::fprintf(stderr, "Vamo: --level %d: the catalogue has levels 1 to %d\n", options.level,
                 CurrentLevel.LevelCount);
    return;
  }
  CurrentLevel.LevelIndex = options.level;
  StartLevel("");
}
