// A file is replaced whole or not at all, keeps its mode, and nothing is ever written
// through a link planted where it goes.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/replace_file.h"

namespace {
namespace fs = std::filesystem;

class ReplaceFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // Should a pipe block, the test ends with a signal instead of hanging.
    alarm(20);
    dir = fs::temp_directory_path() / ("vamo_replace_" + std::to_string(getpid()));
    // The tests count the entries in the folder, so leftovers of an earlier run must go first.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    alarm(0);
    fs::remove_all(dir);
  }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  // Follows links, and gives an empty string for a file that cannot be opened.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // Uses lstat so that a link would show its own mode, not its target's. The mask leaves only the
  // nine permission bits.
  static mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
  }
  // Nothing but the named files is left in the folder (no temporary file).
  size_t FilesInFolder() const { return size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator())); }

  fs::path dir;
};

TEST_F(ReplaceFileTest, TheNewFileKeepsTheModeOfTheOneItReplaces) {
  for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0755)}) {
    SCOPED_TRACE(mode);
    const std::string file = Path("kept.dat");
    // The old text is longer on purpose: writing over it in place without truncating would leave
    // its tail behind "new".
    Write(file, "old contents, longer than the new");
    // Unlike a create, chmod ignores the umask, so the file has exactly this mode.
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    ReplaceFailure failure;
    ASSERT_TRUE(ReplaceFile(file, "new", InTheWay::Refuse, failure)) << failure.errorNumber;
    EXPECT_EQ(Read(file), "new");
    EXPECT_EQ(ModeOf(file), mode);
    EXPECT_EQ(FilesInFolder(), 1u);
  }
  // A new file gets what a plain create gives.
  const mode_t mask = ::umask(027);
  ReplaceFailure failure;
  EXPECT_TRUE(ReplaceFile(Path("fresh.dat"), "x", InTheWay::Refuse, failure));
  ::umask(mask);
  EXPECT_EQ(ModeOf(Path("fresh.dat")), mode_t(0640));
}

TEST_F(ReplaceFileTest, APlantedLinkIsRefusedOrReplacedButNeverWrittenThrough) {
  const std::string victim = Path("victim.txt"), link = Path("settings.dat");
  Write(victim, "not yours");
  fs::create_symlink(victim, link);
  ReplaceFailure failure;
  // Refusing must leave both the link and its target as they were, which the next checks confirm
  // before the same link is used again.
  EXPECT_FALSE(ReplaceFile(link, "ours", InTheWay::Refuse, failure));
  EXPECT_EQ(failure.kind, ReplaceFailure::Kind::Link);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(victim), "not yours");

  // Replacing swaps the link itself for a regular file. The target keeps its text, and the two
  // entries counted at the end are that target and the new file.
  EXPECT_TRUE(ReplaceFile(link, "ours", InTheWay::Replace, failure)) << failure.errorNumber;
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(Read(link), "ours");
  EXPECT_EQ(Read(victim), "not yours");
  EXPECT_EQ(FilesInFolder(), 2u);
}

TEST_F(ReplaceFileTest, WhatIsNoRegularFileIsRefusedOrReplacedWithoutBlocking) {
  ASSERT_EQ(::mkfifo(Path("pipe.dat").c_str(), 0600), 0);
  fs::create_directories(Path("folder.dat"));
  // The order matters: the last case turns the pipe into a regular file, so the case that refuses
  // it has to come first. A folder is refused even when replacing is allowed, and a missing parent
  // folder is not created.
  const struct {
    const char* name;
    InTheWay inTheWay;
    bool replaced;
    ReplaceFailure::Kind kind;
    int errorNumber;
  } cases[] = {
      {"pipe.dat", InTheWay::Refuse, false, ReplaceFailure::Kind::NotRegular, 0},
      {"folder.dat", InTheWay::Refuse, false, ReplaceFailure::Kind::System, EISDIR},
      {"folder.dat", InTheWay::Replace, false, ReplaceFailure::Kind::System, EISDIR},
      {"missing/file.dat", InTheWay::Replace, false, ReplaceFailure::Kind::System, ENOENT},
      {"pipe.dat", InTheWay::Replace, true, ReplaceFailure::Kind::None, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh record for each case keeps one failure from showing up in the next, above all in the
    // last case, which expects none.
    ReplaceFailure failure;
    EXPECT_EQ(ReplaceFile(Path(c.name), "data", c.inTheWay, failure), c.replaced);
    EXPECT_EQ(failure.kind, c.kind);
    EXPECT_EQ(failure.errorNumber, c.errorNumber);
  }
  EXPECT_TRUE(fs::is_regular_file(Path("pipe.dat")));
  EXPECT_EQ(Read(Path("pipe.dat")), "data");
  // The two entries are the former pipe and the folder.
  EXPECT_EQ(FilesInFolder(), 2u);
}

TEST_F(ReplaceFileTest, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
  const std::string file = Path("beallit.dat");
  Write(file, "1\r\n50\r\n");
  // Files may grow to 16 bytes only: the write of the new contents fails.
  ::signal(SIGXFSZ, SIG_IGN);
  // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write fails with EFBIG instead.
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
  // again without privileges.
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  ReplaceFailure failure;
  // The result is kept and checked later, because the limit covers every file the process writes,
  // including test output sent to a file.
  const bool replaced = ReplaceFile(file, std::string(4096, 'x'), InTheWay::Replace, failure);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
  ::signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(replaced);
  EXPECT_EQ(failure.kind, ReplaceFailure::Kind::System);
  EXPECT_EQ(failure.errorNumber, EFBIG);
  // The old contents are 7 bytes, less than the limit, so they could only be lost by touching the
  // file itself.
  EXPECT_EQ(Read(file), "1\r\n50\r\n");
  EXPECT_EQ(FilesInFolder(), 1u);
}

}  // namespace
