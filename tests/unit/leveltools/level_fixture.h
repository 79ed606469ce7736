// Small level packs written to a temporary folder for the level tool tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "catalogue_writer.h"
#include "levelpack/level_files.h"
#include "levelpack/level_source.h"
#include "platform/bmp_writer.h"
#include "platform/sdl/sdl_platform.h"
#include "world/field.h"

// The colour constants are packed values while a bitmap holds ARGB, so a colour goes through here
// before it is stored in a pixel.
inline uint32_t Opaque(int32_t packed) { return ArgbOfPacked(packed); }

// A playable picture: white, a black floor with a green goal on it, one source marker.
inline Bitmap32 GoodPicture() {
  Bitmap32 p;
  p.SetSize(400, 400);
  p.Clear(Opaque(EmptyColour));
  for (int32_t x = 0; x < 400; ++x) p.At(x, 390) = Opaque(FloorColour);
  // The strip lies directly on the floor row. Tests that remove the goal repeat these coordinates,
  // so change them together.
  for (int32_t x = 150; x < 250; ++x) p.At(x, 389) = Opaque(GoalColour);
  p.At(200, 30) = Opaque(SourceMarkerColour);
  return p;
}

// The values stay within the limits of CheckGameFolder, such as a goal of 500 out of 2000
// particles. Some tests search the written catalogue for the stage, number, flow and tools given
// here, so changing them can break those tests.
inline SourceLevel GoodLevel(int32_t codeA, int32_t codeB) {
  SourceLevel l;
  l.CodeA = codeA;
  l.CodeB = codeB;
  l.StageNumber = 1;
  l.LevelNumber = 1;
  l.FlowRate = 4;
  l.HoldTime = 3000;
  l.ParticleTotal = 2000;
  l.Goal = 500;
  l.Tools = {-1, 1};
  l.Texts = {"Els\xF5 sor", "Sz\xF3k\xF6z: eszk\xF6z", "", "Enter: \xFAjra"};
  return l;
}

// Starts the platform once for the suite and gives each test an empty temporary folder of its own,
// removed afterwards.
class LevelToolTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(InitSdlPlatform(error)) << error;
  }
  static void TearDownTestSuite() { ShutdownSdlPlatform(); }

  void SetUp() override {
    // The process id and test name keep parallel runs apart.
    dir_ = std::filesystem::path(testing::TempDir()) /
           ("vamo_leveltools_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that crashed never reached TearDown, so leftovers are cleared first.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Writes a game folder: palyak.dat for `source` and the pictures (level%.2d.bmp).
  std::string WriteFolder(const std::string& name, const LevelSource& source, const std::vector<Bitmap32>& pictures) {
    const std::string folder = Path(name);
    std::filesystem::create_directories(folder);
    std::string error;
    // EXPECT and not ASSERT, because an ASSERT returns without a value and this method returns the
    // folder.
    EXPECT_TRUE(WriteWholeFile(JoinPath(folder, "palyak.dat"), CatalogueBytes(source), error)) << error;
    for (size_t k = 0; k < pictures.size(); ++k) {
      std::string file;
      // Levels count from 1, so pictures[0] becomes level01.bmp. Passing fewer pictures than
      // levels is allowed.
      EXPECT_TRUE(PictureNameOf(source.Pattern, int32_t(k + 1), file, error)) << error;
      EXPECT_TRUE(SaveBmp24(pictures[k], JoinPath(folder, file), error)) << error;
    }
    return folder;
  }

  static LevelSource OneGoodLevel() {
    LevelSource source;
    source.Pattern = "level%.2d.bmp";
    source.Levels = {GoodLevel(712, 42616)};  // START
    return source;
  }

  std::filesystem::path dir_;
};
