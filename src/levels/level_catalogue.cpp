/*
 * Reads the catalogue strictly in file order: level count, picture name pattern, then one block
 * per level. Most numbers are base-36 lines, but the two that form a level's code are read as
 * plain integers. Both counts are checked before memory is sized by them.
 */
#include "levels/level_catalogue.h"

#include "state/uvamo.h"
#include "levels/level_codes.h"
#include "platform/text_file.h"

namespace {

int32_t ReadCode36Line(TextFileReader& reader) { return Code36ToInt(reader.ReadLine()); }

void ReadLevelBlock(TextFileReader& reader, int32_t levelIndex, TLevelEntry& entry) {
  entry.Code = IntToCode36(reader.ReadInteger());
  // The code is both numbers in base 36 put end to end: 36 and 1 give "CP" and "C", so "CPC".
  entry.Code += IntToCode36(reader.ReadInteger());
  entry.Text1 = reader.ReadLine();
  entry.Text2 = reader.ReadLine();
  entry.Text3 = reader.ReadLine();
  entry.Text4 = reader.ReadLine();
  entry.FlowRate = ReadCode36Line(reader);
  entry.HoldTime = ReadCode36Line(reader);
  entry.ParticleTotal = ReadCode36Line(reader);
  entry.Goal = ReadCode36Line(reader);
  entry.StageNumber = ReadCode36Line(reader);
  entry.LevelNumber = ReadCode36Line(reader);
  const int32_t toolCount = ReadCode36Line(reader);
  if (toolCount < 0 || toolCount > MaxToolCount) {
    throw InOutError("Invalid tool count " + std::to_string(toolCount) + " in level " +
                     std::to_string(levelIndex));
  }
  entry.ToolCount = toolCount;
  // Tools are numbered from 1 and entry 0 is a filler, hence the extra element.
  entry.ToolList.assign(static_cast<size_t>(toolCount) + 1, 0);
  for (int32_t t = 1; t <= toolCount; ++t) entry.ToolList[static_cast<size_t>(t)] = ReadCode36Line(reader);
}

}  // namespace

void LoadLevelCatalogue(std::istream& in, std::string_view sourceName) {
  TextFileReader reader(in);
  const int32_t levelCount = ReadCode36Line(reader);
  if (levelCount < 0 || levelCount > MaxLevelCount) {
    throw InOutError("Invalid level count " + std::to_string(levelCount) + " in " +
                     std::string(sourceName));
  }
  // Levels count from 1 as well: three levels make four entries, with entry 0 left at its
  // defaults.
  LevelCatalogue.assign(static_cast<size_t>(levelCount) + 1, TLevelEntry{});
  LevelFileFormat = reader.ReadLine();
  for (int32_t k = 1; k <= levelCount; ++k) {
    ReadLevelBlock(reader, k, LevelCatalogue[static_cast<size_t>(k)]);
  }
}

void LoadLevelCatalogue(const std::string& fileName) {
  std::ifstream file = OpenTextFile(fileName);
  LoadLevelCatalogue(file, fileName);
}
