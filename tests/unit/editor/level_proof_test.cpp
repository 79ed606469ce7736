/*
 * Feeds canned text, in the form the replay, prove and probe commands print, to the parsers of
 * level_proof.h and checks the structs they fill. No command is run, so the outcome depends on the
 * strings and exit statuses given here. The prove and probe parsers take the asked level's code,
 * the output, the error text and the status, and must agree on all of them before a report counts
 * as finished. The last test puts a parsed probe and a parsed proof into one ProofResult and
 * checks the text built from the pair. The sample outputs are constants shared by several tests,
 * so a changed number in one must be followed through their expectations.
 */
#include "editor/level_proof.h"

#include <gtest/gtest.h>

namespace {
// A win takes a run that is still playing and has reached its goal: 250 of 250 wins, 249 of 250
// does not. The menu row shows that the counts alone are not enough, since 0 of 0 would otherwise
// pass.
TEST(ReplayReport, WinsAreReadFromTheReport) {
  const struct {
    const char* json;
    bool ran, won;
    // In rows with ran false, collected and goal are filler zeros, because the loop does not
    // compare them. The frames value does count there.
    int32_t frames, collected, goal;
  } cases[] = {
      {R"({"frames":883,"tick":1,"playing":true,"collected":250,"goal":250})", true, true, 883, 250, 250},
      {R"({"frames":900,"playing":true,"collected":249,"goal":250})", true, false, 900, 249, 250},
      // Back on the menu (the level could not start) nothing is won, whatever the counts.
      {R"({"frames":10,"playing":false,"collected":0,"goal":0})", true, false, 10, 0, 0},
      {"Vamo: File not found.\n", false, false, 0, 0, 0},
      {R"({"frames":12})", false, false, 12, 0, 0},
      // Counts past what a run can reach, of the wrong kind, or a report cut short.
      {R"({"frames":883,"playing":true,"collected":99999999999,"goal":250})", false, false, 883, 0, 0},
      {R"({"frames":883,"playing":"true","collected":250,"goal":250})", false, false, 883, 0, 0},
      {R"({"frames":883,"playing":true,"collected":250,"goal":-1})", false, false, 883, 0, 0},
      {R"({"frames":883,"playing":true,"collected":250,"goal":250)", false, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const ReplayOutcome r = ParseReplayReport(c.json);
    EXPECT_EQ(r.Ran, c.ran) << c.json;
    EXPECT_EQ(r.Won, c.won) << c.json;
    // Checked for failed reports too: a readable frame count survives when another member is
    // missing or bad, as in the row that keeps 12. The report without its closing brace gives 0,
    // because nothing is taken from text that does not parse as a whole.
    EXPECT_EQ(r.Frames, c.frames) << c.json;
    if (c.ran) {
      EXPECT_EQ(r.Collected, c.collected) << c.json;
      EXPECT_EQ(r.Goal, c.goal) << c.json;
    } else {
      // A report that does not count as a run must say why, so an empty Error is a failure here.
      EXPECT_FALSE(r.Error.empty()) << c.json;
    }
  }
}

// As `vamo-levels prove tests/probe --code PUSHWIN --needs-player --json` reports the
// solution push-left.txt, then push-right.txt.
constexpr const char* ProvenOutput =
    R"({"code":"PUSHWIN","proven":true,"wins":[)"
    R"({"run":"seed 1","frame":1040,"afterFlow":"9.2 s"},{"run":"seed 2","frame":1041,"afterFlow":"9.2 s"},)"
    R"({"run":"shift -3","frame":1027,"afterFlow":"9.0 s"},{"run":"shift +3","frame":1029,"afterFlow":"9.0 s"}],)"
    R"("failures":[],"noInput":"0 of 120 after the emission and a minute more",)"
    R"("spareWater":"at the end, once the water settled: 239 collected for a goal of 120 (199 %); at the win: 800 of 800 particles emitted"})"
    "\n";
// A complete report of a failed proof: no wins, and three failures, one for each seed and one for
// the run without input. The tests pair it with status 1, as a negative verdict is still a
// finished report.
constexpr const char* FailedOutput =
    R"({"code":"PUSHWIN","proven":false,"wins":[],"failures":["seed 1: not won: 0 of 120 collected in 4896 frames",)"
    R"("seed 2: not won: 0 of 120 collected in 4896 frames","no input: won without input at frame 2100"]})"
    "\n";

// Finished and Proven are separate answers. Finished means a whole report was read with a status
// that fits it, Proven is the verdict inside. The failed sample has the first without the second.
TEST(ProveOutput, WinsChecksAndTheVerdictAreRead) {
  const ProveReport proven = ParseProveOutput("PUSHWIN", ProvenOutput, "", 0);
  EXPECT_TRUE(proven.Finished);
  EXPECT_TRUE(proven.Proven);
  // ASSERT rather than EXPECT, because the lines below index the list and would read past its end
  // if the test went on. The null check on SeedWin guards the dereferences after it in the same
  // way.
  ASSERT_EQ(proven.Wins.size(), 4u);
  EXPECT_EQ(proven.Wins[2].Run, "shift -3");
  // SeedWin takes the seed's number, not a position in Wins: 2 finds the run "seed 2", which
  // stands at index 1 with frame 1041, while index 2 holds "shift -3".
  ASSERT_NE(proven.SeedWin(2), nullptr);
  EXPECT_EQ(proven.SeedWin(2)->Frame, 1041);
  EXPECT_EQ(proven.SeedWin(2)->AfterFlow, "9.2 s");
  EXPECT_EQ(proven.NoInput, "0 of 120 after the emission and a minute more");
  EXPECT_NE(proven.SpareWater.find("239 collected for a goal of 120 (199 %)"), std::string::npos);
  EXPECT_TRUE(proven.Failures.empty());

  const ProveReport failed = ParseProveOutput("PUSHWIN", FailedOutput, "", 1);
  EXPECT_TRUE(failed.Finished);
  EXPECT_FALSE(failed.Proven);
  // With no win recorded for the seed the result is null, so callers must test it before use.
  EXPECT_EQ(failed.SeedWin(1), nullptr);
  ASSERT_EQ(failed.Failures.size(), 3u);
  EXPECT_EQ(failed.Failures[0], "seed 1: not won: 0 of 120 collected in 4896 frames");
  EXPECT_EQ(failed.Failures[2], "no input: won without input at frame 2100");
}

// Output, error text and status are varied in turn, and one bad part is enough to lose the
// verdict. When the command printed its own reason, Error carries it; otherwise Error names the
// status or says the run was stopped, which is what -1 stands for in these rows.
TEST(ProveOutput, NoVerdictWithoutAWholeReport) {
  const struct {
    const char* output;
    const char* errors;
    int status;
    const char* error;  // expected in Error
  } cases[] = {
      {"", "vamo-levels prove: no level PUSHWIN in game\n", 2, "no level PUSHWIN in game"},
      // Stopped half-way: no report came.
      {R"({"code":"PUSHWIN","proven":true,"wins":[{"run":"seed 1")", "", -1, "was stopped"},
      // A verdict with a crash's status is no verdict.
      {ProvenOutput, "", 134, "status 134"},
      // Another level's report is not this one's.
      {R"({"code":"OTHER","proven":true,"wins":[],"failures":[]})", "", 0, "status 0"},
      // Human text, or a report with members of the wrong kind or out of range.
      {"PUSHWIN: proven\n", "", 0, "status 0"},
      {R"({"code":"PUSHWIN","proven":"yes","wins":[],"failures":[]})", "", 0, "status 0"},
      {R"({"code":"PUSHWIN","proven":true,"wins":[{"run":"seed 1","frame":1e99,"afterFlow":"1 s"}],"failures":[]})",
       "", 0, "status 0"},
      {R"({"code":"PUSHWIN","proven":true,"wins":[],"failures":[3]})", "", 0, "status 0"},
  };
  for (const auto& c : cases) {
    const ProveReport r = ParseProveOutput("PUSHWIN", c.output, c.errors, c.status);
    EXPECT_FALSE(r.Finished) << c.output;
    // Several rows hold "proven":true in their text, so this checks that the flag does not leak
    // out of a rejected report.
    EXPECT_FALSE(r.Proven) << c.output;
    EXPECT_NE(r.Error.find(c.error), std::string::npos) << r.Error;
  }
  // "proven" with a failing status: the status wins.
  EXPECT_FALSE(ParseProveOutput("PUSHWIN", ProvenOutput, "", 1).Proven);
}

// As `vamo-levels probe tests/probe --code NEEDTOOL --fast --json` reports (a few of its
// 109 wins) and the PUSHWIN probe.
constexpr const char* ProbeOutput =
    R"({"levels":[{"code":"NEEDTOOL","failedRuns":[{"label":"spot-right-0-left-at-449-digger",)"
    R"("error":"the level never started"}],"wins":[)"
    R"({"family":"push","oneAction":true,"label":"push-left-12-glide","collected":120,"goal":120,"frame":1061,)"
    R"("afterFlow":"9.5 s","script":"/tmp/w/NEEDTOOL/push-left-12-glide.txt"},)"
    R"({"family":"spot","oneAction":false,"label":"spot-left-48-no-tool","collected":121,"goal":120,"frame":2747,)"
    R"("afterFlow":"35.9 s","script":"/tmp/w/NEEDTOOL/spot-left-48-no-tool.txt"},)"
    R"({"family":"without","oneAction":true,"label":"without-barrier-start-as-is-at-449-digger","collected":120,)"
    R"("goal":120,"frame":667,"afterFlow":"3.4 s",)"
    R"("script":"/tmp/my wins/NEEDTOOL/without-barrier-start-as-is-at-449-digger.txt"}],)"
    R"("tools":[{"tool":"digger","needed":true},)"
    R"({"tool":"barrier","needed":false,"witness":"without-barrier-start-as-is-at-449-digger"}],)"
    R"("missingNeeds":[],"runs":297,"seconds":19,"checkFailed":false}]})"
    "\n";

TEST(ProbeOutput, WhatTheBoundsLeftOutIsAProblem) {
  // The middle piece uses the raw string delimiter j because its text contains a closing
  // parenthesis followed by a quote, after "runs a level", which would end a plain raw string
  // early.
  const std::string output =
      R"({"levels":[{"code":"MANY","failedRuns":[],"wins":[],"tools":[{"tool":"digger","needed":true}],)"
      R"("missingNeeds":[],"notSearched":["chute"],"leftOut":["the inventory has 9 tools; the spot and without )"
      R"j(searches use only the first 6","the search without chute (at most 50000 runs a level)"],)j"
      R"("runs":50001,"seconds":900,"checkFailed":true}]})"
      "\n";
  // Status 1 goes with "checkFailed":true here, and the report is still finished: the gaps in the
  // search are findings to show, not a failure to read the output.
  const ProbeReport r = ParseProbeOutput("MANY", output, "", 1);
  EXPECT_TRUE(r.Finished);
  // Comparing the whole vector fixes count and order: the tool from notSearched comes first, then
  // the two leftOut entries in their reported order, each with its own prefix.
  EXPECT_EQ(r.Problems, (std::vector<std::string>{
                            "not shown needed: chute (the search without it was left out)",
                            "left out: the inventory has 9 tools; the spot and without searches use only the first 6",
                            "left out: the search without chute (at most 50000 runs a level)"}));
}

// The error text holds a progress message while the status is 0, which must not spoil the report.
TEST(ProbeOutput, ShortcutsAndToolVerdictsAreRead) {
  const ProbeReport r = ParseProbeOutput("NEEDTOOL", ProbeOutput, "probe NEEDTOOL: 297/297 runs\n", 0);
  EXPECT_TRUE(r.Finished);
  // The 3 is the number of entries in wins, while 297 and 19 come from the runs and seconds
  // members.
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
  // RemovedTool is empty for a win that took no tool away. The third win gives "barrier", although
  // its label also ends in the name of another tool, digger.
  EXPECT_EQ(push.RemovedTool(), "");
  EXPECT_FALSE(r.Shortcuts[1].OneAction);
  EXPECT_EQ(r.Shortcuts[1].Collected, 121);
  EXPECT_EQ(r.Shortcuts[2].RemovedTool(), "barrier");
  // The path has a space in it and must come through whole.
  EXPECT_EQ(r.Shortcuts[2].Script, "/tmp/my wins/NEEDTOOL/without-barrier-start-as-is-at-449-digger.txt");
  ASSERT_EQ(r.Tools.size(), 2u);
  EXPECT_EQ(r.Tools[0].Tool, "digger");
  EXPECT_TRUE(r.Tools[0].Needed);
  EXPECT_EQ(r.Tools[1].Tool, "barrier");
  EXPECT_FALSE(r.Tools[1].Needed);
  EXPECT_EQ(r.Tools[1].Witness, "without-barrier-start-as-is-at-449-digger");
  // The one problem is the failed run, built from its label and error. That barrier proved
  // unneeded is kept in Tools and adds no entry here.
  ASSERT_EQ(r.Problems.size(), 1u);
  EXPECT_EQ(r.Problems[0], "run spot-right-0-left-at-449-digger failed: the level never started");
}

// The rows cover a refused level, a stopped run, a crash status, another level's report, bad
// members and deeply nested brackets that never close. In the tools row digger is called not
// needed with no witness named, unlike barrier in ProbeOutput, and the report is refused.
TEST(ProbeOutput, AStoppedOrRefusedProbeHasNoSummary) {
  const struct {
    const char* output;
    const char* errors;
    int status;
    const char* error;
  } cases[] = {
      {"", "vamo-levels probe: no level NEEDTOOL in game\n", 2, "no level NEEDTOOL"},
      {R"({"levels":[{"code":"NEEDTOOL","failedRuns":[],"wins":[)", "{\"done\":10,\"total\":297}\n", -1,
       "10,\"total\":297"},
      {ProbeOutput, "", 139, "status 139"},
      // Only the asked level's findings count.
      {R"({"levels":[{"code":"OTHER","cannotProbe":"no flow","checkFailed":true}]})", "", 1, "status 1"},
      // A win with a count past the run limits, or of the wrong kind, is no report.
      {R"({"levels":[{"code":"NEEDTOOL","failedRuns":[],"wins":[{"family":"push","oneAction":true,"label":"x",)"
       R"("collected":99999999999,"goal":1,"frame":1,"afterFlow":"1 s","script":"x.txt"}],"tools":[],)"
       R"("missingNeeds":[],"runs":1,"seconds":0,"checkFailed":false}]})",
       "", 0, "status 0"},
      {R"({"levels":[{"code":"NEEDTOOL","failedRuns":[],"wins":[],"tools":[{"tool":"digger","needed":false}],)"
       R"("missingNeeds":[],"runs":1,"seconds":0,"checkFailed":false}]})",
       "", 0, "status 0"},
      {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
       "", 0, "status 0"},
  };
  for (const auto& c : cases) {
    const ProbeReport r = ParseProbeOutput("NEEDTOOL", c.output, c.errors, c.status);
    EXPECT_FALSE(r.Finished) << c.output;
    // The row with status 139 passes a complete ProbeOutput with three wins, so this shows that
    // none are kept once the report is rejected.
    EXPECT_TRUE(r.Shortcuts.empty()) << c.output;
    EXPECT_NE(r.Error.find(c.error), std::string::npos) << r.Error;
  }
  // A level the probe could not run is a finding, not a failure to report.
  const ProbeReport cannot = ParseProbeOutput(
      "NEEDTOOL", R"({"levels":[{"code":"NEEDTOOL","cannotProbe":"the level never reached its flow","checkFailed":true}]})",
      "", 1);
  EXPECT_TRUE(cannot.Finished);
  ASSERT_EQ(cannot.Problems.size(), 1u);
  EXPECT_EQ(cannot.Problems[0], "cannot probe: the level never reached its flow");
}

// A line counts as progress when it is a whole JSON object with total above 0 and done from 0 to
// total. Thus 296 of 296 is read, while 6 of 5 and 5 of 0 are refused, as is text after the
// closing brace.
TEST(ProbeOutput, ProgressLines) {
  const struct {
    const char* line;
    bool read;
    int32_t done, total;
  } cases[] = {
      {R"({"done":29,"total":296})", true, 29, 296},
      {R"({"done":296,"total":296})", true, 296, 296},
      {"probe NEEDTOOL: idle run", false, 0, 0},
      {"probe NEEDTOOL: 29/296 runs", false, 0, 0},
      {R"({"done":5,"total":0})", false, 0, 0},
      {R"({"done":6,"total":5})", false, 0, 0},
      {R"({"done":-1,"total":5})", false, 0, 0},
      {R"({"done":99999999999,"total":99999999999})", false, 0, 0},
      {R"({"done":1,"total":2} trailing)", false, 0, 0},
  };
  for (const auto& c : cases) {
    int32_t done = 0, total = 0;
    EXPECT_EQ(ParseProbeProgress(c.line, done, total), c.read) << c.line;
    // The two outputs are compared only after a successful read; their values after a refused line
    // are not fixed by this test.
    if (c.read) {
      EXPECT_EQ(done, c.done) << c.line;
      EXPECT_EQ(total, c.total) << c.line;
    }
  }
}

// The same ProofResult is filled step by step, so Note must follow its current members: first a
// probe with no proof, then a failed proof, then a good one in its place. The probe part stays the
// same, 3 shortcuts with 2 one-action, as the spot win has oneAction false.
TEST(ProofResult, TheNoteAndTextSayWhatWasFound) {
  ProofResult r;
  r.Probe = ParseProbeOutput("NEEDTOOL", ProbeOutput, "", 0);
  EXPECT_EQ(r.Note(), "proof did not run, 3 shortcut(s) (2 one-action)");
  r.Prove = ParseProveOutput("PUSHWIN", FailedOutput, "", 1);
  EXPECT_EQ(r.Note(), "NOT proven, 3 shortcut(s) (2 one-action)");
  EXPECT_NE(r.Text().find("Failed: no input: won without input at frame 2100"), std::string::npos) << r.Text();
  r.Prove = ParseProveOutput("PUSHWIN", ProvenOutput, "", 0);
  // The sample's seeds win at frames 1040 and 1041, and the note gives the later one. Text,
  // checked below, has seed 1's own frame.
  EXPECT_EQ(r.Note(), "proven, won at frame 1041, 3 shortcut(s) (2 one-action)");
  const std::string text = r.Text();
  // Text is searched for fragments instead of compared whole, so its layout can change while the
  // verdict, the seed line, the tool findings and the shortcut count must stay.
  for (const char* wanted : {"Proven.", "Seed 1: won at frame 1040, 9.2 s after the flow starts.",
                             "Needs digger", "Can be won without barrier (without-barrier-", "found 3 shortcut(s) (2 one-action)"})
    EXPECT_NE(text.find(wanted), std::string::npos) << wanted << " in\n" << text;
}
}  // namespace
