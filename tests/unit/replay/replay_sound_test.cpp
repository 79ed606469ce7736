// vamo-replay's sound: the start-up timer starts the sound on the virtual clock, and
// the sound log holds every call the game made, as passed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "state/uvamo.h"
#include "replay_run.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class ReplaySoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(testing::TempDir()) / ("vamo_replay_sound_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(fs::path(VAMO_TEST_LEVELS), dir / "game");
    // Sound on at volume 70; the music and the collection effect exist, the goal
    // effect is missing.
    std::ofstream(dir / "game/beallit.dat") << "1\r\n70\r\n1\r\n0\r\n11\r\n";
    fs::create_directories(dir / "game/Hang");
    std::ofstream(dir / "game/Hang/menu.ogg") << "x";
    std::ofstream(dir / "game/Hang/talal.wav") << "x";
  }
  void TearDown() override { fs::remove_all(dir); }

  Lines Run(ReplayOptions options) {
    options.gameDir = (dir / "game").string();
    options.soundLogFile = (dir / "sound.log").string();
    std::string error;
    ResetGameState();  // each run starts as a fresh process would
    EXPECT_EQ(RunHeadlessReplay(options, json, error), ReplayOk) << error;
    std::ifstream in(options.soundLogFile);
    Lines lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  bool JsonHas(const std::string& member) const { return json.find(member) != std::string::npos; }

  fs::path dir;
  std::string json;
};

TEST_F(ReplaySoundTest, SoundStartsOneSecondAfterStartUp) {
  // Frames start every 15.625 ms; the event step after frame 65 (1015 ms) is the
  // first at least 1000 ms after start-up.
  ReplayOptions options;
  options.frames = 66;
  EXPECT_TRUE(Run(options).empty());
  EXPECT_TRUE(JsonHas("\"musicPlaying\":false"));

  options.frames = 67;
  EXPECT_EQ(Run(options), (Lines{"Init 44100 128 0", "StreamOpen Hang/menu.ogg 8192 0 0",
                                 "SampleLoad -1 Hang/talal.wav 8192 0 0", "SampleLoad -1 Hang/drip.wav 8192 0 0",
                                 "SetSFXMasterVolume 178", "SampleSetDefaults 1 -1 10 128 -1", "StreamSetMode 1 2",
                                 "StreamPlay -1 1"}));
  EXPECT_TRUE(JsonHas("\"musicPlaying\":true"));

  // Only once: a long run starts the sound once.
  options.frames = 1000;
  const Lines lines = Run(options);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Init 44100 128 0"), 1);
}

TEST_F(ReplaySoundTest, WonLevelLogsEveryTenthCollectionThenTheGoalAndClosingMutes) {
  ReplayOptions options;
  options.code = "START";
  options.scriptFile = (dir / "script.txt").string();
  options.until = UntilCondition::Won;
  options.frames = 6000;
  std::ifstream solution(std::string(VAMO_TEST_LEVELS) + "/../headless/scripts/win_level01.txt");
  ASSERT_TRUE(solution.good());
  std::ostringstream text;
  text << solution.rdbuf();
  std::ofstream(dir / "script.txt") << text.str();
  const Lines lines = Run(options);
  ASSERT_TRUE(JsonHas("\"collected\":"));
  const size_t at = json.find("\"collected\":") + 12;
  const int collected = std::stoi(json.substr(at));
  const size_t goalAt = json.find("\"goal\":") + 7;
  const int goal = std::stoi(json.substr(goalAt));
  ASSERT_GE(collected, goal);

  Lines plays;
  for (const std::string& line : lines)
    if (line.rfind("PlaySound", 0) == 0 || line.rfind("SampleSetDefaults", 0) == 0) plays.push_back(line);
  // After the music's defaults, each tenth collection sets its defaults (a random
  // volume 35..69 at 70 %, pan 120..135) and plays handle 2; the goal, once, sets
  // the volume setting, centred, and plays the missing file's empty handle.
  ASSERT_FALSE(plays.empty());
  EXPECT_EQ(plays.front(), "SampleSetDefaults 1 -1 10 128 -1");
  ASSERT_EQ(plays.size() % 2, 1u);
  int collects = 0, goals = 0;
  for (size_t k = 1; k + 1 < plays.size(); k += 2) {
    int handle = 0, frequency = 0, volume = 0, pan = 0, priority = 0;
    ASSERT_EQ(std::sscanf(plays[k].c_str(), "SampleSetDefaults %d %d %d %d %d", &handle, &frequency, &volume, &pan,
                          &priority),
              5)
        << plays[k];
    EXPECT_EQ(plays[k + 1], "PlaySound -1 " + std::to_string(handle));
    if (handle == 0) {
      ++goals;
      EXPECT_EQ(plays[k], "SampleSetDefaults 0 -1 70 128 -1");
      continue;
    }
    ++collects;
    EXPECT_EQ(handle, 2);
    EXPECT_TRUE(volume >= 35 && volume <= 69) << volume;
    EXPECT_TRUE(pan >= 120 && pan <= 135) << pan;
  }
  EXPECT_EQ(collects, collected / 10);
  EXPECT_EQ(goals, 1);

  // Closing the window mutes everything.
  std::ofstream(dir / "close.txt") << "5 close\n";
  ReplayOptions closing;
  closing.scriptFile = (dir / "close.txt").string();
  closing.until = UntilCondition::Quit;
  EXPECT_EQ(Run(closing).back(), "SetMute -3 1");
}

}  // namespace
