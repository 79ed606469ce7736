// prove and probe play a level, so a level from others must not make them run without
// end or outgrow memory: numbers outside what check accepts are refused before any
// run, the probe's search stays within its bounds whatever the inventory and says what
// it left out, and an --out that cannot hold the scripts is refused before any run.
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "folder_check.h"
#include "level_fixture.h"
#include "levelpack/json_writer.h"
#include "probe_findings.h"
#include "probe_command.h"
#include "probe_plan.h"
#include "prove_command.h"

namespace {

namespace fs = std::filesystem;

class LevelRunTest : public LevelToolTest {
 protected:
  // A game folder the game starts: the level, its picture and the settings file.
  std::string Game(const std::string& name, const SourceLevel& level) {
    LevelSource source = OneGoodLevel();
    source.Levels[0] = level;
    const std::string folder = WriteFolder(name, source, {GoodPicture()});
    std::ofstream(JoinPath(folder, "beallit.dat"), std::ios::binary) << "1\r\n50\r\n1\r\n0\r\n11\r\n";
    return folder;
  }
};

TEST_F(LevelRunTest, ALevelThatWouldRunWithoutEndIsRefusedByProveAndProbeAsCheckDoes) {
  const struct {
    const char* name;
    int32_t flow, hold, total;
    std::string reason;
  } cases[] = {
      {"hold", 4, 2147483647, 2000, "the hold time 2147483647 ms is outside 0 to 60000 ms"},
      {"total", 1, 3000, 2147483647, "the particle total 2147483647 is more than the game ever emits (1000000)"},
      {"flow", 0, 3000, 2000, "the flow rate 0 is outside 1 to 50 particles per pass"},
  };
  std::ofstream(Path("solution.txt")) << "600 key Space\n";
  for (const auto& c : cases) {
    SourceLevel level = GoodLevel(712, 42616);  // START
    level.FlowRate = c.flow;
    level.HoldTime = c.hold;
    level.ParticleTotal = c.total;
    const std::string folder = Game(c.name, level);
    const std::vector<std::string> found = CheckGameFolder(folder);
    EXPECT_NE(std::find(found.begin(), found.end(), "level 1: " + c.reason), found.end()) << c.name;

    std::ostringstream out, err;
    EXPECT_EQ(ProveCommand({"prove", folder, "--code", "START", "--solution", Path("solution.txt")}, out, err), 2);
    EXPECT_EQ(err.str(), "vamo-levels prove: level START in " + folder + ": " + c.reason +
                             "; a run of it would not end in any reasonable time, so it is not played\n");
    std::ostringstream probed, progress;
    EXPECT_EQ(ProbeCommand({"probe", folder, "--code", "START", "--out", Path("wins")}, probed, progress), 1);
    EXPECT_EQ(probed.str(), "START: cannot probe: " + c.reason +
                                "; a run of it would not end in any reasonable time, so it is not played\n");
    EXPECT_EQ(progress.str(), "") << c.name;  // not even the idle run
  }
}

TEST_F(LevelRunTest, AnOutThatIsNoFolderIsRefusedBeforeAnyRun) {
  const std::string folder = Game("game", GoodLevel(712, 42616));
  std::ofstream(Path("file")) << "mine";
  for (const std::string& out : {Path("file"), Path("file/deeper")}) {
    std::ostringstream printed, err;
    EXPECT_EQ(ProbeCommand({"probe", folder, "--code", "START", "--out", out}, printed, err), 2);
    EXPECT_EQ(err.str(), "vamo-levels probe: --out '" + out + "': '" + Path("file") +
                             "' is not a folder; the scripts of the wins go into folders under it\n");
    EXPECT_EQ(printed.str(), "");
  }
  // The level's own folder under it, taken by a file, stops that level's probe.
  fs::create_directories(Path("wins"));
  std::ofstream(Path("wins/START")) << "mine";
  std::ostringstream printed, err;
  EXPECT_EQ(ProbeCommand({"probe", folder, "--code", "START", "--out", Path("wins")}, printed, err), 1);
  EXPECT_EQ(printed.str(), "START: cannot probe: --out '" + Path("wins/START") + "': '" + Path("wins/START") +
                               "' is not a folder; the scripts of the wins go into folders under it\n");
}

TEST(ProbePlan, TheSearchStaysWithinItsBoundsWhateverTheInventoryAndSaysWhatItLeftOut) {
  const LevelTimes times{449, 641};
  std::vector<int32_t> thousand;  // the most a catalogue entry may list, every one a tool of its own
  for (int32_t t = 0; t < 1000; ++t) thousand.push_back(t);
  for (bool deep : {false, true}) {
    ProbeSearch search;
    search.deep = deep;
    const ProbePlan plan = PlanProbe(search, thousand, times);
    EXPECT_EQ(plan.candidates.size(), MaxProbeRuns);
    std::set<std::string> labels;
    for (const ProbeCandidate& c : plan.candidates) {
      labels.insert(c.label);
      // A tool past the combined ones is never selected: at most five E presses each.
      EXPECT_LE(std::count_if(c.events.begin(), c.events.end(), [](const ScriptEvent& e) { return e.key == 'E'; }),
                int(MaxCombinedTools) - 1);
    }
    EXPECT_EQ(labels.size(), plan.candidates.size());
    ASSERT_FALSE(plan.leftOut.empty());
    EXPECT_EQ(plan.leftOut.front(),
              "the inventory has 1000 tools; the spot, early, without and swapped searches use only the first 6");
    const std::string budget = " (at most " + std::to_string(MaxProbeRuns) + " runs a level)";
    EXPECT_NE(std::find(plan.leftOut.begin(), plan.leftOut.end(),
                        "the search without each of " + std::to_string(plan.notSearched.size()) + " tool(s)" + budget),
              plan.leftOut.end());
    EXPECT_NE(std::find(plan.leftOut.begin(), plan.leftOut.end(), "the early search" + budget), plan.leftOut.end());
    // Planned last: the swapped search, which grows as the orders of six tools do.
    EXPECT_NE(plan.leftOut.back().find(" runs of the swapped search" + budget), std::string::npos)
        << plan.leftOut.back();
    EXPECT_EQ(plan.withoutTools.size() + plan.notSearched.size(), thousand.size());
    EXPECT_GT(plan.notSearched.size(), 900u);
  }
  // The inventories of the shipped levels are searched in full.
  for (bool deep : {false, true}) {
    ProbeSearch search;
    search.deep = deep;
    const ProbePlan plan = PlanProbe(search, {3, 6, 5}, times);
    EXPECT_TRUE(plan.leftOut.empty()) << plan.leftOut.front();
    EXPECT_EQ(plan.withoutTools, (std::vector<int32_t>{3, 6, 5}));
    EXPECT_TRUE(plan.notSearched.empty());
    EXPECT_LT(plan.candidates.size(), MaxProbeRuns);
  }
}

TEST(ProbePlan, WhatWasLeftOutIsPrintedAndInTheJson) {
  ProbeFindings f;
  f.code = "MANY";
  f.runs = 50001;
  f.failed = true;
  for (int t = 0; t < 14; ++t) f.notSearched.push_back(std::to_string(t + 20));
  f.leftOut = {"the inventory has 1000 tools; the spot, early and without searches use only the first 6",
               "the search without each of 14 tool(s) (at most 50000 runs a level)"};
  std::ostringstream text;
  PrintProbeText(f, text);
  EXPECT_EQ(text.str(),
            "MANY: not shown needed: 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31 and 2 more (the searches without "
            "them were left out)\n"
            "MANY: left out: the inventory has 1000 tools; the spot, early and without searches use only the first 6\n"
            "MANY: left out: the search without each of 14 tool(s) (at most 50000 runs a level)\n"
            "MANY: 50001 runs, 0 win(s), 0 s, CHECK FAILED\n");
  JsonWriter json;
  WriteProbeJson(f, json);
  const std::string written = json.Text();
  EXPECT_NE(written.find(R"("notSearched":["20","21",)"), std::string::npos) << written;
  EXPECT_NE(written.find(R"("leftOut":["the inventory has 1000 tools;)"), std::string::npos) << written;
}

}  // namespace
