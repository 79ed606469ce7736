/*
 * Drives the level catalogue loader with small files written byte by byte, then checks the global
 * state it fills: the list of levels, the picture name pattern and the level count. A file holds a
 * level count and a name pattern, then one block per level: two decimal code numbers, four texts,
 * six base-36 numbers, a tool count and the tools. In that base-36 alphabet P is 0, C is 1 and Y
 * is 35. Each test writes a file, loads it and inspects the globals, so these must be reset before
 * every test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "state/uvamo.h"
#include "levels/level_catalogue.h"
#include "platform/text_file.h"

namespace {

namespace fs = std::filesystem;

class CatalogueTest : public ::testing::Test {
 protected:
  // The loader writes to globals, so leftovers of an earlier test are cleared first. The process
  // id and the test name in the folder name keep test processes running at the same time out of
  // each other's files.
  void SetUp() override {
    ResetGameState();
    dir_ = fs::temp_directory_path() /
           ("vamo_catalogue_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    path_ = (dir_ / "palyak.dat").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Binary mode keeps CR LF and CP1250 bytes exactly as given. The temporary stream is closed at
  // the end of the statement, so the bytes are in the file before a load opens it; a second call
  // replaces the earlier contents.
  void WriteCatalogue(const std::string& bytes) {
    std::ofstream(path_, std::ios::binary) << bytes;
  }

  // Loads the catalogue and returns the error text, or "" when it loaded.
  std::string Load() {
    // Only InOutError becomes text to compare; an exception of another type leaves this helper and
    // fails the test.
    try {
      LoadLevelCatalogue(path_);
      return "";
    } catch (const InOutError& e) {
      return e.what();
    }
  }

  fs::path dir_;
  std::string path_;
};

// Checks an entry that got no data. The code is passed in because it tells two cases apart: "" for
// entry 0 or a level never reached, "PP" for a level read past the end of the file.
void ExpectEmptyLevel(const TLevelEntry& e, const std::string& code) {
  EXPECT_EQ(e.Code, code);
  EXPECT_EQ(e.Text1 + e.Text2 + e.Text3 + e.Text4, "");
  // The OR is 0 only when all six numbers are 0, negative ones included.
  EXPECT_EQ(e.FlowRate | e.HoldTime | e.ParticleTotal | e.Goal | e.StageNumber | e.LevelNumber, 0);
  EXPECT_EQ(e.ToolCount, 0);
  // Slot 0 of the tool list is a filler that is there even without tools; real tools start at
  // index 1.
  EXPECT_EQ(e.ToolList, std::vector<int32_t>{0});
}

TEST_F(CatalogueTest, ReadsLevelBlocksWithMixedLineEndsAndAShortTail) {
  WriteCatalogue(
      // three levels, picture names "level%.3d.bmp"
      "D\r\n"
      "level%.3d.bmp\r\n"
      // level 1, CR LF line ends, CP1250 texts
      "712\r\n"
      "42616\r\n"
      "Els\xF5 p\xE1lya\r\n"
      "  spaces kept  \r\n"
      "\r\n"
      "\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p\r\n"
      "D\r\n"     // FlowRate 3
      "CS9\r\n"   // HoldTime 2000
      "3A\r\n"    // ParticleTotal 500
      "0G\r\n"    // Goal 300
      "C\r\n"     // StageNumber 1
      "5\r\n"     // LevelNumber 2
      "5\r\n"     // ToolCount 2
      "-C\r\n"    // the digger
      "F\r\n"     // stamp 4
      // level 2, LF line ends, blank lines before the code numbers, a code over 12
      "\n \t\n  -2147483647 words after the number\n"
      "\n-2147483647\n"
      "one\ntwo\nthree\nfour\n"
      "C \n"      // FlowRate: the trailing space is a digit -1
      "c");       // HoldTime: lower case, and the file ends here
  ASSERT_EQ(Load(), "");

  EXPECT_EQ(CurrentLevel.LevelCount(), 3);
  // Entry 0 is no level, so three levels make four entries.
  ASSERT_EQ(LevelCatalogue.size(), 4u);
  EXPECT_EQ(LevelFileFormat, "level%.3d.bmp");
  ExpectEmptyLevel(LevelCatalogue[0], "");

  const TLevelEntry& first = LevelCatalogue[1];
  EXPECT_EQ(first.Code, "START");
  EXPECT_EQ(first.Text1, "Els\xF5 p\xE1lya");
  EXPECT_EQ(first.Text2, "  spaces kept  ");
  EXPECT_EQ(first.Text3, "");
  EXPECT_EQ(first.Text4, "\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p");
  EXPECT_EQ(first.FlowRate, 3);
  EXPECT_EQ(first.HoldTime, 2000);
  EXPECT_EQ(first.ParticleTotal, 500);
  EXPECT_EQ(first.Goal, 300);
  EXPECT_EQ(first.StageNumber, 1);
  EXPECT_EQ(first.LevelNumber, 2);
  EXPECT_EQ(first.ToolCount, 2);
  EXPECT_EQ(first.ToolList, (std::vector<int32_t>{0, -1, 4}));

  const TLevelEntry& second = LevelCatalogue[2];
  EXPECT_EQ(second.Code, "-YX9PYS-YX9P");  // two 7-character numbers cut to 12
  EXPECT_EQ(second.Text1, "one");
  EXPECT_EQ(second.Text4, "four");
  // "C " is 1 * 36 - 1 = 35, and the "c" below it, outside the alphabet, is -1.
  EXPECT_EQ(second.FlowRate, 35);
  EXPECT_EQ(second.HoldTime, -1);
  // The file ended after the hold time; numbers missing from there on read as 0.
  EXPECT_EQ(second.ParticleTotal | second.Goal | second.StageNumber | second.LevelNumber, 0);
  EXPECT_EQ(second.ToolList, std::vector<int32_t>{0});

  // Missing code numbers read as 0 too, and each 0 is spelled "P".
  ExpectEmptyLevel(LevelCatalogue[3], "PP");  // entirely past the end of the file
}

// The count "P" is 0, so no block is read and the lines after the pattern don't matter, though the
// pattern itself is still stored.
TEST_F(CatalogueTest, NoLevelsLeavesOnlyEntryZero) {
  WriteCatalogue("P\npic%d.bmp\n712\n42616\nignored after the blocks\n");
  ASSERT_EQ(Load(), "");
  EXPECT_EQ(CurrentLevel.LevelCount(), 0);
  ASSERT_EQ(LevelCatalogue.size(), 1u);
  ExpectEmptyLevel(LevelCatalogue[0], "");
  EXPECT_EQ(LevelFileFormat, "pic%d.bmp");
}

TEST_F(CatalogueTest, CountsUpToTheLimitsAreAccepted) {
  // 1000 levels, all past the end of the file except the first, which has 1000 tools.
  std::string bytes = "ZT\nf\n1\n2\n\n\n\n\nC\nC\nC\nC\nC\nC\nZT\n";
  // The tool count "ZT" is 27 * 36 + 28 = 1000, so as many tool lines must follow; "-D" is -3.
  for (int t = 0; t < 1000; ++t) bytes += "-D\n";
  WriteCatalogue(bytes);
  ASSERT_EQ(Load(), "");
  EXPECT_EQ(CurrentLevel.LevelCount(), MaxLevelCount);
  ASSERT_EQ(LevelCatalogue.size(), 1001u);
  EXPECT_EQ(LevelCatalogue[1].ToolCount, MaxToolCount);
  EXPECT_EQ(LevelCatalogue[1].ToolList.size(), 1001u);
  EXPECT_EQ(LevelCatalogue[1].ToolList[1000], -3);
  ExpectEmptyLevel(LevelCatalogue[1000], "PP");
}

// The globals are filled by hand and no file is written: a failed open must leave them untouched.
TEST_F(CatalogueTest, MissingFileReadsNothing) {
  LevelCatalogue.resize(2);
  LevelCatalogue[1].Code = "KEPT";
  LevelFileFormat = "kept";
  EXPECT_EQ(Load(), "File not found");
  EXPECT_EQ(CurrentLevel.LevelCount(), 1);
  EXPECT_EQ(LevelCatalogue[1].Code, "KEPT");
  EXPECT_EQ(LevelFileFormat, "kept");
}

TEST_F(CatalogueTest, BrokenFilesStopWithAClearMessage) {
  // One complete, valid block: its tool count "C" is 1 and its only tool "-C" is -1. Put before a
  // broken block, it moves the failure to level 2.
  const std::string level1 = "712\n42616\na\nb\nc\nd\nD\nD\nD\nD\nD\nD\nC\n-C\n";
  const struct {
    const char* name;
    std::string bytes;
    std::string message;
    int32_t levelCount;  // afterwards; -1: the earlier catalogue is left as it was
  } cases[] = {
      {"code number too big", "5\nf\n" + level1 + "2147483648\n", "Invalid numeric input", 2},
      {"second code number not a number", "5\nf\n" + level1 + "1\n12ab\n", "Invalid numeric input", 2},
      {"lone minus", "C\nf\n-\n", "Invalid numeric input", 1},
      {"negative level count", "-F\nf\n", "Invalid level count -4 in " + path_, -1},
      {"huge level count", "CPPP\nf\n", "Invalid level count 46656 in " + path_, -1},
      {"just past the level limit", "ZK\n", "Invalid level count 1001 in " + path_, -1},
      {"negative tool count", "5\nf\n" + level1 + "1\n2\n\n\n\n\nC\nC\nC\nC\nC\nC\n-C\n",
       "Invalid tool count -1 in level 2", 2},
      {"huge tool count", "C\nf\n1\n2\n\n\n\n\nC\nC\nC\nC\nC\nC\nCPPPP\n",
       "Invalid tool count 1679616 in level 1", 1},
      {"just past the tool limit", "C\nf\n1\n2\n\n\n\n\nC\nC\nC\nC\nC\nC\nZK\n",
       "Invalid tool count 1001 in level 1", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts again from one known level, since the case before may have resized the
    // list.
    LevelCatalogue.assign(2, TLevelEntry{});
    LevelCatalogue[1].Code = "EARLIER";
    WriteCatalogue(c.bytes);
    EXPECT_EQ(Load(), c.message);
    // A bad level count is refused before the list is touched. Later failures come after the list
    // has taken its new size, so that size stays.
    if (c.levelCount < 0) {
      EXPECT_EQ(CurrentLevel.LevelCount(), 1);
      ASSERT_EQ(LevelCatalogue.size(), 2u);
      EXPECT_EQ(LevelCatalogue[1].Code, "EARLIER");
    } else {
      EXPECT_EQ(CurrentLevel.LevelCount(), c.levelCount);
      EXPECT_EQ(LevelCatalogue.size(), static_cast<size_t>(c.levelCount) + 1);
    }
  }
}

TEST_F(CatalogueTest, AnyParticleTotalLoadsAndAllocatesNothing) {
  // CPPPP is 36^4 = 1679616: a number, not an allocation; emission bounds the particles.
  WriteCatalogue("C\nf\n712\n42616\n\n\n\n\nC\nC\nCPPPP\nCPP\nC\nC\nP\n");
  EXPECT_EQ(Load(), "");
  ASSERT_EQ(CurrentLevel.LevelCount(), 1);
  EXPECT_EQ(LevelCatalogue[1].ParticleTotal, 1679616);
  EXPECT_EQ(LevelCatalogue[1].Goal, 1296);
}

TEST_F(CatalogueTest, FailureKeepsTheLevelsAndFieldsReadBeforeIt) {
  WriteCatalogue(
      "D\nf\n"
      "712\n42616\na\nb\nc\nd\nD\nD\nD\nD\nD\nD\nC\n-C\n"
      "1\n"            // the second level's first code number is read ...
      "1.5\n");        // ... its second one is broken
  EXPECT_EQ(Load(), "Invalid numeric input");
  ASSERT_EQ(LevelCatalogue.size(), 4u);
  EXPECT_EQ(CurrentLevel.LevelCount(), 3);
  EXPECT_EQ(LevelCatalogue[1].Code, "START");
  EXPECT_EQ(LevelCatalogue[1].ToolList, (std::vector<int32_t>{0, -1}));
  // The code is stored piece by piece: the first number, 1, has already given "C" when "1.5"
  // fails.
  EXPECT_EQ(LevelCatalogue[2].Code, "C");
  EXPECT_EQ(LevelCatalogue[2].Text1, "");
  // The code is "" and not "PP" here, because loading stopped before this level instead of reading
  // it as empty.
  ExpectEmptyLevel(LevelCatalogue[3], "");
}

}  // namespace
