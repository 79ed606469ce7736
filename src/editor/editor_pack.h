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
#include "editor/pack_history.h"
#include "levelpack/source_layout.h"
#include "levels/level_catalogue.h"

// What an undo or redo changed: the level to show, and whether the list changed.
struct HistoryMove {
  bool Done = false;
  int32_t LevelId = 0;
  bool ListChanged = false;
};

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
  // through a temporary file and a rename, so a failed write leaves the old one. The
  // source keeps what its author wrote: comments, blank lines and the text between
  // levels stay, and only the lines of what changed are rewritten.
  bool Save(const std::string& path, std::string& error);
  // Builds a game folder the way `vamo-levels pack` does (and checks it), with the
  // game's music and sounds (Hang/) and the settings (beallit.dat, kepernyo.dat):
  // those of the opened game folder where it had them, else the shipped game's. A
  // folder's own settings stay. The problems found are returned; false only when
  // nothing could be written.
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
  // While `typing`, changes of the same key of the same level are one undo step until
  // EndTyping (the author leaves the field) or another change.
  bool SetProperty(size_t index, const std::string& key, const std::string& value, std::string& error,
                   bool typing = false);
  void EndTyping() { history_.EndTyping(); }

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

  // Undo and redo of the pack's last change, whatever it was (a stroke, a property,
  // a solution, a change of the list).
  HistoryMove Undo();
  HistoryMove Redo();
  // Only when the last change was to `key` of level `index` (Ctrl+Z in that field
  // undoes its text, never a stroke).
  HistoryMove UndoProperty(size_t index, const std::string& key);
  HistoryMove RedoProperty(size_t index, const std::string& key);
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // Grows with every change, undo and redo: what was made of the pack (a check's
  // problems) belongs to the revision it was made at.
  uint64_t Revision() const { return revision_; }

  void SetSolution(size_t index, const std::string& script);

  const std::string& SourcePath() const { return sourcePath_; }
  const std::string& Pattern() const { return pattern_; }
  bool Modified() const { return modified_; }

 private:
  std::string NewPictureName(const std::string& stem) const;
  // Writes the source and every picture and solution into `folder` as `name`;
  // `blocks` are the levels' lines as written.
  bool WriteAll(const std::string& path, bool onlyChanged, std::vector<std::string>& blocks, std::string& error);
  // Adds the sounds and settings the game plays the exported folder with.
  bool AddGameFiles(const std::string& folder, const CompanionPrograms& programs, std::vector<PackProblem>& problems,
                    std::string& error) const;
  ListState CurrentList() const;
  // Records a change of the list made since `before`; `parked` are the levels it removed.
  void PushList(ListState before, std::vector<EditorLevel> parked);
  // Puts the list in the shape of `target`, taking levels from and leaving them in `parked`.
  void Arrange(const ListState& target, std::vector<EditorLevel>& parked);
  void Changed() {
    modified_ = true;
    ++revision_;
  }
  HistoryMove Apply(PackStep& step, bool undo);

  size_t levelLimit_;
  std::string sourcePath_;
  std::string gameFolder_;  // the game folder the pack was unpacked from, "" for a source
  std::string pattern_;
  std::vector<EditorLevel> levels_;
  SourceLayout layout_;  // the text around the levels; their own lines are with them
  PackHistory history_;
  Bitmap32 strokeStart_;
  bool modified_ = false;
  uint64_t revision_ = 0;
};

// The problems in the JSON report of `vamo-levels pack --json`. A report that cannot
// be read is one problem saying so.
std::vector<PackProblem> ParsePackProblems(const std::string& output);
