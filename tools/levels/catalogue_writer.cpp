/*
 * Writes a level pack line by line: the level count and picture name pattern, then a block for
 * each level.
 */
#include "catalogue_writer.h"

#include "levels/level_codes.h"

std::string CatalogueBytes(const LevelSource& source) {
  std::string out;
  const auto line = [&out](const std::string& text) { out += text + "\r\n"; };
  line(IntToCode36(int32_t(source.Levels.size())));
  line(source.Pattern);
  for (const SourceLevel& l : source.Levels) {
    line(std::to_string(l.CodeA));
    line(std::to_string(l.CodeB));
    for (const std::string& text : l.Texts) line(text);
    // The tool count comes last, right before the tools, because it tells how many tool lines
    // follow.
    for (const int32_t v : {l.FlowRate, l.HoldTime, l.ParticleTotal, l.Goal, l.StageNumber, l.LevelNumber,
                            int32_t(l.Tools.size())}) {
      line(IntToCode36(v));
    }
    for (const int32_t tool : l.Tools) line(IntToCode36(tool));
  }
  return out;
}
