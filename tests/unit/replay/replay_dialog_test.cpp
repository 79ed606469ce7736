// The settings dialog driven by vamo-replay script lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "replay_run.h"
#include "session/script_events.h"

namespace {

// Each test plays in its own copy of the level folder, named after the process id, so nothing a
// replay writes there reaches the shared test data or a test process running beside it.
class ReplayDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::path(testing::TempDir()) / ("vamo_dialog_" + std::to_string(::getpid()));
    // Leftovers under a reused process id would make the copy below throw, since copy refuses
    // files that already exist.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::copy(std::filesystem::path(VAMO_TEST_LEVELS), dir / "game");
    // Sound starts on (1) and the volume at 55, which lies between two of the dialog's steps of
    // ten; the preset test relies on that.
    std::ofstream(dir / "game" / "beallit.dat", std::ios::binary) << "1\r\n55\r\n1\r\n0\r\n7\r\n";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string Run(const std::string& script, int64_t frames) {
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the replay opens it.
    std::ofstream(dir / "script.txt") << script;
    ReplayOptions options;
    options.gameDir = (dir / "game").string();
    options.scriptFile = (dir / "script.txt").string();
    options.frames = frames;
    std::string json, error;
    // ASSERT cannot be used in a function that returns a value, so a failed replay is reported
    // here and the caller still gets the JSON.
    EXPECT_EQ(RunHeadlessReplay(options, json, error), ReplayOk) << error;
    return json;
  }
  std::filesystem::path dir;
};

TEST_F(ReplayDialogTest, MenuButtonOpensItAndItsTimerCopiesTheControls) {
  const std::string json = Run(
      "1 move 200 200\n"
      "2 click\n"
      "12 dialog check 2 off\n"
      "12 dialog track 1 -7\n"   // clamped to 1
      "12 dialog track 2 300\n", // clamped to 20
      30);
  // The dialog is still shown with its timer on, so the settings checked next arrived without ok
  // or close.
  EXPECT_NE(json.find("\"dialog\":{\"shown\":true,\"timerOn\":true,\"checks\":[true,false,false],"
                      "\"tracks\":[1,20]}"),
            std::string::npos)
      << json;
  // Track 1 counts the volume in tens, so its clamped 1 gives 10; track 2 is taken as it is, 20.
  EXPECT_NE(json.find("\"settings\":{\"soundOn\":true,\"volume\":10,\"gameFilter\":false,\"panelFilter\":false,"
                      "\"panelRate\":20,\"fieldLinear\":false,\"panelLinear\":false}"),
            std::string::npos)
      << json;
}

TEST_F(ReplayDialogTest, PresetThenOkAndNothingReachesTheSettingsAfterwards) {
  // Closing is no cancel: both ways must keep what the preset chose.
  for (const char* close : {"ok", "close"}) {
    const std::string json = Run(std::string("0 dialog show\n"
                                             "6 dialog preset 1\n"
                                             "12 dialog ") +
                                     close +
                                     "\n"
                                     "18 dialog check 1 on\n"
                                     "18 dialog track 2 9\n",
                                 30);
    // The controls still obey the script at frame 18 (check 1 on, track 2 at 9), but with the
    // timer off the settings below keep soundOn false and panelRate 1.
    EXPECT_NE(json.find("\"dialog\":{\"shown\":false,\"timerOn\":false,\"checks\":[true,false,false],"
                        "\"tracks\":[5,9]}"),
              std::string::npos)
        << close << ": " << json;
    // "Gyenge" left the volume as the dialog showed it (55 normalised to 50).
    EXPECT_NE(json.find("\"settings\":{\"soundOn\":false,\"volume\":50,\"gameFilter\":false,"
                        "\"panelFilter\":false,\"panelRate\":1,"),
              std::string::npos)
        << close << ": " << json;
  }
}

TEST_F(ReplayDialogTest, ScriptLinesItRejects) {
  const char* bad[] = {"0 dialog",         "0 dialog open",     "0 dialog preset 4", "0 dialog preset",
                       "0 dialog check 1", "0 dialog check 0 on", "0 dialog check 2 yes",
                       "0 dialog track 3 5", "0 dialog track 1", "0 dialog track 1 5.5",
                       "0 dialog show now"};
  for (const char* line : bad) {
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(ParseReplayScript(line, events, error)) << line;
    EXPECT_NE(error.find("script line 1"), std::string::npos) << line << ": " << error;
  }
  std::vector<ScriptEvent> events;
  std::string error;
  // The parser checks the index but keeps a value beyond 32 bits unchanged; clamping comes later,
  // when the dialog applies it.
  ASSERT_TRUE(ParseReplayScript("3 dialog track 2 -99999999999\n4 dialog check 3 off\n", events, error)) << error;
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, ScriptEvent::Kind::Dialog);
  EXPECT_EQ(events[0].dialog.action, DialogCommand::Action::Track);
  EXPECT_EQ(events[0].dialog.index, 2);
  EXPECT_EQ(events[0].dialog.value, -99999999999);
  EXPECT_EQ(events[1].dialog.action, DialogCommand::Action::Check);
  EXPECT_EQ(events[1].dialog.value, 0);
}

}  // namespace
