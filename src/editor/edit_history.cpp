/*
 * Keeps undo and redo as two stacks of changed rectangles that share one byte count. Record
 * compares two whole pictures and pushes the difference; Undo and Redo write one side of a change
 * back and move it to the other stack. Changes have to be replayed on the picture they were
 * recorded from, newest first.
 */
#include "editor/edit_history.h"

#include <algorithm>

namespace {
std::vector<uint32_t> Cut(const Bitmap32& picture, const TRect& r) {
  std::vector<uint32_t> pixels;
  pixels.reserve(size_t(r.Right - r.Left) * size_t(r.Bottom - r.Top));
  for (int32_t y = r.Top; y < r.Bottom; ++y) {
    for (int32_t x = r.Left; x < r.Right; ++x) pixels.push_back(picture.At(x, y));
  }
  return pixels;
}
}  // namespace

bool EditHistory::Record(const Bitmap32& before, const Bitmap32& after) {
  if (before.Width != after.Width || before.Height != after.Height) return false;
  // Starts inside out, so the first differing pixel sets all four sides: a lone change at (5, 7)
  // gives 5, 7, 6, 8 and costs 8 bytes.
  TRect r{after.Width, after.Height, -1, -1};
  for (int32_t y = 0; y < after.Height; ++y) {
    for (int32_t x = 0; x < after.Width; ++x) {
      if (before.At(x, y) == after.At(x, y)) continue;
      r.Left = std::min(r.Left, x);
      r.Top = std::min(r.Top, y);
      r.Right = std::max(r.Right, x + 1);
      r.Bottom = std::max(r.Bottom, y + 1);
    }
  }
  if (r.Right < 0) return false;
  // Comes after the equality test, so a stroke that changed nothing keeps the redo steps.
  Forget(redo_);
  Change change{r, Cut(before, r), Cut(after, r)};
  bytes_ += change.Bytes();
  undo_.push_back(std::move(change));
  // The newest change always stays, even alone over the budget.
  while (bytes_ > budget_ && undo_.size() > 1) {
    bytes_ -= undo_.front().Bytes();
    undo_.pop_front();
  }
  return true;
}

void EditHistory::Put(Bitmap32& picture, const TRect& r, const std::vector<uint32_t>& pixels) {
  size_t i = 0;
  for (int32_t y = r.Top; y < r.Bottom; ++y) {
    for (int32_t x = r.Left; x < r.Right; ++x) picture.At(x, y) = pixels[i++];
  }
}

bool EditHistory::Undo(Bitmap32& picture) {
  if (undo_.empty()) return false;
  Put(picture, undo_.back().Rect, undo_.back().Before);
  // bytes_ stays as it is, because it counts both stacks.
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  return true;
}

bool EditHistory::Redo(Bitmap32& picture) {
  if (redo_.empty()) return false;
  Put(picture, redo_.back().Rect, redo_.back().After);
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  return true;
}

void EditHistory::Forget(std::deque<Change>& changes) {
  for (const Change& c : changes) bytes_ -= c.Bytes();
  changes.clear();
}

void EditHistory::Clear() {
  Forget(undo_);
  Forget(redo_);
}
