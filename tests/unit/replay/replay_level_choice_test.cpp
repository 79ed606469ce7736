// --level names a level of the catalogue, counted from 1: the replay starts it after the
// start-up, and one the catalogue does not have is a usage error, as in the game.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "state/uvamo.h"
#include "replay_options.h"
#include "replay_run.h"

namespace {

class ReplayLevelChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::path(testing::TempDir()) / ("vamo_level_choice_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::copy(std::filesystem::path(VAMO_TEST_LEVELS), dir / "game");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
};

TEST_F(ReplayLevelChoiceTest, StartsTheLevelsOfTheCatalogueAndRefusesTheOthers) {
  // The test folder's catalogue has three levels.
  const struct {
    int32_t level;
    int status;
  } cases[] = {{1, ReplayOk}, {3, ReplayOk}, {4, ReplayUsageError}, {0, ReplayUsageError}, {-1, ReplayUsageError}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    ReplayOptions options;
    options.gameDir = (dir / "game").string();
    options.level = c.level;
    options.frames = 3;
    std::string json, error;
    ASSERT_EQ(RunHeadlessReplay(options, json, error), c.status) << error;
    if (c.status == ReplayOk) {
      EXPECT_TRUE(Playing);
      EXPECT_EQ(CurrentLevel.LevelIndex, c.level);
      EXPECT_TRUE(error.empty()) << error;
    } else {
      EXPECT_NE(error.find("'--level'"), std::string::npos) << error;
      EXPECT_NE(error.find("1 to 3"), std::string::npos) << error;
      EXPECT_TRUE(json.empty());
      EXPECT_FALSE(Playing) << "nothing starts";
    }
  }
}

TEST(ReplayLevelOption, CountsLevelsFromOne) {
  for (const char* level : {"0", "-2"}) {
    const std::vector<const char*> args = {"vamo-replay", "--level", level, "game"};
    ReplayOptions options;
    std::string error;
    EXPECT_FALSE(ParseReplayOptions(int(args.size()), args.data(), options, error)) << level;
    EXPECT_NE(error.find("--level"), std::string::npos) << error;
  }
}

}  // namespace
