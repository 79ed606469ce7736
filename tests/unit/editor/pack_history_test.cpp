#include "editor/pack_history.h"

#include <gtest/gtest.h>

namespace {
// A list step that keeps one deleted level of `side` x `side` pixels.
PackStep DeleteStep(int32_t id, int32_t side) {
  PackStep step;
  step.What = PackStep::Kind::List;
  EditorLevel level;
  level.Id = id;
  level.Picture.SetSize(side, side);
  step.Parked.push_back(std::move(level));
  return step;
}

TEST(PackHistory, DeletedLevelsKeptForUndoStayWithinTheBudget) {
  constexpr size_t OneLevel = 400 * 400 * 4;
  PackHistory history(3 * OneLevel);
  for (int32_t id = 1; id <= 10; ++id) history.Push(DeleteStep(id, 400));
  std::vector<int32_t> kept;
  PackStep step;
  while (history.TakeUndo(step)) kept.push_back(step.Parked.at(0).Id);
  EXPECT_EQ(kept, (std::vector<int32_t>{10, 9, 8})) << "the newest steps stay, the oldest go";
  // One step over the budget on its own is still kept: the last change can be undone.
  history.Push(DeleteStep(11, 2000));
  EXPECT_TRUE(history.TakeUndo(step));
  EXPECT_EQ(step.Parked.at(0).Id, 11);
}

TEST(PackHistory, ANewChangeForgetsTheRedoSideAndEndsTyping) {
  PackHistory history;
  PackStep typed;
  typed.What = PackStep::Kind::Level;
  typed.Typing = true;
  history.Push(typed);
  ASSERT_TRUE(history.Newest()->Typing);
  history.Push(PackStep{});
  PackStep step;
  ASSERT_TRUE(history.TakeUndo(step));
  history.PutUndone(step);
  EXPECT_TRUE(history.CanRedo());
  EXPECT_FALSE(history.Newest()->Typing) << "an older step never grows again";
  history.Push(PackStep{});
  EXPECT_FALSE(history.CanRedo());
}
}  // namespace
