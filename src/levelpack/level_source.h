// A level pack source (levels/pack.txt): the picture name pattern and one block per
// level, read from UTF-8 text with every problem reported by its line number.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/uvamo.h"

// Tool names in the source, with the catalogue value each stands for.
struct ToolName {
  const char* Name;
  int32_t Value;
};
inline constexpr std::array<ToolName, 13> ToolNames = {{
    {"digger", -1}, {"barrier", 0}, {"chute", 1}, {"football", 2}, {"foot", 3}, {"vtube", 4}, {"ball", 5},
    {"htube", 6}, {"collector", 7}, {"tjunction", 8}, {"bowl", 9}, {"dome", 10}, {"pocket", 11},
}};

struct SourceLevel {
  int32_t Line = 0;          // line of its `level` keyword
  std::string WantedCode;    // as given by `code`, empty when `numbers` was used
  int32_t CodeA = 0;         // the two code numbers (found for a wanted code)
  int32_t CodeB = 0;
  std::string Picture;       // relative to the source file's folder
  int32_t StageNumber = 0;
  int32_t LevelNumber = 0;
  int32_t FlowRate = 0;
  int32_t HoldTime = 0;
  int32_t ParticleTotal = 0;
  int32_t Goal = 0;
  std::vector<int32_t> Tools;          // catalogue tool values, in inventory order
  TLevelTexts Texts;                   // Windows-1250, as the catalogue entry holds them
};

struct LevelSource {
  std::string Pattern;
  std::vector<SourceLevel> Levels;
};

// Parses the source text. On failure returns false and fills errors with one
// "line N: ..." message per problem (all of them, not just the first).
bool ParseLevelSource(std::string_view text, LevelSource& source, std::vector<std::string>& errors);

// The source text for a pack: the inverse of ParseLevelSource. Levels are written
// with `numbers`, and a comment names the code they give.
std::string WriteLevelSource(const LevelSource& source);

// The first lines of a source written from nothing: a comment and the `pattern` line.
std::string LevelSourceHead(const std::string& patternCp1250);

// One level's lines from its `level` line on. By code (`code X`) or by its numbers
// (`numbers A B` and a `# code X` comment); lines end with lineEnd.
std::string WriteLevelBlock(const SourceLevel& level, bool byCode, const std::string& lineEnd);

// "digger", "chute", ... for a known tool value, else the value in decimal.
std::string ToolNameOf(int32_t value);
// The value of a `tools` line: the names in order, one space apart.
std::string ToolsValue(const std::vector<int32_t>& tools);
