/*
 * Puts a level onto disk in a form that can be run outside the editor. One path exports the whole
 * pack and then writes the chosen level's solution script; the other builds a one-level pack in
 * memory, strips a tool from it and exports that. Both hand back false with a reason when a step
 * fails.
 */
#include "editor/proof_setup.h"

#include <algorithm>

#include "editor/safe_write.h"
#include "levelpack/level_files.h"
#include "levelpack/level_source.h"

bool PrepareProof(EditorPack& pack, size_t index, const CompanionPrograms& programs, const std::string& work,
                  ProofFolders& folders, std::vector<PackProblem>& problems, std::string& error) {
  if (index >= pack.LevelCount()) {
    error = "no level " + std::to_string(index + 1);
    return false;
  }
  if (pack.Level(index).Solution.empty()) {
    error = "Level " + std::to_string(index + 1) +
            " has no solution yet: play it and win, and the run becomes its solution.";
    return false;
  }
  folders.Game = JoinPath(work, "game");
  folders.Solution = JoinPath(work, "solution.txt");
  folders.Wins = JoinPath(work, "shortcuts");
  // The solution is written only once the export has succeeded; the three paths in folders are
  // filled in either way.
  return pack.Export(folders.Game, programs, problems, error) &&
         WriteFileThroughTemporary(folders.Solution, pack.Level(index).Solution, error);
}

bool ExportWithoutTool(const EditorLevel& level, const std::string& tool, const CompanionPrograms& programs,
                       const std::string& folder, std::string& error) {
  int32_t value = -1;
  for (const ToolName& t : ToolNames)
    if (tool == t.Name) value = t.Value;
  if (value < 0) {
    error = "unknown tool '" + tool + "'";
    return false;
  }
  EditorPack alone;
  alone.AddLevel(0);
  EditorLevel& copy = alone.Level(0);
  // Only the properties and picture are copied, so the tool is removed without touching the
  // caller's level.
  copy.Props = level.Props;
  copy.Picture = level.Picture;
  auto& tools = copy.Props.Tools;
  // Drops each occurrence, as the inventory may list a tool more than once.
  tools.erase(std::remove(tools.begin(), tools.end(), value), tools.end());
  std::vector<PackProblem> problems;
  return alone.Export(folder, programs, problems, error);
}
