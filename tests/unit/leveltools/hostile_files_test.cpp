// Level packs come from others: what stands at a file's name (a folder, a pipe, a
// device, an empty or outsize picture) is refused at once in plain words, and what the
// tool writes never goes through a link it did not make.
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "contact_sheet.h"
#include "folder_check.h"
#include "levels/level_catalogue.h"
#include "level_fixture.h"
#include "pack_command.h"
#include "platform/sdl/picture_files.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The start of a PNG: its signature and a header chunk claiming width x height.
std::string PngHeader(uint32_t width, uint32_t height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  png += std::string("\0\0\0\x0dIHDR", 8);
  for (uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(char((v >> shift) & 0xff));
  png += std::string("\x08\x06\0\0\0\0\0\0\0", 9);  // 8-bit RGBA, a CRC left wrong
  return png;
}

TEST_F(LevelToolTest, WhatIsNoRegularFileIsRefusedAtOnce) {
  fs::create_directories(Path("folder"));
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  const struct {
    std::string path, message;
  } cases[] = {
      {Path("folder"), "cannot read '" + Path("folder") + "': it is a folder"},
      {Path("fifo"), "cannot read '" + Path("fifo") + "': Not a regular file: " + Path("fifo")},
      {"/dev/zero", "cannot read '/dev/zero': Not a regular file: /dev/zero"},
  };
  for (const auto& c : cases) {
    std::string bytes, error;
    EXPECT_FALSE(ReadWholeFile(c.path, bytes, error)) << c.path;
    EXPECT_EQ(error, c.message);
    // The same reader serves every command: pack's source and check's catalogue.
    std::ostringstream out, err;
    EXPECT_EQ(PackCommand(c.path, Path("game"), out, err), 1);
    EXPECT_EQ(err.str(), c.message + "\n");
  }
  fs::create_directories(Path("pack"));
  fs::create_symlink("/dev/zero", Path("pack/palyak.dat"));
  EXPECT_EQ(CheckGameFolder(Path("pack")),
            std::vector<std::string>{"palyak.dat: cannot read '" + Path("pack/palyak.dat") +
                                     "': Not a regular file: " + Path("pack/palyak.dat")});
}

// The start of a BMP: its file header and an info header claiming width x height.
std::string BmpHeader(int32_t width, int32_t height) {
  std::string bmp = "BM";
  const auto add = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) bmp.push_back(char((v >> (8 * i)) & 0xff));
  };
  add(54 + uint32_t(width) * uint32_t(height) * 3, 4);
  add(0, 4);
  add(54, 4);
  add(40, 4);
  add(uint32_t(width), 4);
  add(uint32_t(height), 4);
  add(1, 2);
  add(24, 2);
  bmp.append(24, '\0');  // no compression, the rest of the info header
  return bmp;
}

TEST_F(LevelToolTest, EmptyAndOutsizePicturesAreRefusedBeforeDecoding) {
  std::ofstream(Path("empty.png")).close();
  std::ofstream(Path("empty.bmp")).close();
  std::ofstream(Path("huge.png"), std::ios::binary) << PngHeader(20000, 20000);
  std::ofstream(Path("wide.png"), std::ios::binary) << PngHeader(4097, 1);
  // The name says nothing: the bytes tell the format, and the header its size.
  std::ofstream(Path("huge-bmp.png"), std::ios::binary) << BmpHeader(20000, 20000);
  std::ofstream(Path("huge-png.bmp"), std::ios::binary) << PngHeader(20000, 20000);
  std::ofstream(Path("text.png"), std::ios::binary) << "level picture";
  const struct {
    const char* name;
    std::string message;
  } cases[] = {
      {"empty.png", "the picture '" + Path("empty.png") + "' is empty"},
      {"empty.bmp", "the picture '" + Path("empty.bmp") + "' is empty"},
      {"huge-bmp.png", "the picture '" + Path("huge-bmp.png") +
                           "' claims 20000 x 20000 pixels; the game reads at most 4096 x 4096"},
      {"huge-png.bmp", "the picture '" + Path("huge-png.bmp") +
                           "' claims 20000 x 20000 pixels; the game reads at most 4096 x 4096"},
      {"text.png", "the picture '" + Path("text.png") +
                       "' is neither a PNG nor a BMP picture (by its first bytes, whatever its name)"},
      {"huge.png", "the picture '" + Path("huge.png") +
                       "' claims 20000 x 20000 pixels; the game reads at most 4096 x 4096"},
      {"wide.png", "the picture '" + Path("wide.png") + "' claims 4097 x 1 pixels; the game reads at most 4096 x 4096"},
  };
  for (const auto& c : cases) {
    Bitmap32 picture;
    std::string error;
    EXPECT_FALSE(LoadAuthorPicture(Path(c.name), picture, error)) << c.name;
    EXPECT_EQ(error, c.message);
  }
  // A good picture is read whichever name it goes by.
  std::string error;
  ASSERT_TRUE(SaveBmp24(GoodPicture(), Path("bmp.png"), error)) << error;
  ASSERT_TRUE(SavePng(GoodPicture(), Path("png.bmp"), error)) << error;
  for (const char* name : {"bmp.png", "png.bmp"}) {
    Bitmap32 picture;
    EXPECT_TRUE(LoadAuthorPicture(Path(name), picture, error)) << error;
    EXPECT_EQ(picture.Pixels, GoodPicture().Pixels) << name;
  }
}

TEST_F(LevelToolTest, OutputsAreNotWrittenThroughLinksUnlessForced) {
  const std::string folder = WriteFolder("game", OneGoodLevel(), {GoodPicture()});
  const std::string catalogue = Read(JoinPath(folder, "palyak.dat"));
  std::ofstream(Path("outside.txt")) << "not yours";
  fs::create_directories(Path("out"));
  fs::create_symlink(Path("outside.txt"), Path("out/palyak.dat"));
  fs::create_symlink(Path("outside.txt"), Path("sheet.png"));

  std::string error;
  EXPECT_FALSE(WriteWholeFile(Path("out/palyak.dat"), catalogue, error));
  EXPECT_EQ(error, "'" + Path("out/palyak.dat") + "' is a link; nothing is written through it (give --force to do so)");
  std::ostringstream out, err;
  EXPECT_EQ(ContactSheetCommand(folder, Path("sheet.png"), out, err), 1);
  EXPECT_NE(err.str().find("is a link"), std::string::npos) << err.str();
  EXPECT_EQ(Read(Path("outside.txt")), "not yours");

  // Pack looks at every output before it writes one.
  {
    const char* const source = "pattern level%.2d.bmp\nlevel\ncode START\npicture one.bmp\nstage 1\nnumber 1\n"
                               "flow 4\nhold 3000\ntotal 2000\ngoal 500\ntools\ntext a\ntext\ntext\ntext\n";
    ASSERT_TRUE(WriteWholeFile(Path("one.bmp"), Read(JoinPath(folder, "level01.bmp")), error)) << error;
    ASSERT_TRUE(WriteWholeFile(Path("pack.txt"), source, error)) << error;
    std::ostringstream packed, refused;
    EXPECT_EQ(PackCommand(Path("pack.txt"), Path("out"), packed, refused), 1);
    EXPECT_EQ(refused.str(), "'" + Path("out/palyak.dat") +
                                 "' is a link; nothing is written through it (give --force to do so)\nNothing written.\n");
    EXPECT_FALSE(fs::exists(Path("out/level01.bmp")));
  }
  // A pipe or a folder where the output goes is no file to write either.
  ASSERT_EQ(::mkfifo(Path("out/fifo").c_str(), 0600), 0);
  EXPECT_FALSE(WriteWholeFile(Path("out/fifo"), catalogue, error));
  EXPECT_EQ(error, "cannot write '" + Path("out/fifo") + "': not a regular file");
  EXPECT_FALSE(WriteWholeFile(Path("out"), catalogue, error));

  // Asked for, the link itself is replaced; what it pointed to is left alone.
  EXPECT_TRUE(WriteWholeFile(Path("out/palyak.dat"), catalogue, error, true)) << error;
  EXPECT_EQ(Read(Path("outside.txt")), "not yours");
  EXPECT_FALSE(fs::is_symlink(Path("out/palyak.dat")));
  EXPECT_EQ(Read(Path("out/palyak.dat")), catalogue);
}

TEST_F(LevelToolTest, APackPastTheGamesLevelLimitOrItsDiskIsRefusedBeforeTheFirstWrite) {
  std::string error;
  ASSERT_TRUE(SaveBmp24(GoodPicture(), Path("one.bmp"), error)) << error;
  std::string text = "pattern level%.5d.bmp\n";
  for (int32_t k = 0; k <= MaxLevelCount; ++k)
    text += "level\nnumbers 712 " + std::to_string(k) +
            "\npicture one.bmp\nstage 1\nnumber 1\nflow 4\nhold 3000\ntotal 2000\ngoal 500\ntext\ntext\ntext\ntext\n";
  ASSERT_TRUE(WriteWholeFile(Path("pack.txt"), text, error)) << error;
  std::ostringstream out, err;
  EXPECT_EQ(PackCommand(Path("pack.txt"), Path("game"), out, err), 1);
  EXPECT_EQ(err.str(), Path("pack.txt") + ": line " + std::to_string(13 * MaxLevelCount + 2) +
                           ": level 1001: the game reads at most 1000 levels; nothing after this line is read\n"
                           "Nothing written.\n");
  EXPECT_FALSE(fs::exists(Path("game")));

  // The disk's free room is looked at before the first write, from the nearest folder
  // that exists.
  EXPECT_EQ(NoRoomForPack(Path("game/deeper"), 1), "");
  const std::string refused = NoRoomForPack(Path("game/deeper"), uint64_t{1} << 62);
  EXPECT_EQ(refused.rfind("'" + Path("game/deeper") + "': the pack needs 4398046511104 MB and its disk has ", 0), 0u)
      << refused;
  EXPECT_NE(refused.find(" MB free; nothing is written"), std::string::npos) << refused;
}

TEST_F(LevelToolTest, ASheetOfAHugeCatalogueShowsItsFirstLevels) {
  LevelSource source = OneGoodLevel();
  source.Pattern = "level.bmp";  // every level shows the one picture
  source.Levels.resize(9, source.Levels[0]);
  const std::string folder = WriteFolder("game", source, {GoodPicture()});
  std::ostringstream out, err;
  // The cap made small: a row of four levels and one more.
  EXPECT_EQ(ContactSheetCommand(folder, Path("sheet.png"), out, err, false, 5), 0) << err.str();
  EXPECT_EQ(err.str(), "note: the sheet shows the first 5 of 9 levels\n");
  Bitmap32 sheet;
  std::string error;
  ASSERT_TRUE(LoadPngFile(Path("sheet.png"), sheet, error)) << error;
  EXPECT_EQ(sheet.Height, 10 + 2 * (200 + 48 + 10));
  // The full cap keeps the sheet within what the game's own picture reader opens.
  EXPECT_LE(10 + (MaxSheetLevels + 3) / 4 * (200 + 48 + 10), MaxPictureSide);
}

}  // namespace
