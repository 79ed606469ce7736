// Undo and redo of a level picture. Each change keeps only the rectangle that changed
// (before and after), and the oldest changes are forgotten once the history holds more
// than its byte budget, so a long session never grows without bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/bitmap32.h"

class EditHistory {
 public:
  static constexpr size_t DefaultBudget = size_t{16} << 20;
  explicit EditHistory(size_t budgetBytes = DefaultBudget) : budget_(budgetBytes) {}

  // Records the change from `before` to `after` (same size). Nothing when equal.
  // A new change clears what could be redone. True when something was recorded.
  bool Record(const Bitmap32& before, const Bitmap32& after);
  // Step back or forth; false (and no change) when there is nothing to do.
  bool Undo(Bitmap32& picture);
  bool Redo(Bitmap32& picture);
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  size_t UndoDepth() const { return undo_.size(); }
  size_t Bytes() const { return bytes_; }
  void Clear();

 private:
  struct Change {
    TRect Rect;  // Right and Bottom exclusive
    std::vector<uint32_t> Before, After;
    size_t Bytes() const { return (Before.size() + After.size()) * sizeof(uint32_t); }
  };
  static void Put(Bitmap32& picture, const TRect& rect, const std::vector<uint32_t>& pixels);
  void Forget(std::deque<Change>& changes);

  size_t budget_;
  size_t bytes_ = 0;
  std::deque<Change> undo_, redo_;
};
