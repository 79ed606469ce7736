// The level pack being edited: open a pack source or a game folder, change its list
// of levels, paint them with undo, save the source and export a game folder. No GTK:
// the editor's window and its batch mode both drive this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/companion_programs.h"
#include "editor/editor_level.h"
#include "levels/level_catalogue.h"

// A problem that `vamo-levels pack` found, tied to a level where it names
// one, and to a pixel where it gives one.
struct PackProblem {
  int32_t Level = 0;  // 1-based; 0 when it concerns the whole pack
  int32_t X = -1, Y = -1;
  std::string Text;
};

class EditorPack {
 public:
  // An empty pack with the usual picture name pattern and no source file yet. It
  // never holds more levels than levelLimit (the game's own limit; tests make it small).
  EditorPack() : EditorPack(size_t(MaxLevelCount)) {}
  explicit EditorPack(size_t levelLimit);

  // Reads a pack source and its pictures and solutions (solutions/NAME.txt for the
  // picture NAME.png). False with every problem in `error`; the pack is unchanged then.
  bool OpenSource(const std::string& path, std::string& error);
  // Unpacks a game folder with vamo-levels into a new, unsaved pack.
  bool OpenGameFolder(const std::string& folder, const CompanionPrograms& programs, std::string& error);

  // Writes the source, the pictures that changed and the solutions. Every file goes
  // through a temporary file and a rename, so a failed write leaves the old one.
  bool Save(const std::string& path, std::string& error);
  // Builds a game folder the way `vamo-levels pack` does (and checks it). The
  // problems found are returned; false only when nothing could be written.
  bool Export(const std::string& folder, const CompanionPrograms& programs, std::vector<PackProblem>& problems,
              std::string& error);
  // Exports to a temporary folder and lists what `vamo-levels check` finds there.
  bool Check(const CompanionPrograms& programs, std::vector<PackProblem>& problems, std::string& error);

  size_t LevelCount() const { return levels_.size(); }
  // A level to paint on: strokes go through BeginStroke and EndStroke below.
  EditorLevel& Level(size_t index) { return levels_.at(index); }
  const EditorLevel& Level(size_t index) const { return levels_.at(index); }
  const std::vector<EditorLevel>& Levels() const { return levels_; }
  // The index of the level with this id, or LevelCount() when none has it.
  size_t IndexOfId(int32_t id) const;
  // The ids in play order.
  std::vector<int32_t> Order() const;

  // A property by its key in the pack source (see level_properties.h), or the code
  // ("code"). False with the reason when the value is refused; the level is unchanged.
  bool SetProperty(size_t index, const std::string& key, const std::string& value, std::string& error);

  // The pack holds as many levels as it may: adding and duplicating do nothing then.
  bool Full() const;
  // A new level with an empty (white) field after `after` (or at the end when out of
  // range); returns its index (when Full, that of an existing level).
  size_t AddLevel(size_t after);
  size_t DuplicateLevel(size_t index);
  void DeleteLevel(size_t index);
  // Moves a level to another place in the play order.
  void MoveLevel(size_t from, size_t to);
  // Puts the levels in the order of `ids` (the level list after a drag). False, with
  // nothing changed, when it is not every level's id once.
  bool Reorder(const std::vector<int32_t>& ids);

  // Painting: a stroke is everything between Begin and End; End records it for undo.
  void BeginStroke(size_t index);
  void EndStroke(size_t index);
  bool Undo(size_t index);
  bool Redo(size_t index);

  void SetSolution(size_t index, const std::string& script);

  const std::string& SourcePath() const { return sourcePath_; }
  const std::string& Pattern() const { return pattern_; }
  bool Modified() const { return modified_; }

 private:
  std::string NewPictureName(const std::string& stem) const;
  // Writes the source and every picture and solution into `folder` as `name`.
  bool WriteAll(const std::string& path, bool onlyChanged, std::string& error);

  size_t levelLimit_;
  std::string sourcePath_;
  std::string pattern_;
  std::vector<EditorLevel> levels_;
  Bitmap32 strokeStart_;
  bool modified_ = false;
};

// The problems in the JSON report of `vamo-levels pack --json`. A report that cannot
// be read is one problem saying so.
std::vector<PackProblem> ParsePackProblems(const std::string& output);
