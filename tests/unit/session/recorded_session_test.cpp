// A session played through the real game code with the recorder attached, as the
// window drives it, on a machine that is sometimes busy: vamo-replay reproduces it to
// the identical state, and the playback driver does too.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <tuple>
#include <vector>

#include "app/core/game_loop.h"
#include "app/core/startup.h"
#include "platform/services.h"
#include "session/session_player.h"
#include "session/session_recorder.h"
#include "state/uvamo.h"
#include "input/input_handlers.h"
#include "input/key_codes.h"
#include "platform/frame_step_tick_source.h"
#include "platform/platform_hooks.h"
#include "platform/sdl/sdl_platform.h"
#include "presentation/sdl/artwork_loader.h"
#include "presentation/overlay_layers.h"
#include "session/state_report.h"
#include "session/script_dispatch.h"

namespace fs = std::filesystem;

namespace {

// The game loop with this test's event step, as a host's frame runs it.
class LoopSteps final : public GameLoopHost {
 public:
  explicit LoopSteps(std::function<void()> step) : step_(std::move(step)) {}
  void EventStep() override { step_(); }

 private:
  std::function<void()> step_;
};

class FakeMonotonicClock final : public MonotonicClock {
 public:
  int64_t Micros() override { return now; }
  void SleepUntil(int64_t micros) override { now = std::max(now, micros) + oversleep; }
  int64_t now = 77'000'000;
  int64_t oversleep = 700;  // wake-ups come a little after the step, as real ones do
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// What the player does, by the frame whose event step handles it. The game screen
// starts 450 pixels square, as after shrinking the window, and is resized later.
struct PlayerAction {
  int64_t frame;
  std::function<void(SessionRecorder&)> act;
};

void Key(SessionRecorder& r, uint16_t key) {
  r.KeyDown(key);
  FormKeyDown(key);
  r.KeyUp(key);
  FormKeyUp(key);
}
void Hold(SessionRecorder& r, uint16_t key) {
  r.KeyDown(key);
  FormKeyDown(key);
}
void Release(SessionRecorder& r, uint16_t key) {
  r.KeyUp(key);
  FormKeyUp(key);
}

const std::vector<PlayerAction>& Session() {
  static const std::vector<PlayerAction> actions = {
      {8, [](SessionRecorder& r) { r.PointerMoved(225, 180); kepMouseMove(225, 180); }},  // over the start button
      {8, [](SessionRecorder& r) { r.Click(); kepMouseDown(); }},                          // the code box opens
      {14, [](SessionRecorder& r) { Key(r, VK_BACK); Key(r, 'T'); }},                     // "START" typed anew
      {20, [](SessionRecorder& r) { Key(r, VK_RETURN); }},                                 // level 1 starts
      {470, [](SessionRecorder& r) { Hold(r, VK_RIGHT); }},
      {520, [](SessionRecorder& r) { Release(r, VK_RIGHT); Hold(r, VK_UP); }},
      {560, [](SessionRecorder& r) { Release(r, VK_UP); }},
      {600, [](SessionRecorder& r) { Key(r, VK_SPACE); }},
      {610, [](SessionRecorder& r) { Key(r, 'E'); Key(r, VK_SPACE); Hold(r, VK_DOWN); }},
      {640, [](SessionRecorder& r) { Release(r, VK_DOWN); }},
      {650, [](SessionRecorder& r) { r.GameScreenResizing(520, 520); ResizeGameScreen(520, 520); }},
      {700, [](SessionRecorder& r) { r.PointerMoved(10, 440); kepMouseMove(10, 440); }},
      {820, [](SessionRecorder& r) { r.Activated(); FormActivate(); }},  // back from another window
      {900, [](SessionRecorder& r) { Key(r, VK_ESCAPE); }},              // leaves the level
      {930, [](SessionRecorder& r) { Key(r, VK_ESCAPE); }},              // ends the game
  };
  return actions;
}

class RecordedSessionTest : public ::testing::Test {
 protected:
  // Installed for each test, taken away after it.
  ScopedServices services;

  void SetUp() override {
    dir = fs::path(testing::TempDir()) / ("vamo_session_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(fs::path(VAMO_TEST_LEVELS), dir / "recorded");
    fs::copy(fs::path(VAMO_TEST_LEVELS), dir / "replayed");
    here = fs::current_path();
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    ASSERT_TRUE(InitSdlPlatform(error)) << error;
    ASSERT_TRUE(LoadArtwork(error)) << error;
    services->ErrorBox = [this](const std::string& text) { errorBoxes.push_back(text); };
  }
  void TearDown() override {
    ShutdownSdlPlatform();
    fs::current_path(here);
    if (!getenv("VAMO_KEEP")) fs::remove_all(dir);
  }

  // Plays the session in `folder` as the window would, recording it into `script`.
  void Record(const fs::path& script) {
    ResetGameState();
    fs::current_path(dir / "recorded");
    FakeMonotonicClock real;
    FrameStepTickSource ticks(real, 4294950000u);  // the counter wraps during the level
    GameScreenWidth = GameScreenHeight = 450;  // laid out before recording starts
    SessionRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Start(script.string(), ticks, error)) << error;
    // The window's services for this recording only; the test's come back after it.
    ScopedServices recording(Services());
    recording->Clock = &ticks;
    recording->Seed = [&recorder] { return recorder.Seed(); };
    real.now += 30'000;  // start-up takes two steps: frame 0 begins late
    FormActivate();
    ASSERT_TRUE(Initialised) << (errorBoxes.empty() ? "" : errorBoxes.back());

    // Each frame's work takes 6 ms, now and then far longer: those frames make the
    // next one begin late.
    int64_t repaints = 0;
    recording->RepaintScreen = [&] {
      ++repaints;
      real.now += repaints % 97 == 0 ? 41'000 : repaints == 300 ? 900'000 : 6'000;
    };
    size_t next = 0;
    LoopSteps steps([&] {
      const int64_t frame = recorder.FramesBegun() - 1;
      while (next < Session().size() && Session()[next].frame <= frame) Session()[next++].act(recorder);
      if (midway && frame >= MidwayFrame && soFar.empty()) soFar = recorder.SoFar();
    });
    GameLoop()->RunGameLoop(steps);
    ASSERT_TRUE(recorder.Finish(error)) << error;
    ASSERT_EQ(next, Session().size()) << "the game ended before the player was done";
    fs::current_path(here);
  }

  fs::path dir, here;
  std::vector<std::string> errorBoxes;
  // Set before Record: the recording as the page hands it out midway through.
  static constexpr int64_t MidwayFrame = 600;
  bool midway = false;
  std::string soFar;
};

TEST_F(RecordedSessionTest, VamoReplayReproducesTheRecordedStateExactly) {
  const fs::path script = dir / "session.txt";
  Record(script);
  const std::string recordedJson = ReadFile(script.string() + ".json");
  const std::string text = ReadFile(script);
  // The machine was busy: frames began late, and the script says which.
  EXPECT_NE(text.find(" step "), std::string::npos) << text;
  EXPECT_NE(recordedJson.find("\"quit\":true"), std::string::npos) << recordedJson;
  EXPECT_NE(recordedJson.find("\"levelIndex\":1"), std::string::npos) << recordedJson;

  // The seed, start tick and length come from the script alone.
  const std::string command = std::string(VAMO_REPLAY) + " --script '" + script.string() + "' '" +
                              (dir / "replayed").string() + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string replayed;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) replayed.append(buffer, n);
  EXPECT_EQ(::pclose(pipe), 0) << replayed;
  EXPECT_EQ(replayed, recordedJson);
}

TEST_F(RecordedSessionTest, PlaybackInTheWindowReachesTheRecordedStateOnABusyMachine) {
  const fs::path script = dir / "session.txt";
  Record(script);
  const std::string recordedJson = ReadFile(script.string() + ".json");

  ResetGameState();
  fs::current_path(dir / "replayed");
  SessionPlayer player;
  std::string error;
  ASSERT_TRUE(player.Load(script.string(), error)) << error;
  FakeMonotonicClock real;
  FrameStepTickSource ticks(real, player.StartTick());
  player.Attach(ticks);
  services->Clock = &ticks;
  services->Seed = [&player] { return player.Seed(); };  // as the window does
  std::tie(GameScreenWidth, GameScreenHeight) = *player.StartScreen();
  std::vector<std::pair<int32_t, int32_t>> windowSizes;
  player.SetScreenResizer([&](int32_t w, int32_t h) { windowSizes.emplace_back(w, h); });
  FormActivate();
  ASSERT_TRUE(Initialised);
  int64_t repaints = 0;
  services->RepaintScreen = [&] { real.now += ++repaints % 13 == 0 ? 70'000 : 2'000; };
  LoopSteps steps([&] { player.DispatchDue(ticks.FramesBegun()); });
  const int64_t began = real.now;
  GameLoop()->RunGameLoop(steps);
  EXPECT_TRUE(player.Finished());
  EXPECT_EQ(windowSizes, (std::vector<std::pair<int32_t, int32_t>>{{520, 520}}));
  EXPECT_EQ(ReplayReportJson(ticks.FramesBegun(), GetTickCount()) + "\n", recordedJson);
  // Shown at the recording's pace: at least as long as its steps span.
  EXPECT_GE(real.now - began, int64_t(ticks.Step()) * FrameStepMicros);
}

TEST_F(RecordedSessionTest, TheRecordingSoFarIsTheWholeOnesBeginningEndedWithItsLength) {
  midway = true;
  const fs::path script = dir / "session.txt";
  Record(script);
  ASSERT_FALSE(soFar.empty());
  const std::string whole = ReadFile(script);
  // Everything the whole recording says of the frames up to the midway one, then the
  // ending Finish would write there: the audio line (this test has no sound device)
  // and the length so far.
  const size_t lengthLine = soFar.rfind("frames ");
  ASSERT_NE(lengthLine, std::string::npos) << soFar;
  const std::string audioLine = "audio off\n";
  ASSERT_GE(lengthLine, audioLine.size());
  ASSERT_EQ(soFar.substr(lengthLine - audioLine.size(), audioLine.size()), audioLine);
  const std::string events = soFar.substr(0, lengthLine - audioLine.size());
  EXPECT_EQ(whole.substr(0, events.size()), events);
  const int64_t length = std::stoll(soFar.substr(lengthLine + 7));
  EXPECT_GE(length, MidwayFrame);
  EXPECT_LT(length, MidwayFrame + 4);  // the event step after the frame took it
  EXPECT_EQ(soFar.back(), '\n');
  std::istringstream lines(events);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] < '0' || line[0] > '9') continue;  // the header
    EXPECT_LT(std::stoll(line), length) << line;
  }
  EXPECT_NE(whole.size(), events.size()) << "the session went on after the midway frame";
}

TEST_F(RecordedSessionTest, ARecordingNeverGoesOverTheGamesOwnFiles) {
  fs::current_path(dir / "recorded");
  const std::string catalogue = ReadFile("palyak.dat");
  const int32_t levelCount = CurrentLevel.LevelCount();
  fs::create_symlink("beallit.dat", "settings-link.json");
  ASSERT_EQ(::mkfifo("fifo.txt", 0600), 0);
  std::ofstream("kepernyo.dat") << "1\r\n";
  std::ofstream("victim.txt") << "someone else's";
  fs::create_symlink("victim.txt", "planted.json");
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"palyak.dat", "it is the game's own file palyak.dat"},
      {"./level02.bmp", "it is the game's own file level02.bmp"},  // a picture the catalogue names
      {"beallit.dat", "it is the game's own file beallit.dat"},
      {"settings-link", "it is the game's own file beallit.dat"},  // FILE.json is a link to it
      {"fifo.txt", "not a regular file"},
      {"kepernyo.dat", "it is the game's own file kepernyo.dat"},  // the full-screen choice
      {"planted", "will not write the report '"},                  // FILE.json is a link elsewhere
  };
  for (const auto& c : cases) {
    FakeMonotonicClock real;
    FrameStepTickSource ticks(real, 0);
    SessionRecorder recorder;
    std::string error;
    EXPECT_FALSE(recorder.Start(c.file, ticks, error)) << c.file;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.file << ": " << error;
    EXPECT_FALSE(recorder.Active());
  }
  EXPECT_EQ(ReadFile("palyak.dat"), catalogue);
  EXPECT_FALSE(fs::is_regular_file("fifo.txt"));
  EXPECT_EQ(ReadFile("victim.txt"), "someone else's");
  EXPECT_EQ(ReadFile("kepernyo.dat"), "1\r\n");
  // Looking at the catalogue for picture names leaves the game's state as it was.
  EXPECT_EQ(CurrentLevel.LevelCount(), levelCount);
  fs::current_path(here);
}

TEST_F(RecordedSessionTest, TheReportIsNeverWrittenThroughALink) {
  fs::current_path(dir / "recorded");
  std::ofstream("victim.txt") << "someone else's";
  fs::create_symlink("victim.txt", "report.json");
  std::string error;
  EXPECT_FALSE(WriteReplayReport("report.json", 3, {}, error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  EXPECT_EQ(ReadFile("victim.txt"), "someone else's");
  EXPECT_TRUE(WriteReplayReport("fresh.json", 3, {}, error)) << error;
  EXPECT_EQ(ReadFile("fresh.json").substr(0, 11), "{\"frames\":3");
  fs::current_path(here);
}

}  // namespace
