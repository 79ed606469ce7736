#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <fstream>

#include "app/uvamo.h"
#include "platform/text_file.h"
#include "settings/settings_file.h"

namespace {

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    dir = std::filesystem::temp_directory_path() / ("vamo_settings_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    file = (dir / "beallit.dat").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  std::string Read() {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::path dir;
  std::string file;
};

TEST_F(SettingsFileTest, ReadsTheFiveLines) {
  const struct {
    const char* text;
    bool sound;
    int volume;
    bool game, panel;
    int rate;
  } cases[] = {
      {"1\r\n50\r\n1\r\n0\r\n11\r\n", true, 50, true, false, 11},
      {"1\n300\n1 \n1\n-1\n", true, 44, false, true, 255},  // low 8 bits; "1 " is not "1"
      {"yes\n  70  tail\n\n1", false, 70, false, true, 0},   // rest of a number line skipped
      {"1\n", true, 0, false, false, 0},                     // short file: no error
  };
  for (const auto& c : cases) {
    ResetGameState();
    Write(c.text);
    LoadSettings(file);
    EXPECT_EQ(Form1.SoundOn, c.sound) << c.text;
    EXPECT_EQ(Form1.Volume, c.volume) << c.text;
    EXPECT_EQ(Form1.GameFilter, c.game) << c.text;
    EXPECT_EQ(Form1.PanelFilter, c.panel) << c.text;
    EXPECT_EQ(Form1.PanelRate, c.rate) << c.text;
  }
}

TEST_F(SettingsFileTest, MissingFileAndBadNumberRaiseTheirErrors) {
  try {
    LoadSettings((dir / "none.dat").string());
    FAIL() << "no error";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "File not found");
  }
  Write("1\nloud\n1\n1\n5\n");
  try {
    LoadSettings(file);
    FAIL() << "no error";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "Invalid numeric input");
  }
  EXPECT_TRUE(Form1.SoundOn);  // read before the failing line
}

TEST_F(SettingsFileTest, WritesCrLfLinesThatReadBackTheSame) {
  Form1 = TForm1{true, true, false, 50, 11};
  SaveSettings(file);
  EXPECT_EQ(Read(), "1\r\n50\r\n1\r\n0\r\n11\r\n");
  ResetGameState();
  LoadSettings(file);
  EXPECT_TRUE(Form1.SoundOn && Form1.GameFilter && !Form1.PanelFilter);
  EXPECT_EQ(Form1.Volume, 50);
  EXPECT_EQ(Form1.PanelRate, 11);
}

TEST_F(SettingsFileTest, AFailedWriteKeepsTheSavedFile) {
  Write("1\r\n90\r\n1\r\n1\r\n20\r\n");
  // A folder where the temporary file should go makes the write fail.
  std::filesystem::create_directories(file + ".new");
  Form1 = TForm1{};
  EXPECT_THROW(SaveSettings(file), InOutError);
  EXPECT_EQ(Read(), "1\r\n90\r\n1\r\n1\r\n20\r\n");
}

}  // namespace
