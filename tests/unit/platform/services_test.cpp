#include "platform/services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform_hooks.h"
#include "platform/tick_counter.h"

namespace {

// A host's table stays until its guard ends, a nested host's hides it meanwhile, and
// each guard puts back exactly the table that was there before it.
TEST(ScopedServices, NestedTablesComeBackInOrder) {
  VirtualTickSource outerClock(1000), innerClock(5000);
  std::vector<std::string> boxes;
  {
    PlatformServices outer;
    outer.Clock = &outerClock;
    outer.ErrorBox = [&](const std::string& text) { boxes.push_back("outer " + text); };
    ScopedServices outerGuard(std::move(outer));
    EXPECT_EQ(GetTickCount(), 1000u);
    {
      PlatformServices inner = Services();  // a host adding to the one below it
      inner.Clock = &innerClock;
      ScopedServices innerGuard(std::move(inner));
      EXPECT_EQ(GetTickCount(), 5000u);
      ShowErrorBox("inner");
      innerGuard->ErrorBox = [&](const std::string& text) { boxes.push_back("late " + text); };
      ShowErrorBox("later");
    }
    EXPECT_EQ(GetTickCount(), 1000u);
    ShowErrorBox("after");
  }
  EXPECT_EQ(Services().Clock, nullptr);
  EXPECT_FALSE(Services().ErrorBox);
  EXPECT_EQ(boxes, (std::vector<std::string>{"outer inner", "late later", "outer after"}));
}

// An entry a table leaves empty keeps its default: the real clock, no pointer handler.
TEST(ScopedServices, EmptyEntriesKeepTheirDefaults) {
  VirtualTickSource clock(1000);
  PlatformServices outer;
  outer.Clock = &clock;
  outer.PointerShape = [](TPointerShape) { FAIL() << "the outer table's handler was reached"; };
  ScopedServices outerGuard(std::move(outer));
  ScopedServices empty;
  EXPECT_NE(&CurrentTickSource(), &clock);
  SetGamePointer(crHandPoint);
  EXPECT_EQ(CurrentGamePointer(), crHandPoint);
  SetGamePointer(crArrow);
}

}  // namespace
