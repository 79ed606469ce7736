/*
 * Holds the undo and redo stacks of a pack. A taken step leaves its stack, and the caller hands it
 * to the other side with PutUndone or PutRedone, since Push would empty the redo side. Push also
 * bounds memory by dropping the oldest undo steps.
 */
#include "editor/pack_history.h"

size_t PackStep::Bytes() const {
  size_t bytes = 0;
  for (const EditorLevel& l : Parked)
    bytes += l.Picture.Pixels.size() * sizeof(uint32_t) + l.History.Bytes() + l.Solution.size() + l.SourceLines.size();
  return bytes + SolutionBefore.size() + SolutionAfter.size();
}

void PackHistory::Push(PackStep step) {
  redo_.clear();
  EndTyping();
  undo_.push_back(std::move(step));
  size_t bytes = 0;
  for (const PackStep& s : undo_) bytes += s.Bytes();
  // The newest step always stays, even alone over the budget.
  while (bytes > budget_ && undo_.size() > 1) {
    bytes -= undo_.front().Bytes();
    undo_.pop_front();
  }
}

bool PackHistory::TakeUndo(PackStep& step) {
  if (undo_.empty()) return false;
  step = std::move(undo_.back());
  undo_.pop_back();
  // Otherwise a step that is undone and then redone could go on growing.
  step.Typing = false;
  return true;
}

bool PackHistory::TakeRedo(PackStep& step) {
  if (redo_.empty()) return false;
  step = std::move(redo_.back());
  redo_.pop_back();
  return true;
}

void PackHistory::EndTyping() {
  if (!undo_.empty()) undo_.back().Typing = false;
}

void PackHistory::Clear() {
  undo_.clear();
  redo_.clear();
}
