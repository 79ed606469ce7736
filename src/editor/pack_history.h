// Undo and redo of every change to a pack, in the order the author made them: a
// stroke on a level's field (its pixels stay in the level's own EditHistory), a
// change of a level's properties or solution, and a change of the level list (add,
// duplicate, delete, reorder). A list step keeps the levels that one side of it
// lacks, so an undone delete brings the level back with its picture and history.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "editor/editor_level.h"

// The level list's shape: the ids in play order and the source text between levels.
struct ListState {
  std::vector<int32_t> Order;
  std::vector<std::string> Gaps;
  std::string Tail;
};

struct PackStep {
  enum class Kind { Stroke, Level, List };
  Kind What = Kind::Stroke;
  int32_t LevelId = 0;  // Stroke and Level: the level it changed
  // Level: the property key that changed ("solution" for the solution), and whether
  // the step still grows while the author types in that field.
  std::string Key;
  bool Typing = false;
  SourceLevel PropsBefore, PropsAfter;
  std::string SolutionBefore, SolutionAfter;
  // List: the list before and after, and the levels only one of them has.
  ListState Before, After;
  std::vector<EditorLevel> Parked;

  size_t Bytes() const;
};

class PackHistory {
 public:
  // Levels kept for undone adds and deletes: beyond this the oldest steps go.
  static constexpr size_t DefaultBudget = size_t{64} << 20;
  explicit PackHistory(size_t budgetBytes = DefaultBudget) : budget_(budgetBytes) {}

  // A new change: what could be redone is forgotten.
  void Push(PackStep step);
  // The newest step that undo would take, or nullptr.
  PackStep* Newest() { return undo_.empty() ? nullptr : &undo_.back(); }
  const PackStep* NewestRedo() const { return redo_.empty() ? nullptr : &redo_.back(); }
  // Moves the newest step between the two sides; false when that side is empty.
  bool TakeUndo(PackStep& step);
  bool TakeRedo(PackStep& step);
  void PutUndone(PackStep step) { redo_.push_back(std::move(step)); }
  void PutRedone(PackStep step) { undo_.push_back(std::move(step)); }
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // No typing step grows any more (the author left the field).
  void EndTyping();
  void Clear();

 private:
  size_t budget_;
  std::deque<PackStep> undo_, redo_;
};
