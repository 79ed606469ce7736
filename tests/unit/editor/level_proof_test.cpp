#include "editor/level_proof.h"

#include <gtest/gtest.h>

namespace {
TEST(ReplayReport, WinsAreReadFromTheReport) {
  const struct {
    const char* json;
    bool ran, won;
    int32_t frames, collected, goal;
  } cases[] = {
      {R"({"frames":883,"tick":1,"playing":true,"collected":250,"goal":250})", true, true, 883, 250, 250},
      {R"({"frames":900,"playing":true,"collected":249,"goal":250})", true, false, 900, 249, 250},
      // Back on the menu (the level could not start) nothing is won, whatever the counts.
      {R"({"frames":10,"playing":false,"collected":0,"goal":0})", true, false, 10, 0, 0},
      {"Vamo: File not found.\n", false, false, 0, 0, 0},
      {R"({"frames":12})", false, false, 12, 0, 0},
  };
  for (const auto& c : cases) {
    const ReplayOutcome r = ParseReplayReport(c.json);
    EXPECT_EQ(r.Ran, c.ran) << c.json;
    EXPECT_EQ(r.Won, c.won) << c.json;
    EXPECT_EQ(r.Frames, c.frames) << c.json;
    if (c.ran) {
      EXPECT_EQ(r.Collected, c.collected) << c.json;
      EXPECT_EQ(r.Goal, c.goal) << c.json;
    } else {
      EXPECT_FALSE(r.Error.empty()) << c.json;
    }
  }
}

TEST(ProofResult, ProvenNeedsBothSeedsAndAnIdleLoss) {
  ProofResult r;
  r.Seeds[0].Ran = r.Seeds[1].Ran = r.Idle.Ran = true;
  r.Seeds[0].Won = r.Seeds[1].Won = true;
  EXPECT_TRUE(r.Proven());
  r.Idle.Won = true;
  EXPECT_FALSE(r.Proven());
  EXPECT_NE(r.Summary().find("needs no player"), std::string::npos);
  r.Idle.Won = false;
  r.Seeds[1].Won = false;
  EXPECT_FALSE(r.Proven());
}
}  // namespace
