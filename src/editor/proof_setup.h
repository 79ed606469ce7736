// The folders a proof runs in: the pack exported as a game folder with the level's
// solution beside it, and (to replay a shortcut found with a tool taken away) the
// level alone in a game folder of its own without that tool.
#pragma once

#include <string>
#include <vector>

#include "editor/companion_programs.h"
#include "editor/editor_pack.h"

struct ProofFolders {
  std::string Game;      // the exported game folder
  std::string Solution;  // the level's solution script
  std::string Wins;      // where the probe writes its win scripts
};

// Exports `pack` into `work`/game and writes level `index`'s solution to
// `work`/solution.txt. False with error when the level has no solution or a file could
// not be written; the export's problems are returned (a proof can still run).
bool PrepareProof(EditorPack& pack, size_t index, const CompanionPrograms& programs, const std::string& work,
                  ProofFolders& folders, std::vector<PackProblem>& problems, std::string& error);

// A game folder in `folder` holding only `level`, with every `tool` taken out of its
// inventory: the probe's without family played the level so.
bool ExportWithoutTool(const EditorLevel& level, const std::string& tool, const CompanionPrograms& programs,
                       const std::string& folder, std::string& error);
