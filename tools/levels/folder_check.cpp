/*
 * Reads palyak.dat into memory once and puts it through two readers: a line scan for oddities in
 * the text, then the game's own loader, which fills the global catalogue that the level checks
 * work from. The load must therefore succeed before codes, numbers, texts or pictures are looked
 * at, and a failed load ends the check with what was found so far. The checks append to one shared
 * vector, so the problems keep a fixed order: file lines, codes, numbers and texts level by level,
 * then pictures.
 */
#include "folder_check.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "state/uvamo.h"
#include "catalogue_lines.h"
#include "levelpack/code_numbers.h"
#include "levelpack/level_files.h"
#include "levelpack/json_writer.h"
#include "levels/level_catalogue.h"
#include "levelpack/panel_text.h"
#include "levelpack/picture_check.h"
#include "platform/sdl/picture_files.h"
#include "platform/text_file.h"
#include "presentation/artwork_lists.h"

namespace {

// What a catalogue tool value does, in words, or "" when it is a proper tool.
std::string ToolProblem(int32_t v) {
  if (v >= 0) {
    if (v < EszkozListSize) return "";
    return "stamp " + std::to_string(v) + " does not exist (stamps are 0 to " + std::to_string(EszkozListSize - 1) + ")";
  }
  if (v == -1) return "";
  // Negated in 64 bits, since the lowest int32 has no positive counterpart, then cut to a byte. -2
  // gives kind 2, -256 gives 0 and -257 gives 1. The plain -1 has already returned, so a kind of 1
  // here can come only from a wrapped value.
  const uint8_t kind = uint8_t(-int64_t(v));
  if (kind == 1) return "tool value " + std::to_string(v) + " works as a digger only by the byte's wrap; write -1";
  if (kind == 0) return "tool value " + std::to_string(v) + " is a stamp with a negative index";
  return "tool value " + std::to_string(v) + " is a tool of kind " + std::to_string(kind) + ", which does nothing";
}

void CheckNumbers(const TLevelEntry& e, int32_t level, std::vector<FolderProblem>& problems) {
  const std::string who = "level " + std::to_string(level);
  const auto add = [&](const std::string& text) { problems.push_back({level, -1, -1, who + ": " + text}); };
  if (e.Goal <= 0) add("the goal is " + std::to_string(e.Goal) + "; it must be at least 1 (with 0 the first click wins)");
  // A goal equal to the total passes: such a level can be won, but needs every particle.
  if (e.Goal > e.ParticleTotal) {
    add("the goal " + std::to_string(e.Goal) + " is more than the particle total " + std::to_string(e.ParticleTotal) +
        ": the level cannot be won");
  }
  for (const std::string& problem : RunLengthProblems(e)) add(problem);
  if (e.StageNumber < 1 || e.LevelNumber < 1) {
    add("stage " + std::to_string(e.StageNumber) + ", level " + std::to_string(e.LevelNumber) +
        ": the panel shows these numbers; use 1 or more");
  }
  for (int32_t t = 1; t <= e.ToolCount; ++t) {
    const std::string problem = ToolProblem(e.ToolList[size_t(t)]);
    if (!problem.empty()) add("tool " + std::to_string(t) + ": " + problem);
  }
}

void CheckTexts(const TLevelEntry& e, int32_t level, std::vector<FolderProblem>& problems) {
  const std::string who = "level " + std::to_string(level);
  const std::string* texts[] = {&e.Text1, &e.Text2, &e.Text3, &e.Text4};
  for (int t = 0; t < 4; ++t) {
    int32_t width = 0;
    std::string error;
    // A text that cannot be measured is reported as its own problem and its width is not judged. A
    // width of exactly PanelTextRoom still fits.
    if (!PanelTextInkWidth(*texts[t], width, error)) {
      problems.push_back({level, -1, -1, who + ": text " + std::to_string(t + 1) + " cannot be measured: " + error});
    } else if (width > PanelTextRoom) {
      problems.push_back({level, -1, -1,
                          who + ": text " + std::to_string(t + 1) + " is " + std::to_string(width) +
                              " pixels wide at 12 points; the panel has room for " + std::to_string(PanelTextRoom)});
    }
  }
}

void CheckCodes(std::vector<FolderProblem>& problems) {
  std::map<std::string, int32_t> firstWith;
  for (int32_t k = 1; k <= CurrentLevel.LevelCount(); ++k) {
    const std::string code = LevelCatalogue[size_t(k)].Code.str();
    const std::string who = "level " + std::to_string(k);
    if (!IsTypeableCode(code)) {
      problems.push_back({k, -1, -1, who + ": the code '" + code + "' cannot be typed (only A-Z and 0-9 can)"});
    }
    // emplace leaves an existing entry alone, so the map keeps the lowest level for each code. If
    // levels 2, 5 and 7 share one, 5 and 7 are both reported against 2.
    const auto [it, fresh] = firstWith.emplace(code, k);
    if (!fresh) {
      problems.push_back({k, -1, -1,
                          who + ": the code " + code + " is also level " + std::to_string(it->second) +
                              "'s, and typing it starts level " + std::to_string(it->second)});
    }
  }
  if (CurrentLevel.LevelCount() >= 1 && LevelCatalogue[1].Code != FirstLevelCode) {
    problems.push_back({1, -1, -1,
                        std::string("level 1: the code is ") + LevelCatalogue[1].Code.str() +
                            ", but the code box offers " + FirstLevelCode});
  }
}

void CheckPictures(const std::string& folder, std::vector<FolderProblem>& problems) {
  for (int32_t k = 1; k <= CurrentLevel.LevelCount(); ++k) {
    std::string name, error;
    // The name format is shared by all levels, so a failure here is reported once for the whole
    // folder (level 0) and ends the picture check. A picture that fails to load skips only its own
    // level.
    if (!PictureNameOf(LevelFileFormat, k, name, error)) {
      problems.push_back({0, -1, -1, "palyak.dat: " + error});
      return;
    }
    const std::string who = "level " + std::to_string(k) + " (" + name + ")";
    Bitmap32 picture;
    if (!LoadBmpPicture(JoinPath(folder, name), picture, error)) {
      problems.push_back({k, -1, -1, who + ": " + error});
      continue;
    }
    // Entry 0 of the tool list is unused.
    const std::vector<int32_t>& tools = LevelCatalogue[size_t(k)].ToolList;
    // The size test comes first because begin() + 1 is not a valid iterator on an empty list.
    const bool collectorOffered =
        tools.size() > 1 && std::find(tools.begin() + 1, tools.end(), CollectorStamp) != tools.end();
    // CheckPicture knows nothing of level numbers, so its findings are collected apart and given
    // level k when they are copied over.
    std::vector<PictureProblem> found;
    CheckPicture(picture, collectorOffered, who, found);
    for (const PictureProblem& p : found) problems.push_back({k, p.X, p.Y, p.Text});
  }
}

}  // namespace

std::vector<FolderProblem> CheckGameFolderProblems(const std::string& folder) {
  std::vector<FolderProblem> problems;
  const std::string path = JoinPath(folder, "palyak.dat");
  std::string bytes, error;
  if (!ReadWholeFile(path, bytes, error)) return {{0, -1, -1, "palyak.dat: " + error}};
  for (const std::string& problem : ScanCatalogueLines(bytes).Problems)
    problems.push_back({0, -1, -1, "palyak.dat " + problem});

  std::istringstream in(bytes);
  try {
    LoadLevelCatalogue(in, "palyak.dat");
  } catch (const InOutError& e) {
    // After a failed load the catalogue may be incomplete, so no level check runs on it.
    problems.push_back({0, -1, -1, std::string("palyak.dat: the game stops reading it: ") + e.what()});
    return problems;
  }
  // No early return is needed: with a count of 0 the loops below do nothing, and CheckCodes tests
  // the count before it touches level 1.
  if (CurrentLevel.LevelCount() == 0) problems.push_back({0, -1, -1, "palyak.dat: the catalogue has no levels"});
  CheckCodes(problems);
  for (int32_t k = 1; k <= CurrentLevel.LevelCount(); ++k) {
    CheckNumbers(LevelCatalogue[size_t(k)], k, problems);
    CheckTexts(LevelCatalogue[size_t(k)], k, problems);
  }
  CheckPictures(folder, problems);
  return problems;
}

std::vector<std::string> CheckGameFolder(const std::string& folder) {
  std::vector<std::string> texts;
  for (const FolderProblem& p : CheckGameFolderProblems(folder)) texts.push_back(p.Text);
  return texts;
}

// The caller must have an object open in the writer and closes it afterwards. An empty list still
// writes the member, as an empty array.
void WriteProblemsJson(const std::vector<FolderProblem>& problems, JsonWriter& json) {
  json.Key("problems").BeginArray();
  for (const FolderProblem& p : problems) {
    json.BeginObject().Key("level").Int(p.Level);
    // X is -1 for a problem without a pixel, and then both coordinates are left out rather than
    // written as -1.
    if (p.X >= 0) json.Key("x").Int(p.X).Key("y").Int(p.Y);
    json.Key("text").String(p.Text).EndObject();
  }
  json.EndArray();
}
