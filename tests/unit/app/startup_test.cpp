/*
 * Runs the form's activation and closing against real settings and catalogue files in a scratch
 * folder, and checks how far start-up gets when one of them is missing or broken. Activation reads
 * the settings before the catalogue and sets Initialised only when both succeed; closing then
 * decides from that outcome whether the settings file may be written. Error boxes, termination and
 * the clock are replaced by services that record or simulate them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/core/startup.h"
#include "app/core/window_hooks.h"
#include "state/uvamo.h"
#include "platform/platform_hooks.h"
#include "platform/services.h"
#include "platform/tick_counter.h"
#include "presentation/artwork_lists.h"
#include "presentation/overlay_layers.h"

namespace {

class StartupTest : public ::testing::Test {
 protected:
  // Installed for each test, taken away after it.
  ScopedServices services;

  void SetUp() override {
    ResetGameState();
    DestroyLayers();
    saved = std::filesystem::current_path();
    // The process id keeps test programs running side by side apart. Tests within one process
    // share the name, so the folder is emptied first.
    dir = std::filesystem::temp_directory_path() / ("vamo_startup_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The game files are opened by bare name, so the working directory decides which ones are
    // found.
    std::filesystem::current_path(dir);
    services->ErrorBox = [this](const std::string& text) { boxes.push_back(ErrorBoxText(text)); };
    services->Seed = [] { return 42u; };
    services->TerminateApplication = [this] { ++terminations; };
    services->Clock = &clock;
  }
  void TearDown() override {
    // Leave the folder before deleting it, or the process would be left in a directory that no
    // longer exists.
    std::filesystem::current_path(saved);
    std::filesystem::remove_all(dir);
  }
  // Binary mode, here and in Read, keeps the \r\n line ends exactly as given, so files can be
  // compared byte for byte.
  static void Write(const char* name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }
  static std::string Read(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path saved, dir;
  std::vector<std::string> boxes;
  int terminations = 0;
  // Virtual time: it starts at 5000 and moves only when the code waits, so a 100 ms pause reads as
  // 5100 without delaying the test.
  VirtualTickSource clock{5000};
};

TEST_F(StartupTest, MissingSettingsStopTheStartUpAndClosingWritesZeroSettings) {
  Write("palyak.dat", "C\r\nlevel%d.bmp\r\n");
  FormActivate();
  EXPECT_EQ(boxes, std::vector<std::string>{"File not found."});
  EXPECT_FALSE(Initialised);
  EXPECT_EQ(GameLoop(), nullptr);
  EXPECT_EQ(CurrentLevel.LevelCount(), 0);  // the catalogue was never read
  EXPECT_FALSE(LayersCreated);

  FormClose();
  // With no file to lose, closing writes the five settings as they stand after a reset, all zero.
  EXPECT_EQ(Read("beallit.dat"), "0\r\n0\r\n0\r\n0\r\n0\r\n");
  EXPECT_TRUE(QuitRequested);
  EXPECT_EQ(terminations, 1);
  EXPECT_EQ(GetTickCount(), 5100u);  // the 100 ms pause

  // The next start finds the file and completes.
  ResetGameState();
  // The boxes belong to the fixture and not to the game state, so the reset does not empty them.
  boxes.clear();
  FormActivate();
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(Initialised);
}

// Unlike the missing file above, a file exists here that was not taken in, either because it was
// refused or because activation never ran. Writing the zero settings would destroy it, so it must
// stay unchanged to the byte.
TEST_F(StartupTest, ClosingNeverWritesOverSettingsStartUpDidNotRead) {
  const struct {
    const char* what;
    const char* settings;
    bool activate;
  } cases[] = {
      {"refused as garbage", "garbage\r\nnot a number\r\n", true},
      {"the window never activated", "1\r\n70\r\n0\r\n1\r\n11\r\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGameState();
    Write("palyak.dat", "C\r\nlevel%d.bmp\r\n");
    Write("beallit.dat", c.settings);
    if (c.activate) FormActivate();
    EXPECT_FALSE(Initialised);
    FormClose();
    EXPECT_EQ(Read("beallit.dat"), c.settings);
    EXPECT_TRUE(QuitRequested);  // the shut-down goes on all the same
  }
}

TEST_F(StartupTest, BrokenCatalogueStopsAfterTheBitmapsAreSized) {
  Write("beallit.dat", "1\r\n70\r\n0\r\n1\r\n11\r\n");
  Write("palyak.dat", "C\r\nlevel%d.bmp\r\nnot-a-number\r\n");
  // Stands in for the artwork: picture 11 gets a recognisable colour that must turn up in the
  // panel's first pixel.
  BitmapList.assign(BitmapListSize, Bitmap32{});
  BitmapList[11].SetSize(200, 600);
  BitmapList[11].Clear(0xFF123456u);
  FormActivate();
  EXPECT_EQ(boxes, std::vector<std::string>{"Invalid numeric input."});
  EXPECT_FALSE(Initialised);
  // The settings were read before the catalogue failed, so the volume is already 70.
  EXPECT_EQ(Settings.Volume, 70);
  EXPECT_EQ(Field.Width, 400);
  EXPECT_EQ(PanelBitmap.Height, 600);
  EXPECT_EQ(PanelBitmap.Pixels[0], 0xFF123456u);  // the panel background is in place
  // The list is a global that later tests would otherwise inherit.
  BitmapList.clear();
  EXPECT_FALSE(LayersCreated);
  EXPECT_FALSE(FlowOn);
}

TEST_F(StartupTest, CompleteStartUpSetsItsDefaultsAndALaterActivationKeepsThem) {
  Write("beallit.dat", "0\r\n50\r\n1\r\n0\r\n11\r\n");
  Write("palyak.dat", "C\r\nlevel%d.bmp\r\n1\r\n2\r\n");
  // Text left from before start-up, which activation must clear.
  PlayState.TypedCode = "XYZ";
  FormActivate();
  ASSERT_TRUE(Initialised);
  EXPECT_EQ(PlayState.SourceX, 200);
  EXPECT_EQ(PlayState.SourceY, 50);
  EXPECT_EQ(Field.StretchFilter, sfLinear);  // whatever the game-filter setting says
  EXPECT_TRUE(FlowOn);
  EXPECT_FALSE(Playing || CodeEntry || Digging || QuitRequested);
  EXPECT_TRUE(PlayState.TypedCode.empty());
  EXPECT_EQ(CurrentLevel.LevelCount(), 1);
  EXPECT_TRUE(LayersCreated);
  EXPECT_NE(GameLoop(), nullptr);

  Playing = true;  // a later activation touches nothing of the level state
  FormActivate();
  EXPECT_TRUE(Playing);
}

TEST_F(StartupTest, EndGameMutesRequestsTheEndAndClosesTheWindow) {
  int closes = 0;
  // Closing goes through this hook, so the test counts requests and no real window is needed.
  services->CloseMainWindow = [&] { ++closes; };
  EndGame();
  EXPECT_TRUE(QuitRequested);
  EXPECT_EQ(closes, 1);
}

}  // namespace
