/*
 * Checks that the full-screen choice survives saving and loading, and that the reader falls back
 * to the window for content it does not accept. Each test works in an emptied temporary folder,
 * puts something at the file's path by hand or through SaveFullScreenChoice, and then looks at it
 * through LoadFullScreenChoice or as raw text. The pipe and process-id calls need a POSIX system.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/window/fullscreen_choice.h"

namespace {
namespace fs = std::filesystem;

class FullScreenChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folders.
    dir = fs::temp_directory_path() / ("vamo_fullscreen_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = (dir / FullScreenChoiceFileName).string();
  }
  void TearDown() override { fs::remove_all(dir); }
  // Binary mode keeps line ends exactly as given. The unnamed stream closes at the end of the
  // statement, so the text is on disk before a load.
  void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

  fs::path dir;
  std::string file;
};

TEST_F(FullScreenChoiceTest, OnlyALeadingOneMeansFullScreen) {
  const struct {
    std::string Text;
    bool FullScreen;
  } cases[] = {
      {"1\r\n", true}, {"1", true},     {"1\nrest", true}, {"0\r\n", false}, {"", false},
      {"11\r\n", false}, {" 1\r\n", false}, {"yes\n", false}, {std::string("1\0", 2), false},
      {std::string(65, '1'), false},  // larger than any file the game writes
  };
  // The 1 must be followed by a line end or the end of the file, so "11" and a 1 with a zero byte
  // after it both mean the window.
  for (const auto& c : cases) {
    Write(c.Text);
    EXPECT_EQ(LoadFullScreenChoice(file), c.FullScreen) << '"' << c.Text << '"';
  }
}

TEST_F(FullScreenChoiceTest, WhatCannotBeReadIsTheWindow) {
  EXPECT_FALSE(LoadFullScreenChoice(file));  // missing
  fs::create_directory(file);
  EXPECT_FALSE(LoadFullScreenChoice(file));  // a folder
  fs::remove(file);
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  EXPECT_FALSE(LoadFullScreenChoice(file));  // a pipe would block a plain reader
}

TEST_F(FullScreenChoiceTest, SavedChoicesReadBack) {
  std::string error;
  ASSERT_TRUE(SaveFullScreenChoice(true, error, file)) << error;
  EXPECT_TRUE(LoadFullScreenChoice(file));
  ASSERT_TRUE(SaveFullScreenChoice(false, error, file)) << error;
  EXPECT_FALSE(LoadFullScreenChoice(file));
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "0\r\n");
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(FullScreenChoiceTest, ALinkIsReplacedNotWrittenThrough) {
  const std::string target = (dir / "elsewhere.txt").string();
  std::ofstream(target) << "keep";
  fs::create_symlink(target, file);
  std::string error;
  ASSERT_TRUE(SaveFullScreenChoice(true, error, file)) << error;
  // Saving has to put a new file in the link's place; writing through the link would overwrite
  // "keep" in the target.
  EXPECT_FALSE(fs::is_symlink(file));
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep");
}

TEST_F(FullScreenChoiceTest, AFolderThatIsGoneFailsWithAMessage) {
  const std::string lost = (dir / "gone" / FullScreenChoiceFileName).string();
  std::string error;
  EXPECT_FALSE(SaveFullScreenChoice(true, error, lost));
  EXPECT_NE(error.find(lost), std::string::npos) << error;
}
}  // namespace
