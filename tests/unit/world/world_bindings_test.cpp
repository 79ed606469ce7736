/*
 * Checks that scoped bindings receive world events only while their scope lasts, that the earlier
 * ones then take over again, and that calling through an empty set ends the process with a message
 * naming what was missing.
 */
#include "world/world_bindings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<WorldEvent> Heard;
void Listen(WorldEvent event, int32_t) { Heard.push_back(event); }
}  // namespace

TEST(WorldBindings, AHostsBindingsComeBackWhenTheInnerOnesEnd) {
  Heard.clear();
  {
    ScopedWorldBindings inner(WorldBindings{Listen, {}});
    ReportWorldEvent(WorldEvent::GoalReached);
  }
  ReportWorldEvent(WorldEvent::LevelLeft);  // the game's reactions again: not heard here
  EXPECT_EQ(Heard, std::vector<WorldEvent>{WorldEvent::GoalReached});
}

TEST(WorldBindingsDeathTest, NothingInstalledStopsTheProgramWithAMessage) {
  // The empty set covers whatever the test host has installed, so both calls find no callback.
  ScopedWorldBindings none(WorldBindings{});
  EXPECT_DEATH(ReportWorldEvent(WorldEvent::ParticleCollected), "installed no WorldBindings");
  EXPECT_DEATH(StampPicture(1), "stamp's picture.*installed no WorldBindings");
}
