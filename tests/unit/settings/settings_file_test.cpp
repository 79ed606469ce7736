/*
 * Checks loading and saving of the five-line settings file with real files in a temporary folder.
 * Loading fills the global Settings line by line in the order sound, volume, game filter, panel
 * filter, panel rate, and saving writes that order back. The later tests look at what saving does
 * to the folder: a write that fails, links in the way, file modes and write protection. The
 * fixture resets the settings and creates the folder before each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "state/uvamo.h"
#include "platform/text_file.h"
#include "settings/settings_file.h"

namespace {

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    // The process id keeps test programs that run at the same time apart; tests in one process can
    // share the name because TearDown removes the folder between them.
    dir = std::filesystem::temp_directory_path() / ("vamo_settings_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    file = (dir / "beallit.dat").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Binary mode keeps line ends as given, and the temporary stream closes at the end of the
  // statement, so the file is complete before anything reads it.
  void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  std::string Read() {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::path dir;
  std::string file;
};

TEST_F(SettingsFileTest, ReadsTheFiveLines) {
  // In the third text the empty line is the game filter and reads as false, the final 1 sets the
  // panel filter although no line end follows, and the rate, with nothing left to read, is 0.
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
    EXPECT_EQ(Settings.SoundOn, c.sound) << c.text;
    EXPECT_EQ(Settings.Volume, c.volume) << c.text;
    EXPECT_EQ(Settings.GameFilter, c.game) << c.text;
    EXPECT_EQ(Settings.PanelFilter, c.panel) << c.text;
    EXPECT_EQ(Settings.PanelRate, c.rate) << c.text;
  }
}

TEST_F(SettingsFileTest, MissingFileAndBadNumberRaiseTheirErrors) {
  try {
    // Both failures arrive as the same exception type, so only the message tells them apart.
    LoadSettings((dir / "none.dat").string());
    FAIL() << "no error";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "File not found");
  }
  // The word stands on the volume line, so the sound flag is already stored when the error comes,
  // and it is not rolled back.
  Write("1\nloud\n1\n1\n5\n");
  try {
    LoadSettings(file);
    FAIL() << "no error";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "Invalid numeric input");
  }
  EXPECT_TRUE(Settings.SoundOn);  // read before the failing line
}

TEST_F(SettingsFileTest, WritesCrLfLinesThatReadBackTheSame) {
  // The struct holds both filters before the volume, while the file has the volume on its second
  // line.
  Settings = TSettings{true, true, false, 50, 11};
  SaveSettings(file);
  EXPECT_EQ(Read(), "1\r\n50\r\n1\r\n0\r\n11\r\n");
  // Without the reset the comparison would pass on the values still in memory.
  ResetGameState();
  LoadSettings(file);
  EXPECT_TRUE(Settings.SoundOn && Settings.GameFilter && !Settings.PanelFilter);
  EXPECT_EQ(Settings.Volume, 50);
  EXPECT_EQ(Settings.PanelRate, 11);
}

TEST_F(SettingsFileTest, AFailedWriteKeepsTheSavedFile) {
  Write("1\r\n90\r\n1\r\n1\r\n20\r\n");
  // A file size limit of a few bytes makes the write fail half-way.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit tiny = saved;
  // Only the soft limit drops, because a process without privileges could not raise a lowered hard
  // limit again.
  tiny.rlim_cur = 4;
  // Writing past the limit sends SIGXFSZ, which ends the process by default. With the signal
  // ignored the write call returns an error instead, and SaveSettings can report it.
  void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  Settings = TSettings{};
  EXPECT_THROW(SaveSettings(file), InOutError);
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  EXPECT_EQ(Read(), "1\r\n90\r\n1\r\n1\r\n20\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);  // no temporary left
}

TEST_F(SettingsFileTest, LinksPlacedInTheFolderAreNeverWrittenThrough) {
  // A level pack may ship links where the settings writer once put its temporary file,
  // and beallit.dat itself may be a link.
  const std::string victim = (dir / "victim.txt").string();
  std::ofstream(victim) << "precious";
  // All three links lead to victim.txt, so a write through any of them would change its text.
  std::filesystem::create_symlink(victim, file + ".new");
  std::filesystem::create_hard_link(victim, file + ".tmp");
  std::filesystem::create_symlink(victim, file);
  Settings = TSettings{true, true, false, 50, 11};
  SaveSettings(file);
  EXPECT_EQ(Read(), "1\r\n50\r\n1\r\n0\r\n11\r\n");
  // symlink_status does not follow links, so this passes only if the link itself has been replaced
  // by a regular file.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
}

TEST_F(SettingsFileTest, TheSavedFileKeepsItsPermissions) {
  Write("0\r\n10\r\n0\r\n0\r\n1\r\n");
  // 0640 is not what a plain create gives under the usual masks, so finding it after the save
  // means it was taken over from the old file.
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  SaveSettings(file);
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  // A new file gets what a plain create gives, not a temporary file's private mode.
  std::filesystem::remove(file);
  // A fixed mask makes the result independent of who runs the test: 0666 without the bits of 022
  // is 0644. The mask belongs to the whole process, so it is put back right after the save.
  const mode_t mask = umask(022);
  SaveSettings(file);
  umask(mask);
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}

// Runs body in a child process as an ordinary user (root may write anywhere), with the
// folder handed to that user; returns what body returned, or why it could not run.
std::string AsOrdinaryUser(const std::filesystem::path& dir, const std::function<std::string()>& body) {
  const uid_t user = geteuid() == 0 ? 65534 : geteuid();  // nobody
  const gid_t group = geteuid() == 0 ? 65534 : getegid();
  if (geteuid() == 0 && chown(dir.c_str(), user, group) != 0) return "cannot hand over the folder";
  // The child works on a copy of the memory, so its result has to come back through a pipe.
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    std::string result = "cannot drop privileges";
    // The group has to change first, since after setuid has given up root setgid would be refused.
    if (geteuid() != 0 || (setgid(group) == 0 && setuid(user) == 0)) result = body();
    const ssize_t written = write(pipeEnds[1], result.data(), result.size());
    // _exit skips the exit handlers and stream buffers inherited from the parent, which would
    // otherwise run or be printed twice.
    _exit(written == ssize_t(result.size()) ? 0 : 1);
  }
  // While the parent holds its own copy of the write end, read would never report the end of the
  // data and the loop below would hang.
  close(pipeEnds[1]);
  std::string result;
  char buffer[256];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, size_t(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return result;
}

TEST_F(SettingsFileTest, WritingKeepsTheMeaningOfADirectWrite) {
  // The outcome is "saved" or the error message, then a bar and the file's content afterwards. A
  // read-only file refuses the save even where the folder would allow replacing it, and a writable
  // file is still updated where the folder takes no new one.
  const struct {
    const char* situation;
    mode_t fileMode, folderMode;
    const char* outcome;
  } cases[] = {
      {"write-protected file", 0444, 0755, "File access denied|1\r\n90\r\n1\r\n1\r\n20\r\n"},
      {"folder allows no new file", 0644, 0555, "saved|0\r\n30\r\n0\r\n1\r\n5\r\n"},
      {"both protected", 0444, 0555, "File access denied|1\r\n90\r\n1\r\n1\r\n20\r\n"},
  };
  for (const auto& c : cases) {
    const std::string outcome = AsOrdinaryUser(dir, [&] {
      // Created inside the child, the file belongs to the ordinary user, who may then change its
      // mode.
      std::ofstream(file, std::ios::binary | std::ios::trunc) << "1\r\n90\r\n1\r\n1\r\n20\r\n";
      chmod(file.c_str(), c.fileMode);
      chmod(dir.c_str(), c.folderMode);
      Settings = TSettings{false, false, true, 30, 5};
      std::string result = "saved";
      try {
        SaveSettings(file);
      } catch (const InOutError& e) {
        result = e.what();
      }
      // The modes are opened up again so that the next row can rewrite the file and the folder can
      // be removed.
      chmod(dir.c_str(), 0755);
      chmod(file.c_str(), 0644);
      return result + "|" + Read();
    });
    EXPECT_EQ(outcome, c.outcome) << c.situation;
  }
}

}  // namespace
