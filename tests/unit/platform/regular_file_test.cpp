// Only regular files are read, checking never blocks, and no read is unbounded.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/regular_file.h"
#include "platform/text_file.h"

namespace {
namespace fs = std::filesystem;

// Each test gets a folder with one entry of every kind the checks must tell apart. The process id
// in its name keeps test programs running at once apart, but tests in one process share the path,
// so TearDown has to empty it: mkfifo fails on a name that exists.
class RegularFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // Should a pipe block again, the test ends with a signal instead of hanging.
    alarm(20);
    dir = fs::temp_directory_path() / ("vamo_regular_" + std::to_string(getpid()));
    fs::create_directories(dir);
    // The temporary stream closes at the end of the statement, so all five bytes are on disk
    // before a test reads them.
    std::ofstream(Path("plain.dat"), std::ios::binary) << "12345";
    ASSERT_EQ(mkfifo(Path("pipe.dat").c_str(), 0600), 0);
    // This device never reports an end, so a read without a bound would go on forever.
    fs::create_symlink("/dev/zero", Path("zero.dat"));
    fs::create_symlink(Path("pipe.dat"), Path("link_to_pipe.dat"));
    fs::create_symlink(Path("plain.dat"), Path("link_to_plain.dat"));
    fs::create_directories(Path("folder.dat"));
  }
  void TearDown() override {
    // A pending alarm outlives the test that set it and would kill a later one.
    alarm(0);
    fs::remove_all(dir);
  }
  std::string Path(const std::string& name) const { return (dir / name).string(); }

  fs::path dir;
};

// Folds both results into one string so a table needs a single column. The "read " prefix keeps
// contents from passing for an error text.
std::string ReadOutcome(const std::string& path, uint64_t maxBytes) {
  std::string contents, error;
  return ReadRegularFile(path, maxBytes, contents, error) ? "read " + contents : error;
}

TEST_F(RegularFileTest, ReadsRegularFilesAndRefusesEverythingElse) {
  // The cap is inclusive: five bytes pass with a cap of 5 and fail with 4. Links are judged by
  // their target. The last path is given its length, 9 + 1 + 4 = 14, because a plain literal would
  // end at the zero byte and lose the tail.
  const struct {
    std::string path;
    uint64_t maxBytes;
    std::string outcome;
  } cases[] = {
      {Path("plain.dat"), 5, "read 12345"},
      {Path("link_to_plain.dat"), 100, "read 12345"},
      {Path("plain.dat"), 4, "File too large: " + Path("plain.dat") + " (more than 4 bytes)"},
      {Path("absent.dat"), 100, "File not found"},
      {"", 100, "File not found"},
      {Path("folder.dat"), 100, "File access denied"},
      {Path("pipe.dat"), 100, "Not a regular file: " + Path("pipe.dat")},
      {Path("link_to_pipe.dat"), 100, "Not a regular file: " + Path("link_to_pipe.dat")},
      {Path("zero.dat"), 100, "Not a regular file: " + Path("zero.dat")},
      {std::string("plain.dat\0tail", 14), 100, "Invalid filename"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadOutcome(c.path, c.maxBytes), c.outcome) << c.path;

  // Starting from stale text shows that a refused read empties the contents. The same strings then
  // serve a read that succeeds.
  std::string contents = "stale", error;
  EXPECT_FALSE(ReadRegularFile(Path("pipe.dat"), 100, contents, error));
  EXPECT_EQ(error, "Not a regular file: " + Path("pipe.dat"));
  EXPECT_TRUE(contents.empty());
  EXPECT_TRUE(ReadRegularFile(Path("plain.dat"), 100, contents, error));
  EXPECT_EQ(contents, "12345");
}

TEST_F(RegularFileTest, ANamedFileIsRefusedInWordsThatNameIt) {
  // A folder gets its own wording here, where ReadRegularFile alone says "File access denied". The
  // other reasons are passed on behind the prefix.
  const struct {
    std::string path, error;
  } cases[] = {
      {Path("folder.dat"), "cannot read NAME: it is a folder"},
      {Path("pipe.dat"), "cannot read NAME: Not a regular file: " + Path("pipe.dat")},
      {Path("absent.dat"), "cannot read NAME: File not found"},
  };
  for (const auto& c : cases) {
    std::string contents = "stale", error;
    EXPECT_FALSE(ReadNamedFile(c.path, 100, "NAME", contents, error)) << c.path;
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(contents.empty()) << c.path;
  }
  std::string contents, error;
  EXPECT_TRUE(ReadNamedFile(Path("link_to_plain.dat"), 100, "NAME", contents, error)) << error;
  EXPECT_EQ(contents, "12345");
}

TEST_F(RegularFileTest, TextFilesAreCheckedTheSameWay) {
  // A sparse file one byte over the cap costs no disk space.
  const std::string huge = Path("huge.dat");
  std::ofstream(huge, std::ios::binary).close();
  fs::resize_file(huge, MaxTextFileSize + 1);
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {Path("pipe.dat"), "Not a regular file: " + Path("pipe.dat")},
      {Path("zero.dat"), "Not a regular file: " + Path("zero.dat")},
      {huge, "File too large: " + huge + " (more than " + std::to_string(MaxTextFileSize) + " bytes)"},
  };
  for (const auto& c : cases) {
    try {
      // OpenTextFile reports by throwing, so reaching the next line means the file was accepted.
      OpenTextFile(c.path);
      ADD_FAILURE() << "opened " << c.path;
    } catch (const InOutError& e) {
      EXPECT_EQ(e.what(), c.error);
    }
  }
  // The stream reads the checked file and works as a normal blocking stream.
  std::ifstream file = OpenTextFile(Path("link_to_plain.dat"));
  TextFileReader reader(file);
  EXPECT_EQ(reader.ReadInteger(), 12345);
}

TEST(NameForMessage, CutsLongNamesAndHidesControlBytes) {
  EXPECT_EQ(NameForMessage("level01.bmp"), "level01.bmp");
  // The explicit length keeps the bytes after the zero byte. Each control byte becomes one
  // question mark, so the length stays 5.
  EXPECT_EQ(NameForMessage(std::string("a\0b\nc", 5)), "a?b?c");
  EXPECT_EQ(NameForMessage(std::string(MaxQuotedNameLength, 'x')), std::string(MaxQuotedNameLength, 'x'));
  // A cut name is one byte longer than the limit, as the mark is added after the last kept byte.
  EXPECT_EQ(NameForMessage(std::string(100000, 'x')), std::string(MaxQuotedNameLength, 'x') + "\x85");
}
}  // namespace
