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

// Captured from `vamo-levels prove tests/probe --code PUSHWIN --needs-player` with the
// solution push-left.txt, then push-right.txt.
constexpr const char* ProvenOutput =
    "PUSHWIN: seed 1: won at frame 1040, 9.2 s after the flow starts\n"
    "PUSHWIN: seed 2: won at frame 1041, 9.2 s after the flow starts\n"
    "PUSHWIN: shift -3: won at frame 1027, 9.0 s after the flow starts\n"
    "PUSHWIN: shift +3: won at frame 1029, 9.0 s after the flow starts\n"
    "PUSHWIN: no input: 0 of 120 after the emission and a minute more\n"
    "PUSHWIN: spare water: 239 collected for a goal of 120 (199 %), 800 of 800 particles emitted at the win\n"
    "PUSHWIN: proven\n";
constexpr const char* FailedOutput =
    "PUSHWIN: FAILED seed 1: not won: 0 of 120 collected in 4896 frames\n"
    "PUSHWIN: FAILED seed 2: not won: 0 of 120 collected in 4896 frames\n"
    "PUSHWIN: FAILED no input: won without input at frame 2100\n"
    "PUSHWIN: NOT PROVEN, 3 check(s) failed\n";

TEST(ProveOutput, WinsChecksAndTheVerdictAreRead) {
  const ProveReport proven = ParseProveOutput("PUSHWIN", ProvenOutput, "", 0);
  EXPECT_TRUE(proven.Finished);
  EXPECT_TRUE(proven.Proven);
  ASSERT_EQ(proven.Wins.size(), 4u);
  EXPECT_EQ(proven.Wins[2].Run, "shift -3");
  ASSERT_NE(proven.SeedWin(2), nullptr);
  EXPECT_EQ(proven.SeedWin(2)->Frame, 1041);
  EXPECT_EQ(proven.SeedWin(2)->AfterFlow, "9.2 s");
  EXPECT_EQ(proven.NoInput, "0 of 120 after the emission and a minute more");
  EXPECT_EQ(proven.SpareWater.rfind("239 collected for a goal of 120 (199 %)", 0), 0u);
  EXPECT_TRUE(proven.Failures.empty());

  const ProveReport failed = ParseProveOutput("PUSHWIN", FailedOutput, "", 1);
  EXPECT_TRUE(failed.Finished);
  EXPECT_FALSE(failed.Proven);
  EXPECT_EQ(failed.SeedWin(1), nullptr);
  ASSERT_EQ(failed.Failures.size(), 3u);
  EXPECT_EQ(failed.Failures[0], "seed 1: not won: 0 of 120 collected in 4896 frames");
  EXPECT_EQ(failed.Failures[2], "no input: won without input at frame 2100");
}

TEST(ProveOutput, NoVerdictWithoutAWholeReport) {
  const struct {
    const char* output;
    const char* errors;
    int status;
    const char* error;  // expected in Error
  } cases[] = {
      {"", "vamo-levels prove: no level PUSHWIN in game\n", 2, "no level PUSHWIN in game"},
      // Stopped half-way: wins came, no verdict.
      {"PUSHWIN: seed 1: won at frame 1040, 9.2 s after the flow starts\n", "", -1, "was stopped"},
      // A verdict with a crash's status is no verdict.
      {ProvenOutput, "", 134, "status 134"},
      // Another level's lines are not this one's.
      {"OTHER: proven\n", "", 0, "status 0"},
  };
  for (const auto& c : cases) {
    const ProveReport r = ParseProveOutput("PUSHWIN", c.output, c.errors, c.status);
    EXPECT_FALSE(r.Finished) << c.output;
    EXPECT_FALSE(r.Proven) << c.output;
    EXPECT_NE(r.Error.find(c.error), std::string::npos) << r.Error;
  }
  // "proven" with a failing status: the status wins.
  EXPECT_FALSE(ParseProveOutput("PUSHWIN", ProvenOutput, "", 1).Proven);
}

// Captured from `vamo-levels probe tests/probe --code NEEDTOOL --fast` (a few of its
// 109 wins) and the PUSHWIN probe.
constexpr const char* ProbeOutput =
    "NEEDTOOL: WIN push (one action) push-left-12-glide: 120/120 at frame 1061, 9.5 s after the flow starts -> "
    "/tmp/w/NEEDTOOL/push-left-12-glide.txt\n"
    "NEEDTOOL: WIN spot spot-left-48-no-tool: 121/120 at frame 2747, 35.9 s after the flow starts -> "
    "/tmp/w/NEEDTOOL/spot-left-48-no-tool.txt\n"
    "NEEDTOOL: WIN without (one action) without-barrier-start-as-is-at-449-digger: 120/120 at frame 667, 3.4 s "
    "after the flow starts -> /tmp/my wins/NEEDTOOL/without-barrier-start-as-is-at-449-digger.txt\n"
    "NEEDTOOL: run spot-right-0-left-at-449-digger failed: the level never started\n"
    "NEEDTOOL: needs digger (nothing searched wins without it)\n"
    "NEEDTOOL: can be won without barrier (without-barrier-start-as-is-at-449-digger)\n"
    "NEEDTOOL: 297 runs, 3 win(s), 19 s\n";

TEST(ProbeOutput, ShortcutsAndToolVerdictsAreRead) {
  const ProbeReport r = ParseProbeOutput("NEEDTOOL", ProbeOutput, "probe NEEDTOOL: 297/297 runs\n", 0);
  EXPECT_TRUE(r.Finished);
  EXPECT_EQ(r.Summary, "297 runs, 3 win(s), 19 s");
  ASSERT_EQ(r.Shortcuts.size(), 3u);
  const Shortcut& push = r.Shortcuts[0];
  EXPECT_EQ(push.Family, "push");
  EXPECT_TRUE(push.OneAction);
  EXPECT_EQ(push.Label, "push-left-12-glide");
  EXPECT_EQ(push.Collected, 120);
  EXPECT_EQ(push.Goal, 120);
  EXPECT_EQ(push.Frame, 1061);
  EXPECT_EQ(push.AfterFlow, "9.5 s");
  EXPECT_EQ(push.Script, "/tmp/w/NEEDTOOL/push-left-12-glide.txt");
  EXPECT_EQ(push.RemovedTool(), "");
  EXPECT_FALSE(r.Shortcuts[1].OneAction);
  EXPECT_EQ(r.Shortcuts[1].Collected, 121);
  EXPECT_EQ(r.Shortcuts[2].RemovedTool(), "barrier");
  EXPECT_EQ(r.Shortcuts[2].Script, "/tmp/my wins/NEEDTOOL/without-barrier-start-as-is-at-449-digger.txt");
  ASSERT_EQ(r.Tools.size(), 2u);
  EXPECT_EQ(r.Tools[0].Tool, "digger");
  EXPECT_TRUE(r.Tools[0].Needed);
  EXPECT_EQ(r.Tools[1].Tool, "barrier");
  EXPECT_FALSE(r.Tools[1].Needed);
  EXPECT_EQ(r.Tools[1].Witness, "without-barrier-start-as-is-at-449-digger");
  ASSERT_EQ(r.Problems.size(), 1u);
  EXPECT_EQ(r.Problems[0], "run spot-right-0-left-at-449-digger failed: the level never started");
}

TEST(ProbeOutput, AStoppedOrRefusedProbeHasNoSummary) {
  const struct {
    const char* output;
    const char* errors;
    int status;
    const char* error;
  } cases[] = {
      {"", "vamo-levels probe: no level NEEDTOOL in game\n", 2, "no level NEEDTOOL"},
      {"NEEDTOOL: WIN push (one action) push-left-12-glide: 120/120 at frame 1061, 9.5 s after the flow "
       "starts -> a.txt\n",
       "probe NEEDTOOL: 10/297 runs\n", -1, "10/297 runs"},
      {"NEEDTOOL: 297 runs, 0 win(s), 19 s\n", "", 139, "status 139"},
  };
  for (const auto& c : cases) {
    const ProbeReport r = ParseProbeOutput("NEEDTOOL", c.output, c.errors, c.status);
    EXPECT_FALSE(r.Finished) << c.output;
    EXPECT_NE(r.Error.find(c.error), std::string::npos) << r.Error;
  }
  // A line the editor does not know is kept as a problem, not lost.
  const ProbeReport cannot =
      ParseProbeOutput("NEEDTOOL", "NEEDTOOL: cannot probe: the level never reached its flow\nNEEDTOOL: 1 runs, 0 win(s), 0 s, CHECK FAILED\n", "", 1);
  EXPECT_TRUE(cannot.Finished);
  ASSERT_EQ(cannot.Problems.size(), 1u);
  EXPECT_EQ(cannot.Problems[0], "cannot probe: the level never reached its flow");
}

TEST(ProbeOutput, ProgressLines) {
  const struct {
    const char* line;
    bool read;
    int32_t done, total;
  } cases[] = {
      {"probe NEEDTOOL: 29/296 runs", true, 29, 296},
      {"probe NEEDTOOL: 296/296 runs", true, 296, 296},
      {"probe NEEDTOOL: idle run", false, 0, 0},
      {"probe NEEDTOOL: 296 runs (fast, 2 jobs)", false, 0, 0},
      {"probe NEEDTOOL: 5/0 runs", false, 0, 0},
      {"probe NEEDTOOL: 99999999999/5 runs", false, 0, 0},
  };
  for (const auto& c : cases) {
    int32_t done = 0, total = 0;
    EXPECT_EQ(ParseProbeProgress(c.line, done, total), c.read) << c.line;
    if (c.read) {
      EXPECT_EQ(done, c.done) << c.line;
      EXPECT_EQ(total, c.total) << c.line;
    }
  }
}

TEST(ProofResult, TheNoteAndTextSayWhatWasFound) {
  ProofResult r;
  r.Probe = ParseProbeOutput("NEEDTOOL", ProbeOutput, "", 0);
  EXPECT_EQ(r.Note(), "proof did not run, 3 shortcut(s) (2 one-action)");
  r.Prove = ParseProveOutput("PUSHWIN", FailedOutput, "", 1);
  EXPECT_EQ(r.Note(), "NOT proven, 3 shortcut(s) (2 one-action)");
  EXPECT_NE(r.Text().find("Failed: no input: won without input at frame 2100"), std::string::npos) << r.Text();
  r.Prove = ParseProveOutput("PUSHWIN", ProvenOutput, "", 0);
  EXPECT_EQ(r.Note(), "proven, won at frame 1041, 3 shortcut(s) (2 one-action)");
  const std::string text = r.Text();
  for (const char* wanted : {"Proven.", "Seed 1: won at frame 1040, 9.2 s after the flow starts.",
                             "Needs digger", "Can be won without barrier (without-barrier-", "found 3 shortcut(s) (2 one-action)"})
    EXPECT_NE(text.find(wanted), std::string::npos) << wanted << " in\n" << text;
}
}  // namespace
