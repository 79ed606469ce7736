/*
 * Turns the parsed command line into a working folder and a start level.
 */
#include "app/game_start_options.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

bool EnterGameFolder(const std::string& gameDir, std::string& error) {
  if (gameDir.empty() || chdir(gameDir.c_str()) == 0) return true;
  error = "Cannot open the game folder '" + gameDir.substr(0, 200) + "': " + std::strerror(errno);
  return false;
}

StartChoice StartChoiceOf(const TCommandLine& line) {
  StartChoice choice;
  // Levels count from 1; zero or less leaves the choice at its default.
  if (line.Level >= 1) choice.level = line.Level;
  return choice;
}
