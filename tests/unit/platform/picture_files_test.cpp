// Level pictures through SDL_LoadBMP and PNG files through SDL_image.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/in_out_error.h"
#include "platform/platform_hooks.h"
#include "platform/sdl/picture_files.h"
#include "platform/sdl/sdl_platform.h"

namespace {
// The names are fixed within one temporary folder, so each test needs a name of its own or it
// overwrites another's file.
std::string TempPath(const std::string& name) { return testing::TempDir() + "vamo_art_" + name; }

// Saves a surface as BMP, loads it back through the game's loader.
Bitmap32 RoundTripBmp(SDL_Surface* surface, const std::string& name) {
  // Takes over the surface and frees it, so callers must set the pixels and palette first and not
  // touch the surface afterwards. A failed save or load is recorded with EXPECT, since a function
  // returning a value cannot use ASSERT.
  const std::string path = TempPath(name);
  EXPECT_EQ(SDL_SaveBMP(surface, path.c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(surface);
  Bitmap32 loaded;
  std::string error;
  EXPECT_TRUE(LoadBmpPicture(path, loaded, error)) << error;
  return loaded;
}

// Pure blue and pure green reveal swapped channels, and the last colour, whose blue is one higher
// than its red and green, reveals even a rounding error of one.
const uint32_t Colours[4] = {0x00FFFFFFu, 0x000000FFu, 0x0000FF00u, 0x00D7D7D8u};  // RGB only

TEST(BmpLoaderTest, TwentyFourBitPixelsArriveExactAndOpaque) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(s, nullptr);
  for (int i = 0; i < 4; ++i) {
    // Rows are stepped by pitch, not by 2 × 3 = 6 bytes, because SDL may pad them. Pixel 3 thus
    // lies at pitch + 3.
    auto* p = static_cast<uint8_t*>(s->pixels) + (i / 2) * s->pitch + (i % 2) * 3;
    // RGB24 keeps red at the lowest address whatever the machine's byte order, hence the single
    // byte writes.
    p[0] = uint8_t(Colours[i] >> 16);
    p[1] = uint8_t(Colours[i] >> 8);
    p[2] = uint8_t(Colours[i]);
  }
  const Bitmap32 b = RoundTripBmp(s, "24.bmp");
  ASSERT_EQ(b.Width, 2);
  ASSERT_EQ(b.Height, 2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(b.At(i % 2, i / 2), Colours[i] | 0xFF000000u) << i;
}

TEST(BmpLoaderTest, PalettedPixelsArriveExact) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 8, SDL_PIXELFORMAT_INDEX8);
  ASSERT_NE(s, nullptr);
  SDL_Color palette[4];
  for (int i = 0; i < 4; ++i)
    palette[i] = SDL_Color{uint8_t(Colours[i] >> 16), uint8_t(Colours[i] >> 8), uint8_t(Colours[i]), 255};
  // The palette has to be in place before saving, because the BMP file stores it along with the
  // indices.
  SDL_SetPaletteColors(s->format->palette, palette, 0, 4);
  auto* p = static_cast<uint8_t*>(s->pixels);
  // The indices run backwards, so pixel 0 has index 3 and must come back as Colours[3]; a loader
  // that ignored the indices would give the wrong order.
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(3 - i);
  const Bitmap32 b = RoundTripBmp(s, "8.bmp");
  ASSERT_EQ(b.Width, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(b.At(i, 0), Colours[3 - i] | 0xFF000000u) << i;
}

TEST(BmpLoaderTest, ThirtyTwoBitPicturesBecomeOpaque) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  *static_cast<uint32_t*>(s->pixels) = 0x40FF8000u;
  // The pixel was written with alpha 0x40, yet 255 must come back: level pictures do not carry
  // transparency.
  const Bitmap32 b = RoundTripBmp(s, "32.bmp");
  ASSERT_EQ(b.Width, 1);
  EXPECT_EQ(AlphaOf(b.At(0, 0)), 255);
}

TEST(BmpLoaderTest, MissingAndBrokenFilesGiveAnErrorNamingTheFile) {
  const std::string broken = TempPath("broken.bmp");
  // The text begins with the BMP signature, so looking at the first two bytes is not enough to
  // reject it. The temporary stream closes at the end of this statement, before the loader reads
  // the file.
  std::ofstream(broken, std::ios::binary) << "BM this is not a picture";
  for (const std::string& path : {TempPath("missing.bmp"), broken}) {
    Bitmap32 b;
    std::string error;
    EXPECT_FALSE(LoadBmpPicture(path, b, error));
    EXPECT_EQ(error.rfind("Cannot open level picture '" + path + "': ", 0), 0u) << error;
    // A reason must follow the prefix; the prefix alone is not enough.
    EXPECT_GT(error.size(), ("Cannot open level picture '" + path + "': ").size());
  }
}

TEST(BmpLoaderTest, ErrorsSayInPlainWordsWhatIsWrongWithTheFile) {
  alarm(20);  // a pipe that blocked again would end the test, not hang it
  const std::string pipePath = TempPath("pipe.bmp");
  // mkfifo fails if the name exists, for instance after an earlier run that was cut short.
  std::remove(pipePath.c_str());
  // Opening a pipe for reading normally blocks until a writer comes, and none does here, so the
  // loader has to check the file type first.
  ASSERT_EQ(mkfifo(pipePath.c_str(), 0600), 0);
  // Each part has about 150 characters, but together they exceed MaxQuotedNameLength. The message
  // must cut the name there and add byte 0x85, the ellipsis of Windows-1250.
  const std::string longName = TempPath(std::string(150, 'n') + "/" + std::string(150, 'm') + ".bmp");
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {TempPath("missing.bmp"), "Cannot open level picture '" + TempPath("missing.bmp") + "': File not found"},
      {pipePath, "Cannot open level picture '" + pipePath + "': Not a regular file: " + pipePath},
      {longName, "Cannot open level picture '" + longName.substr(0, MaxQuotedNameLength) + "\x85': File not found"},
  };
  for (const auto& c : cases) {
    Bitmap32 b;
    std::string error;
    EXPECT_FALSE(LoadBmpPicture(c.path, b, error));
    EXPECT_EQ(error, c.error);
  }
  std::remove(pipePath.c_str());
  // Cancels the timer, which would otherwise end the process during a later test.
  alarm(0);
}

TEST(BmpLoaderTest, AHeaderClaimingAHugePictureIsRefusedBeforeAnythingIsAllocated) {
  // A 54-byte 24-bit header claiming 60000 x 60000 pixels (about 10 GiB), no pixels.
  unsigned char header[54] = {'B', 'M'};
  // Writes four bytes, lowest first, as BMP headers need: 60000 is 0xEA60 and becomes 60 EA 00 00.
  auto put = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) header[at + i] = uint8_t(v >> (8 * i));
  };
  put(10, 54);
  put(14, 40);
  put(18, 60000);
  put(22, 60000);
  // One plane and 24 bits per pixel are two-byte fields; their high bytes stay zero from the
  // array's initialiser.
  header[26] = 1;
  header[28] = 24;
  const std::string path = TempPath("huge.bmp");
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
  Bitmap32 b;
  std::string error;
  EXPECT_FALSE(LoadBmpPicture(path, b, error));
  // Naming the size shows that the claimed dimensions caused the refusal, not the absent pixel
  // data.
  EXPECT_NE(error.find("60000 x 60000"), std::string::npos) << error;
  EXPECT_EQ(b.Width, 0);
}

TEST(SdlPlatformTest, InstallsTheBmpLoaderAsThePictureLoader) {
  std::string error;
  // Must come before LoadPictureFile, which reaches the BMP loader only through the hook installed
  // here.
  ASSERT_TRUE(InitSdlPlatform(error)) << error;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(s, nullptr);
  const std::string path = TempPath("hook.bmp");
  ASSERT_EQ(SDL_SaveBMP(s, path.c_str()), 0);
  SDL_FreeSurface(s);
  Bitmap32 b;
  EXPECT_TRUE(LoadPictureFile(path, b, error)) << error;
  EXPECT_EQ(b.Width, 3);
  EXPECT_FALSE(LoadPictureFile(TempPath("nope.bmp"), b, error));
  EXPECT_NE(error.find("nope.bmp"), std::string::npos);
  ShutdownSdlPlatform();
}

TEST(PngTest, SaveAndLoadKeepEveryChannel) {
  Bitmap32 b;
  b.SetSize(3, 2);
  // Alphas 0x01 and 0xFE sit next to the extremes, so a loader that rounded them to fully
  // transparent or fully opaque would fail.
  const uint32_t values[6] = {0x00000000u, 0xFFFFFFFFu, 0x80FF0000u, 0x0100FF00u, 0xFE0000FFu, 0x7F123456u};
  for (int i = 0; i < 6; ++i) b.Pixels[size_t(i)] = values[i];
  const std::string path = TempPath("roundtrip.png");
  std::string error;
  ASSERT_TRUE(SavePng(b, path, error)) << error;
  Bitmap32 loaded;
  ASSERT_TRUE(LoadPngFile(path, loaded, error)) << error;
  ASSERT_EQ(loaded.Width, 3);
  ASSERT_EQ(loaded.Height, 2);
  // Fully transparent pixels may lose their colour; every other pixel must be exact.
  for (int i = 1; i < 6; ++i) EXPECT_EQ(loaded.Pixels[size_t(i)], values[i]) << i;
  EXPECT_EQ(AlphaOf(loaded.Pixels[0]), 0);
}

TEST(PngTest, GarbageInMemoryIsAnErrorNotACrash) {
  // Seven bytes are fewer than the eight of a PNG signature, and only the first four of them match
  // it.
  const unsigned char junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
  Bitmap32 b;
  std::string error;
  EXPECT_FALSE(LoadPngFromMemory(junk, sizeof junk, b, error));
  EXPECT_FALSE(error.empty());
}
}  // namespace
