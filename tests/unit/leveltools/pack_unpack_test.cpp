/*
 * Runs the pack and unpack commands on a small two-level source and checks the exit codes, the
 * messages and the files on disk. WriteSource lays down a complete good source first; the failure
 * tests then overwrite one part of it before packing. The first test packs, unpacks and packs
 * again, so a catalogue entry or picture that unpacking alters shows as a difference between the
 * two packed folders.
 */
#include <sstream>

#include "level_fixture.h"
#include "pack_command.h"
#include "platform/sdl/picture_files.h"
#include "unpack_command.h"

namespace {

const char* const PackText =
    "pattern level%.2d.bmp\n"
    "level\ncode START\npicture art/one.png\nstage 1\nnumber 1\nflow 4\nhold 3000\ntotal 2000\ngoal 500\n"
    "tools digger chute\ntext Els\xC5\x91 l\xC3\xA9p\xC3\xA9s\ntext Sz\xC3\xB3k\xC3\xB6z: eszk\xC3\xB6z\ntext\ntext  k\xC3\xA9t\n"
    "level\nnumbers 1234 56789\npicture art/two.bmp\nstage 1\nnumber 2\nflow 2\nhold 500\ntotal 300\ngoal 100\n"
    "text M\xC3\xA1sodik\ntext\ntext\ntext\n";

class PackUnpackTest : public LevelToolTest {
 protected:
  void WriteSource() {
    std::filesystem::create_directories(Path("src/art"));
    std::string error;
    Bitmap32 two = GoodPicture();
    for (int32_t y = 100; y < 140; ++y)
      for (int32_t x = 40; x < 360; ++x) two.At(x, y) = PackArgb(255, 225, 230, 240);  // light terrain
    ASSERT_TRUE(SavePng(GoodPicture(), Path("src/art/one.png"), error)) << error;
    ASSERT_TRUE(SaveBmp24(two, Path("src/art/two.bmp"), error)) << error;
    ASSERT_TRUE(WriteWholeFile(Path("src/pack.txt"), PackText, error)) << error;
  }
  // Uses EXPECT_ because gtest's fatal checks need a void function; after a failed read the test
  // goes on.
  static std::string Bytes(const std::string& path) {
    std::string bytes, error;
    EXPECT_TRUE(ReadWholeFile(path, bytes, error)) << error;
    return bytes;
  }
};

TEST_F(PackUnpackTest, PackThenUnpackThenPackGivesTheSameBytes) {
  WriteSource();
  std::ostringstream out, err;
  ASSERT_EQ(PackCommand(Path("src/pack.txt"), Path("game"), out, err), 0) << err.str();
  // The game's own reader sees what the source says.
  const std::string catalogue = Bytes(Path("game/palyak.dat"));
  // `code START` becomes the numbers 712 and 42616, and the UTF-8 pair C5 91 (ő) becomes the
  // single Windows-1250 byte F5. rfind from position 0 gives 0 only if the catalogue begins with
  // this text.
  EXPECT_EQ(catalogue.rfind("5\r\nlevel%.2d.bmp\r\n712\r\n42616\r\nEls\xF5 l\xE9p\xE9s\r\n", 0), 0u) << catalogue;

  ASSERT_EQ(UnpackCommand(Path("game"), Path("again/pack.txt"), false, out, err), 0) << err.str();
  ASSERT_EQ(PackCommand(Path("again/pack.txt"), Path("game2"), out, err), 0) << err.str();
  for (const char* file : {"palyak.dat", "level01.bmp", "level02.bmp"}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(Bytes(Path("game/") + file), Bytes(Path("game2/") + file));
  }
  // Two equal packed folders could still hold the same mistake, so one packed picture is also
  // compared with the drawn one.
  Bitmap32 packed, drawn;
  std::string error;
  ASSERT_TRUE(LoadBmpPicture(Path("game/level02.bmp"), packed, error)) << error;
  ASSERT_TRUE(LoadBmpPicture(Path("src/art/two.bmp"), drawn, error)) << error;
  EXPECT_EQ(packed.Pixels, drawn.Pixels);

  // Unpacking again over the source is refused unless asked for.
  std::ostringstream refused;
  EXPECT_EQ(UnpackCommand(Path("game"), Path("again/pack.txt"), false, out, refused), 1);
  EXPECT_NE(refused.str().find("exists already; give --force"), std::string::npos) << refused.str();
  EXPECT_EQ(UnpackCommand(Path("game"), Path("again/pack.txt"), true, out, err), 0) << err.str();
}

TEST_F(PackUnpackTest, PackRefusesBrokenSourcesAndWritesNothing) {
  const struct {
    const char* name;
    // Both empty means no edit. Otherwise the first match is replaced, so `from` must occur in
    // PackText: `flow 2` finds the second level, as the first has `flow 4`.
    std::string from, to;  // an edit of PackText
    bool transparent;      // one.png gets a transparent pixel
    std::string error;
  } cases[] = {
      {"parse error", "flow 2", "flow two", false, "line 21: `flow` needs a whole number"},
      {"missing picture", "art/two.bmp", "art/three.bmp", false, "line 16: cannot read '" + Path("src/art/three.bmp") + "': File not found"},
      {"not a picture kind", "art/two.bmp", "pack.txt", false, "line 16: the picture '" + Path("src/pack.txt") + "' is neither a PNG nor a BMP picture (by its first bytes, whatever its name)"},
      {"pattern without a number", "level%.2d.bmp", "level.bmp", false,
       "pattern: it gives the same picture name 'level.bmp' to two levels"},
      {"pattern leaving the folder", "level%.2d.bmp", "../level%d.bmp", false,
       "pattern: the picture name '../level1.bmp' must be a plain file name"},
      {"transparent pixel", "", "", true, "has transparent pixels (the first at x 3, y 4)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written afresh each round, so the edit of the case before does not carry over.
    WriteSource();
    std::string text = PackText, error;
    if (!c.from.empty()) text.replace(text.find(c.from), c.from.size(), c.to);
    ASSERT_TRUE(WriteWholeFile(Path("src/pack.txt"), text, error));
    if (c.transparent) {
      Bitmap32 one = GoodPicture();
      one.At(3, 4) = PackArgb(0, 255, 255, 255);
      ASSERT_TRUE(SavePng(one, Path("src/art/one.png"), error)) << error;
    }
    std::filesystem::remove_all(Path("game"));
    std::ostringstream out, err;
    EXPECT_EQ(PackCommand(Path("src/pack.txt"), Path("game"), out, err), 1);
    EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("Nothing written."), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Path("game")));
  }
}

TEST_F(PackUnpackTest, PackNamesTheProblemsOfWhatItWrote) {
  WriteSource();
  std::string text = PackText, error;
  // Puts the second level's goal one above its total of 300; the search passes the first level by,
  // which has `goal 500`. The whole error output is compared below, so a "Nothing written." line
  // would fail this test.
  text.replace(text.find("goal 100"), 8, "goal 301");
  ASSERT_TRUE(WriteWholeFile(Path("src/pack.txt"), text, error));
  std::ostringstream out, err;
  EXPECT_EQ(PackCommand(Path("src/pack.txt"), Path("game"), out, err), 1);
  EXPECT_EQ(err.str(),
            "level 2: the goal 301 is more than the particle total 300: the level cannot be won\n"
            "1 problem(s) in the packed folder; see above.\n");
}

}  // namespace
