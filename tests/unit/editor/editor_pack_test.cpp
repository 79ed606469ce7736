#include "editor/editor_pack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/child_process.h"
#include "editor/field_tools.h"
#include "editor/level_properties.h"
#include "editor_test_platform.h"
#include "platform/sdl/picture_files.h"
#include "world/field.h"

namespace fs = std::filesystem;

namespace {
const auto* const platform = ::testing::AddGlobalTestEnvironment(new EditorPlatform);

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class EditorPackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(MakeTemporaryFolder("vamo-editor-test-", folder_, error)) << error;
  }
  void TearDown() override { RemoveFolder(folder_); }
  std::string Path(const std::string& name) const { return (fs::path(folder_) / name).string(); }

  // Two levels with paint, properties and a solution.
  static EditorPack TwoLevels() {
    EditorPack pack;
    std::string error;
    pack.AddLevel(0);
    pack.BeginStroke(0);
    PaintLine(pack.Level(0).Picture, 10, 300, 390, 300, FloorColour, 3);
    PlaceSourceMarker(pack.Level(0).Picture, 200, 40);
    pack.EndStroke(0);
    SetLevelProperty(pack.Level(0), "text1", "Első", error);
    SetLevelProperty(pack.Level(0), "tools", "digger bowl", error);
    pack.SetSolution(0, "600 key Space\n");
    pack.AddLevel(0);
    pack.BeginStroke(1);
    FillEllipse(pack.Level(1).Picture, 100, 100, 200, 150, GoalColour);
    pack.EndStroke(1);
    return pack;
  }

  std::string folder_;
};

TEST_F(EditorPackTest, SavedPackReopensAndSavesByteForByte) {
  EditorPack pack = TwoLevels();
  std::string error;
  ASSERT_TRUE(pack.Save(Path("pack/pack.txt"), error)) << error;
  EXPECT_FALSE(pack.Modified());
  const std::string source = Bytes(Path("pack/pack.txt"));

  EditorPack reopened;
  ASSERT_TRUE(reopened.OpenSource(Path("pack/pack.txt"), error)) << error;
  ASSERT_EQ(reopened.LevelCount(), 2u);
  for (size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(reopened.Level(k).Picture.Pixels, pack.Level(k).Picture.Pixels) << k;
    EXPECT_EQ(LevelCode(reopened.Level(k)), LevelCode(pack.Level(k)));
    EXPECT_EQ(reopened.Level(k).Props.Texts, pack.Level(k).Props.Texts);
    EXPECT_EQ(reopened.Level(k).Props.Tools, pack.Level(k).Props.Tools);
  }
  EXPECT_EQ(reopened.Level(0).Solution, "600 key Space\n");

  ASSERT_TRUE(reopened.Save(Path("again/pack.txt"), error)) << error;
  EXPECT_EQ(Bytes(Path("again/pack.txt")), source);
  for (size_t k = 0; k < 2; ++k) {
    const std::string picture = pack.Level(k).Props.Picture;
    EXPECT_EQ(Bytes(Path("again/" + picture)), Bytes(Path("pack/" + picture))) << picture;
  }
}

TEST_F(EditorPackTest, UndoneChangesSaveTheOriginalPicture) {
  EditorPack pack = TwoLevels();
  std::string error;
  ASSERT_TRUE(pack.Save(Path("pack.txt"), error)) << error;
  const std::string picture = Path(pack.Level(1).Props.Picture);
  const std::string before = Bytes(picture);
  pack.BeginStroke(1);
  FloodFill(pack.Level(1).Picture, 0, 0, FloorColour);
  pack.EndStroke(1);
  ASSERT_TRUE(pack.Save(Path("pack.txt"), error)) << error;
  EXPECT_NE(Bytes(picture), before);
  ASSERT_TRUE(pack.Undo(1));
  EXPECT_TRUE(pack.Modified());
  ASSERT_TRUE(pack.Save(Path("pack.txt"), error)) << error;
  EXPECT_EQ(Bytes(picture), before);
}

TEST_F(EditorPackTest, LevelListOperationsKeepEveryLevel) {
  EditorPack pack = TwoLevels();
  const std::string first = LevelCode(pack.Level(0)), second = LevelCode(pack.Level(1));
  const size_t copy = pack.DuplicateLevel(0);
  EXPECT_EQ(copy, 1u);
  EXPECT_EQ(pack.Level(1).Picture.Pixels, pack.Level(0).Picture.Pixels);
  EXPECT_NE(LevelCode(pack.Level(1)), first);
  EXPECT_NE(pack.Level(1).Props.Picture, pack.Level(0).Props.Picture);
  EXPECT_FALSE(pack.Level(1).History.CanUndo());
  pack.MoveLevel(2, 0);
  EXPECT_EQ(LevelCode(pack.Level(0)), second);
  EXPECT_EQ(LevelCode(pack.Level(1)), first);
  pack.DeleteLevel(2);
  ASSERT_EQ(pack.LevelCount(), 2u);
  EXPECT_EQ(LevelCode(pack.Level(1)), first);
}

TEST_F(EditorPackTest, BrokenSourcesAndPicturesAreRefusedByName) {
  std::ofstream(Path("broken.txt")) << "pattern level%d.bmp\nlevel\nflow x\n";
  EditorPack pack = TwoLevels();
  std::string error;
  EXPECT_FALSE(pack.OpenSource(Path("broken.txt"), error));
  EXPECT_NE(error.find("broken.txt"), std::string::npos) << error;
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
  EXPECT_EQ(pack.LevelCount(), 2u);  // the open pack stays

  ASSERT_TRUE(pack.Save(Path("p/pack.txt"), error)) << error;
  Bitmap32 small;
  small.SetSize(300, 200);
  small.Clear(0xFFFFFFFFu);
  ASSERT_TRUE(SavePng(small, Path("p/" + pack.Level(1).Props.Picture), error));
  EditorPack other;
  EXPECT_FALSE(other.OpenSource(Path("p/pack.txt"), error));
  EXPECT_NE(error.find("300 x 200"), std::string::npos) << error;
  EXPECT_NE(error.find(pack.Level(1).Props.Picture), std::string::npos) << error;
}

TEST_F(EditorPackTest, AFailedSaveKeepsTheSavedSource) {
  EditorPack pack = TwoLevels();
  std::string error;
  ASSERT_TRUE(pack.Save(Path("pack.txt"), error)) << error;
  const std::string saved = Bytes(Path("pack.txt"));
  SetLevelProperty(pack.Level(0), "flow", "9", error);
  pack.MarkModified();
  // A picture that cannot be written stops the save before the source is replaced.
  fs::remove(Path(pack.Level(1).Props.Picture));
  fs::create_directories(Path(pack.Level(1).Props.Picture));
  pack.Level(1).PictureChanged = true;
  EXPECT_FALSE(pack.Save(Path("pack.txt"), error));
  EXPECT_NE(error.find(pack.Level(1).Props.Picture), std::string::npos) << error;
  EXPECT_EQ(Bytes(Path("pack.txt")), saved);
  EXPECT_TRUE(pack.Modified());
  for (const auto& entry : fs::directory_iterator(folder_)) {
    EXPECT_EQ(entry.path().string().find(".txt."), std::string::npos) << "left behind: " << entry.path();
  }
}

TEST(PackProblems, LevelsAndPlacesAreFoundInTheOutput) {
  const std::vector<PackProblem> problems = ParsePackProblems(
      "Packed 2 level(s) into g.\n"
      "level 2 (level02.bmp) has no goal pixel (pure green, RGB 0, 255, 0)\n"
      "level 1 (level01.bmp) has more than one source marker (at x 12, y 30 and x 40, y 5); ...\n"
      "g/palyak.dat: line 7: a number line holds a space\n"
      "2 problem(s) in the packed folder; see above.\n");
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0].Level, 2);
  EXPECT_EQ(problems[0].X, -1);
  EXPECT_EQ(problems[1].Level, 1);
  EXPECT_EQ(problems[1].X, 12);
  EXPECT_EQ(problems[1].Y, 30);
  EXPECT_EQ(problems[2].Level, 0);
}
}  // namespace
