// Validates a game folder (palyak.dat and the level pictures it names) the way the
// game will read it, and lists every problem in plain words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level_limits.h"

class JsonWriter;

// The code box opens with this code, so the first level should have it.
inline constexpr const char* FirstLevelCode = "START";

// A problem of the folder, tied to the level (1-based; 0 for the whole folder) and
// the pixel it is about where it names them.
struct FolderProblem {
  int32_t Level = 0;
  int32_t X = -1, Y = -1;
  std::string Text;
};

// Empty when the folder is fine. Needs the SDL platform (pictures, font) started.
std::vector<FolderProblem> CheckGameFolderProblems(const std::string& folder);
// The problems as the member "problems" of the JSON object being written.
void WriteProblemsJson(const std::vector<FolderProblem>& problems, JsonWriter& json);
// The same problems' words alone.
std::vector<std::string> CheckGameFolder(const std::string& folder);
