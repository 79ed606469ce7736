/*
 * Drives the undo history by painting on a 400 x 400 field and handing over the field before and
 * after each change. Undo and redo then write into that same field, and the pixels are compared
 * with copies kept by the test. The other cases cover when a record is refused, how many bytes it
 * takes and what falls away past the budget.
 */
#include "editor/edit_history.h"

#include <gtest/gtest.h>

#include "editor/field_tools.h"
#include "world/field.h"

namespace {
Bitmap32 WhiteField() {
  Bitmap32 b;
  b.SetSize(400, 400);
  b.Clear(ArgbOfPacked(EmptyColour));
  return b;
}

TEST(EditHistory, UndoAndRedoRestoreEveryStep) {
  EditHistory history;
  Bitmap32 field = WhiteField();
  // Holds six fields in the end: states[i] is the field before change i and states[5] the final
  // one, so both loops below can use the step number as the index.
  std::vector<Bitmap32> states{field};
  for (int32_t i = 0; i < 5; ++i) {
    const Bitmap32 before = field;
    // Every pass moves the line and takes another colour, so some pixels differ each time; Record
    // would return false for an unchanged field.
    PaintLine(field, 10 * i, 0, 399 - 10 * i, 399, FloorColour + i, 3);
    ASSERT_TRUE(history.Record(before, field));
    states.push_back(field);
  }
  for (int32_t i = 4; i >= 0; --i) {
    ASSERT_TRUE(history.Undo(field));
    EXPECT_EQ(field.Pixels, states[size_t(i)].Pixels) << "after undo to step " << i;
  }
  EXPECT_FALSE(history.Undo(field));
  for (int32_t i = 1; i <= 5; ++i) {
    ASSERT_TRUE(history.Redo(field));
    EXPECT_EQ(field.Pixels, states[size_t(i)].Pixels) << "after redo to step " << i;
  }
  EXPECT_FALSE(history.Redo(field));
}

TEST(EditHistory, ANewChangeEndsTheRedo) {
  EditHistory history;
  Bitmap32 field = WhiteField();
  Bitmap32 before = field;
  PaintDot(field, 5, 5, FloorColour, 1);
  history.Record(before, field);
  history.Undo(field);
  // Taken again after the undo, since the earlier copy belongs to a change that is no longer on
  // the field.
  before = field;
  PaintDot(field, 9, 9, GoalColour, 1);
  history.Record(before, field);
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(PickColour(field, 5, 5), EmptyColour);
}

TEST(EditHistory, NothingChangedRecordsNothing) {
  EditHistory history;
  const Bitmap32 field = WhiteField();
  EXPECT_FALSE(history.Record(field, field));
  EXPECT_FALSE(history.CanUndo());
}

TEST(EditHistory, KeepsOnlyTheChangedRectangle) {
  EditHistory history;
  Bitmap32 field = WhiteField();
  const Bitmap32 before = field;
  PaintRectangle(field, 10, 20, 19, 24, FloorColour, 1, true);  // 10 x 5 pixels
  history.Record(before, field);
  // Two copies, before and after, of 50 pixels at 4 bytes each: 400 bytes, not the 160000 pixels
  // of the field.
  EXPECT_EQ(history.Bytes(), 2 * 10 * 5 * sizeof(uint32_t));
}

TEST(EditHistory, ForgetsTheOldestPastItsBudget) {
  // Each change below is one 100 x 100 block: 80000 bytes before and after.
  EditHistory history(200000);
  Bitmap32 field = WhiteField();
  for (int32_t i = 0; i < 6; ++i) {
    const Bitmap32 before = field;
    PaintRectangle(field, 0, 0, 99, 99, i + 1, 1, true);
    history.Record(before, field);
    EXPECT_LE(history.Bytes(), size_t{200000});
  }
  // Two changes take 160000 bytes and a third would make 240000, so of the six only the fifth and
  // sixth can still be undone.
  EXPECT_EQ(history.UndoDepth(), 2u);
  history.Undo(field);
  history.Undo(field);
  EXPECT_EQ(PickColour(field, 50, 50), 4);  // the state after the fourth change
  EXPECT_FALSE(history.Undo(field));
}
}  // namespace
