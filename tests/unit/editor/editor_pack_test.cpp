/*
 * Drives the editor's pack model through real files: packs are built in memory or opened from a
 * source text, edited, saved into a temporary folder, then compared byte for byte or opened again.
 * One fixture gives each test its own folder and a painted two-level pack; a second, built on it,
 * adds a hand-written three-level source whose comments and spacing have to survive a save.
 * Methods that take a level use its index from 0, while messages and problem reports count levels
 * from 1. The last tests hold the pack to its level limits, both when it is opened and when levels
 * are added.
 */
#include "editor/editor_pack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "editor/child_process.h"
#include "editor/field_tools.h"
#include "editor/level_properties.h"
#include "editor_test_platform.h"
#include "levelpack/level_files.h"
#include "levelpack/level_source.h"
#include "platform/sdl/cp1250_text.h"
#include "platform/sdl/picture_files.h"
#include "world/field.h"

namespace fs = std::filesystem;

namespace {
// Registered during static initialisation, so the environment is in place before the first test
// runs. GoogleTest takes ownership of the object; it must not be deleted here.
const auto* const platform = ::testing::AddGlobalTestEnvironment(new EditorPlatform);

// The whole file, read in binary so that line breaks are not translated and byte comparisons hold
// on every platform. A file that cannot be opened gives an empty string, so two missing files
// would compare equal.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test gets a folder of its own, made before it and removed after it, so saved packs cannot
// leak from one test into the next. Names passed to Path() are relative to that folder.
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
    // Built through the same calls the editor makes, so the pack that comes back has an undo
    // history and counts as modified until it is saved. Level 0 carries floor, source, text, tools
    // and a solution; level 1 has only a goal ellipse.
    EditorPack pack;
    std::string error;
    pack.AddLevel(0);
    // The floor line and the source marker share one begin/end pair, which makes them a single
    // stroke. Painting touches Picture directly; the pair around it is what tells the pack about
    // the change.
    pack.BeginStroke(0);
    PaintLine(pack.Level(0).Picture, 10, 300, 390, 300, FloorColour, 3);
    PlaceSourceMarker(pack.Level(0).Picture, 200, 40);
    pack.EndStroke(0);
    // EXPECT, not ASSERT: the ASSERT macros return without a value, which does not compile in a
    // function that returns a pack.
    EXPECT_TRUE(pack.SetProperty(0, "text1", "Első", error)) << error;
    EXPECT_TRUE(pack.SetProperty(0, "tools", "digger bowl", error)) << error;
    pack.SetSolution(0, "600 key Space\n");
    // A new level goes in behind the index given, so this one becomes index 1 and the next stroke
    // is addressed there. On the empty pack above, the same argument gave index 0.
    pack.AddLevel(0);
    pack.BeginStroke(1);
    FillEllipse(pack.Level(1).Picture, 100, 100, 200, 150, GoalColour);
    pack.EndStroke(1);
    return pack;
  }

  std::string folder_;
};

// Save, open, save elsewhere: the second source and its pictures must equal the first byte for
// byte. Comparing only the reopened values would miss a writer whose output drifts a little with
// each save.
TEST_F(EditorPackTest, SavedPackReopensAndSavesByteForByte) {
  EditorPack pack = TwoLevels();
  std::string error;
  // The subfolder does not exist yet, so the save has to create it.
  ASSERT_TRUE(pack.Save(Path("pack/pack.txt"), error)) << error;
  EXPECT_FALSE(pack.Modified());
  const std::string source = Bytes(Path("pack/pack.txt"));

  EditorPack reopened;
  ASSERT_TRUE(reopened.OpenSource(Path("pack/pack.txt"), error)) << error;
  ASSERT_EQ(reopened.LevelCount(), 2u);
  for (size_t k = 0; k < 2; ++k) {
    // Pixels are compared one by one, so a picture format or conversion that loses colour
    // exactness fails here.
    EXPECT_EQ(reopened.Level(k).Picture.Pixels, pack.Level(k).Picture.Pixels) << k;
    EXPECT_EQ(LevelCode(reopened.Level(k)), LevelCode(pack.Level(k)));
    EXPECT_EQ(reopened.Level(k).Props.Texts, pack.Level(k).Props.Texts);
    EXPECT_EQ(reopened.Level(k).Props.Tools, pack.Level(k).Props.Tools);
  }
  EXPECT_EQ(reopened.Level(0).Solution, "600 key Space\n");

  ASSERT_TRUE(reopened.Save(Path("again/pack.txt"), error)) << error;
  EXPECT_EQ(Bytes(Path("again/pack.txt")), source);
  for (size_t k = 0; k < 2; ++k) {
    // Picture names are relative to the folder of the source, so the same name is looked up under
    // both folders.
    const std::string picture = pack.Level(k).Props.Picture;
    EXPECT_EQ(Bytes(Path("again/" + picture)), Bytes(Path("pack/" + picture))) << picture;
  }
}

// Undo has to mark a picture for writing just as a stroke does. The second save put the flooded
// picture on disk; if the undo only restored the pixels in memory, the third save would leave the
// flooded file behind.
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
  ASSERT_TRUE(pack.Undo().Done);
  // The pack is back at an earlier state, but the disk holds the flooded picture, so it counts as
  // modified.
  EXPECT_TRUE(pack.Modified());
  ASSERT_TRUE(pack.Save(Path("pack.txt"), error)) << error;
  EXPECT_EQ(Bytes(picture), before);
}

// With the two levels called A and B: duplicating index 0 gives A, A', B; moving 2 to 0 gives B,
// A, A'; deleting index 2 leaves B, A.
TEST_F(EditorPackTest, LevelListOperationsKeepEveryLevel) {
  EditorPack pack = TwoLevels();
  const std::string first = LevelCode(pack.Level(0)), second = LevelCode(pack.Level(1));
  const size_t copy = pack.DuplicateLevel(0);
  EXPECT_EQ(copy, 1u);
  EXPECT_EQ(pack.Level(1).Picture.Pixels, pack.Level(0).Picture.Pixels);
  // The copy has the same pixels but its own code, picture name and empty history. With a shared
  // picture name, painting one level would overwrite the other's file on saving.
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
  // The bad value stands on the third line, after the pattern and level lines, and the message
  // must say so along with the file's name.
  EXPECT_FALSE(pack.OpenSource(Path("broken.txt"), error));
  EXPECT_NE(error.find("broken.txt"), std::string::npos) << error;
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
  EXPECT_EQ(pack.LevelCount(), 2u);  // the open pack stays

  ASSERT_TRUE(pack.Save(Path("p/pack.txt"), error)) << error;
  // A valid PNG of the wrong size replaces the second level's picture; the refusal must give both
  // the size found and the file, so an author can tell which picture to mend.
  Bitmap32 small;
  small.SetSize(300, 200);
  small.Clear(0xFFFFFFFFu);
  ASSERT_TRUE(SavePng(small, Path("p/" + pack.Level(1).Props.Picture), error));
  EditorPack other;
  EXPECT_FALSE(other.OpenSource(Path("p/pack.txt"), error));
  EXPECT_NE(error.find("300 x 200"), std::string::npos) << error;
  EXPECT_NE(error.find(pack.Level(1).Props.Picture), std::string::npos) << error;
}

// The pictures are written before the source is replaced, so a failure among them leaves the old
// source whole and the pack still modified.
TEST_F(EditorPackTest, AFailedSaveKeepsTheSavedSource) {
  EditorPack pack = TwoLevels();
  std::string error;
  ASSERT_TRUE(pack.Save(Path("pack.txt"), error)) << error;
  const std::string saved = Bytes(Path("pack.txt"));
  ASSERT_TRUE(pack.SetProperty(0, "flow", "9", error)) << error;
  EXPECT_TRUE(pack.Modified());
  // A picture that cannot be written stops the save before the source is replaced.
  fs::remove(Path(pack.Level(1).Props.Picture));
  // A folder now stands under the picture's name, and a folder cannot be written as a file, so the
  // save must fail at this picture.
  fs::create_directories(Path(pack.Level(1).Props.Picture));
  // Set by hand because the only edit so far is a property of the other level; the flag gives the
  // save a picture to write.
  pack.Level(1).PictureChanged = true;
  EXPECT_FALSE(pack.Save(Path("pack.txt"), error));
  EXPECT_NE(error.find(pack.Level(1).Props.Picture), std::string::npos) << error;
  EXPECT_EQ(Bytes(Path("pack.txt")), saved);
  EXPECT_TRUE(pack.Modified());
  // A half-written copy beside the source would be named pack.txt followed by a dot and more; none
  // may remain after the failure.
  for (const auto& entry : fs::directory_iterator(folder_)) {
    EXPECT_EQ(entry.path().string().find(".txt."), std::string::npos) << "left behind: " << entry.path();
  }
}

TEST(PackProblems, LevelsAndPlacesComeFromTheReport) {
  // The delimiter j is needed because the first problem's text contains a closing bracket followed
  // by a quote, which would end a plain raw string. The pieces join into one line of JSON.
  const std::vector<PackProblem> problems = ParsePackProblems(
      R"j({"packed":2,"problems":[)j"
      R"j({"level":2,"text":"level 2 (level02.bmp) has no goal pixel (pure green, RGB 0, 255, 0)"},)j"
      R"j({"level":1,"x":12,"y":30,"text":"level 1 (level01.bmp) has more than one source marker"},)j"
      R"j({"level":0,"text":"g/palyak.dat: line 7: a number line holds a space"}]})j"
      "\n");
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0].Level, 2);
  // A problem without a place has X at -1. Level is 0 when the problem belongs to no level, as
  // with the third one.
  EXPECT_EQ(problems[0].X, -1);
  EXPECT_EQ(problems[1].Level, 1);
  EXPECT_EQ(problems[1].X, 12);
  EXPECT_EQ(problems[1].Y, 30);
  EXPECT_EQ(problems[2].Level, 0);
  EXPECT_EQ(problems[2].Text, "g/palyak.dat: line 7: a number line holds a space");
}

// Whatever the pack tool prints, the author must see something: output that is not a proper report
// becomes one problem with level 0, no place and a text that is not empty. Only a well-formed
// empty list means no problems.
TEST(PackProblems, ABrokenOrHostileReportIsAProblemNotACrash) {
  // Level and place are judged apart: level 3 with x 4 but no y keeps its level and loses its
  // place, since a place needs both numbers. A level of 99999999999 does not fit 32 bits and falls
  // back to 0.
  const struct {
    const char* output;
    size_t count;
    int32_t level, x;
  } cases[] = {
      // Human text (the pattern line once crashed a number conversion here).
      {"pack.txt: pattern at x 99999999999, y 1/%d.bmp: no %d\nNothing written.\n", 1, 0, -1},
      {"", 1, 0, -1},
      {R"({"problems":[)", 1, 0, -1},
      {R"({"problems":{"level":1}})", 1, 0, -1},
      // Numbers out of range or of the wrong kind leave the problem unplaced.
      {R"({"problems":[{"level":99999999999,"x":-5,"y":2,"text":"t"}]})", 1, 0, -1},
      {R"({"problems":[{"level":"3","x":1.5,"y":2,"text":7}]})", 1, 0, -1},
      {R"({"problems":[{"level":3,"x":4,"text":"no y"}]})", 1, 3, -1},
      {R"({"problems":[]})", 0, 0, -1},
  };
  for (const auto& c : cases) {
    const std::vector<PackProblem> problems = ParsePackProblems(c.output);
    ASSERT_EQ(problems.size(), c.count) << c.output;
    // An empty list has no first problem to look at.
    if (c.count == 0) continue;
    EXPECT_EQ(problems[0].Level, c.level) << c.output;
    EXPECT_EQ(problems[0].X, c.x) << c.output;
    EXPECT_FALSE(problems[0].Text.empty()) << c.output;
  }
}
// The return value, the modified mark and the error text must agree for every value: taken means
// modified and no error, refused means unmodified with an error.
TEST_F(EditorPackTest, ThePackMarksItselfModifiedOnEveryChangeAndOnlyThen) {
  EditorPack pack = TwoLevels();
  std::string error;
  ASSERT_TRUE(pack.Save(Path("pack.txt"), error)) << error;
  const struct {
    const char* key;
    const char* value;
    bool taken;
  } cases[] = {
      {"flow", "9", true},     {"code", "masik2", true},    {"text2", "Harmadik", true},
      {"flow", "101", false},  {"goal", "-1", false},      {"code", "??", false},
      {"colour", "1", false},  {"hold", "600001", false},  {"stage", "x", false},
  };
  for (const auto& c : cases) {
    // Opened afresh for each case, because one accepted change would leave the mark set and hide a
    // refused value that wrongly sets it.
    EditorPack reopened;
    ASSERT_TRUE(reopened.OpenSource(Path("pack.txt"), error)) << error;
    ASSERT_FALSE(reopened.Modified());
    // Cleared first, so a text found afterwards can only come from this call.
    error.clear();
    EXPECT_EQ(reopened.SetProperty(1, c.key, c.value, error), c.taken) << c.key << " " << c.value;
    EXPECT_EQ(reopened.Modified(), c.taken) << c.key << " " << c.value;
    EXPECT_EQ(error.empty(), c.taken) << c.key << " " << c.value << ": " << error;
  }
  EXPECT_FALSE(pack.SetProperty(2, "flow", "1", error));  // no third level
}

// Ids name a level wherever it moves, unlike indices. With ids a, b at the start, the copy and the
// new level give a, c, d, b; reversed that is b, d, c, a.
TEST_F(EditorPackTest, LevelIdsFollowTheLevelsThroughEveryListChange) {
  EditorPack pack = TwoLevels();
  const std::vector<int32_t> first = pack.Order();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_NE(first[0], first[1]);
  const std::string code0 = LevelCode(pack.Level(0)), code1 = LevelCode(pack.Level(1));
  const size_t copy = pack.DuplicateLevel(0);
  const size_t added = pack.AddLevel(copy);
  const std::vector<int32_t> ids = pack.Order();
  ASSERT_EQ(ids.size(), 4u);
  EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), 4u) << "ids are never shared";
  EXPECT_EQ(ids[0], first[0]);
  EXPECT_EQ(ids[3], first[1]);
  // A drag's order: every id once, or nothing changes.
  EXPECT_FALSE(pack.Reorder({ids[0], ids[1], ids[2]}));
  // The three refused orders leave one id out, name one twice and name one that does not exist.
  // The second and third have the right length, so checking the length alone would let them
  // through.
  EXPECT_FALSE(pack.Reorder({ids[0], ids[0], ids[2], ids[3]}));
  EXPECT_FALSE(pack.Reorder({ids[0], ids[1], ids[2], 9999}));
  EXPECT_EQ(pack.Order(), ids);
  ASSERT_TRUE(pack.Reorder({ids[3], ids[2], ids[1], ids[0]}));
  EXPECT_EQ(LevelCode(pack.Level(0)), code1);
  EXPECT_EQ(LevelCode(pack.Level(3)), code0);
  // The added level was at index 2 of four and the order was reversed, so it is now at 3 - 2 = 1.
  EXPECT_EQ(pack.IndexOfId(ids[added]), 3 - added);
  pack.DeleteLevel(0);
  // An id that is no longer in the pack answers with the level count, one past the last index;
  // callers must compare before using the result as an index.
  EXPECT_EQ(pack.IndexOfId(ids[3]), pack.LevelCount());
  EXPECT_EQ(pack.IndexOfId(ids[0]), 2u);
}
// Opening must refuse a picture name that leads out of the source's folder, since a later save
// writes to the same name.
TEST_F(EditorPackTest, APictureOutsideThePackIsRefusedOnOpening) {
  EditorPack pack = TwoLevels();
  std::string error;
  ASSERT_TRUE(pack.Save(Path("pack/pack.txt"), error)) << error;
  const std::string picture = pack.Level(1).Props.Picture;
  // A picture that is there: only its name is wrong.
  fs::create_directories(Path("victim"));
  fs::copy_file(Path("pack/" + picture), Path("victim/v.png"));
  const std::string source = Bytes(Path("pack/pack.txt"));
  const size_t at = source.find("picture " + picture);
  ASSERT_NE(at, std::string::npos) << source;
  for (const std::string& name : {std::string("../victim/v.png"), std::string("pictures/../../victim/v.png"),
                                  Path("victim/v.png")}) {
    // Each name is put into the untouched source, not into the previous edit. They cover climbing
    // out at once, climbing out after entering a subfolder, and a full path.
    std::string edited = source;
    // 8 is the length of the word picture with its space; the name follows directly.
    edited.replace(at, 8 + picture.size(), "picture " + name);
    std::ofstream(Path("pack/pack.txt"), std::ios::binary) << edited;
    EditorPack opened;
    EXPECT_FALSE(opened.OpenSource(Path("pack/pack.txt"), error)) << name;
    EXPECT_NE(error.find("outside the pack"), std::string::npos) << error;
    EXPECT_EQ(opened.LevelCount(), 0u);
  }
}
// The default hold time of a new level is tied to the shipped pack: if most of those levels change
// theirs, this test asks for the default to follow.
TEST(NewLevel, HoldsTheWaterAsLongAsMostShippedLevels) {
  // The tests run in tests/; the shipped pack source is the game's own.
  std::string text, error;
  ASSERT_TRUE(ReadWholeFile("../levels/pack.txt", text, error)) << error;
  LevelSource source;
  std::vector<std::string> errors;
  ASSERT_TRUE(ParseLevelSource(text, source, errors));
  std::map<int32_t, int32_t> count;
  for (const SourceLevel& l : source.Levels) ++count[l.HoldTime];
  // The map is sorted by hold time and max_element returns the first of equals, so on a tie the
  // shortest hold time wins.
  const auto usual = std::max_element(count.begin(), count.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
  // A source without levels would give an empty map; this stops before its end is dereferenced.
  ASSERT_NE(usual, count.end());
  EditorPack pack;
  pack.AddLevel(0);
  EXPECT_EQ(pack.Level(0).Props.HoldTime, usual->first);
}
// A source may name one picture twice, but in the editor each level paints its own. The first
// level keeps the name and the second is given a new one on opening.
TEST_F(EditorPackTest, TwoLevelsNamingOnePictureEachGetTheirOwn) {
  EditorPack pack = TwoLevels();
  std::string error;
  ASSERT_TRUE(pack.Save(Path("pack/pack.txt"), error)) << error;
  const std::string first = pack.Level(0).Props.Picture, second = pack.Level(1).Props.Picture;
  std::string source = Bytes(Path("pack/pack.txt"));
  const size_t at = source.find("picture " + second);
  ASSERT_NE(at, std::string::npos);
  source.replace(at, 8 + second.size(), "picture " + first);
  std::ofstream(Path("pack/pack.txt"), std::ios::binary) << source;
  const std::string firstBytes = Bytes(Path("pack/" + first));

  EditorPack shared;
  ASSERT_TRUE(shared.OpenSource(Path("pack/pack.txt"), error)) << error;
  // Opening already changed a picture name, so the pack differs from its file and needs saving.
  EXPECT_TRUE(shared.Modified());
  EXPECT_EQ(shared.Level(0).Props.Picture, first);
  EXPECT_NE(shared.Level(1).Props.Picture, first);
  shared.BeginStroke(1);
  FillEllipse(shared.Level(1).Picture, 10, 10, 390, 390, GoalColour);
  shared.EndStroke(1);
  ASSERT_TRUE(shared.Save(Path("pack/pack.txt"), error)) << error;
  EXPECT_EQ(Bytes(Path("pack/" + first)), firstBytes) << "painting level 2 repainted level 1";
  EditorPack reopened;
  ASSERT_TRUE(reopened.OpenSource(Path("pack/pack.txt"), error)) << error;
  // After the save the names differ on disk as well, so opening has nothing left to separate.
  EXPECT_FALSE(reopened.Modified());
  EXPECT_NE(reopened.Level(1).Props.Picture, reopened.Level(0).Props.Picture);
}
}  // namespace

namespace {
// Three levels as an author writes them: comments of their own, a stage separator,
// odd spacing, and a last line without a break.
const char* const AuthoredSource =
    "# my pack\n"
    "pattern level%.2d.bmp\n"
    "\n"
    "# one: the first drop\n"
    "level\n"
    "code START\n"
    "picture p/one.png\n"
    "stage 1\nnumber 1\nflow   3\nhold 3000\ntotal 600\ngoal 250\n"
    "text  two spaces\ntext\ntext\ntext\n"
    "\n"
    "# two: a wall\n"
    "level\n"
    "code MASIK\n"
    "picture p/two.png\n"
    "stage 1\nnumber 2\nflow 3\nhold 3000\ntotal 600\ngoal 250\ntools digger\n"
    "text\ntext\ntext\ntext\n"
    "\n"
    "# ---------------- stage 2\n"
    "\n"
    "# three: the last\n"
    "level\n"
    "numbers 712 42617\n"
    "picture p/three.png\n"
    "stage 2\nnumber 1\nflow 3\nhold 3000\ntotal 600\ngoal 250\n"
    "text\ntext\ntext\ntext";

// Starts each test with the authored source already open in pack_, so its tests can compare a save
// against the text the author wrote.
class AuthoredPackTest : public EditorPackTest {
 protected:
  void SetUp() override {
    EditorPackTest::SetUp();
    Bitmap32 white;
    // The pictures need the field's full side; opening refuses other sizes.
    white.SetSize(FieldSide, FieldSide);
    white.Clear(ArgbOfPacked(EmptyColour));
    std::string error;
    fs::create_directories(Path("p"));
    for (const char* name : {"p/one.png", "p/two.png", "p/three.png"}) ASSERT_TRUE(SavePng(white, Path(name), error));
    // Binary, so the text on disk is exactly the literal, including the missing break after its
    // last line.
    std::ofstream(Path("pack.txt"), std::ios::binary) << AuthoredSource;
    ASSERT_TRUE(pack_.OpenSource(Path("pack.txt"), error)) << error;
  }
  // Saves over the source that was opened and returns the new text. Each call therefore moves the
  // saved state on.
  std::string Saved() {
    std::string error;
    EXPECT_TRUE(pack_.Save(Path("pack.txt"), error)) << error;
    return Bytes(Path("pack.txt"));
  }
  // The source's text with `from` replaced by `to`.
  static std::string Edited(const std::string& from, const std::string& to) {
    // Replaces the first occurrence only, so `from` must be unique to the level meant: the flow
    // line with three spaces appears in the first block alone. A text that is not found fails the
    // test and returns the source unchanged.
    std::string text = AuthoredSource;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  }
  EditorPack pack_;
};

// Works on a copy of the whole folder, pictures included, so that saving cannot touch the shipped
// files.
TEST_F(EditorPackTest, AnUntouchedShippedPackSavesByteForByte) {
  fs::copy("../levels", Path("levels"), fs::copy_options::recursive);
  const std::string before = Bytes(Path("levels/pack.txt"));
  EditorPack pack;
  std::string error;
  ASSERT_TRUE(pack.OpenSource(Path("levels/pack.txt"), error)) << error;
  ASSERT_TRUE(pack.Save(Path("levels/pack.txt"), error)) << error;
  EXPECT_EQ(Bytes(Path("levels/pack.txt")), before);
}

TEST_F(AuthoredPackTest, SavingKeepsWhatTheAuthorWrote) {
  EXPECT_EQ(Saved(), AuthoredSource);
  std::string error;
  // One property: its line only.
  ASSERT_TRUE(pack_.SetProperty(0, "flow", "5", error)) << error;
  EXPECT_EQ(Saved(), Edited("flow   3\n", "flow   5\n"));
  // A code keeps its form.
  ASSERT_TRUE(pack_.SetProperty(1, "code", "fal", error)) << error;
  // The position comes from the original text and still fits, because turning 3 into 5 kept the
  // length; 10 is the length of the old code line. The code was typed in small letters and is
  // saved in capitals.
  EXPECT_EQ(Saved(), Edited("flow   3\n", "flow   5\n").replace(std::string(AuthoredSource).find("code MASIK"), 10,
                                                                 "code FAL"));
}

TEST_F(AuthoredPackTest, LevelsTakeTheirOwnCommentsAlongAndSeparatorsStay) {
  // The last level first: its comment goes with it, the stage separator stays
  // between the second and third place.
  pack_.MoveLevel(2, 0);
  const std::string moved = Saved();
  // After the move the levels stand three, one, two. The checks below compare positions in the
  // text, which shows the order of levels, comments and separator together.
  const size_t three = moved.find("# three"), one = moved.find("# one"), two = moved.find("# two"),
               stage = moved.find("# ---------------- stage 2");
  ASSERT_NE(three, std::string::npos);
  EXPECT_LT(three, moved.find("numbers 712 42617"));
  EXPECT_LT(moved.find("numbers 712 42617"), one);
  EXPECT_LT(one, stage);
  EXPECT_LT(stage, two);
  // rfind with position 0 can only match at the very start, so this tests that the file begins
  // with the header followed by the moved level and its comment.
  EXPECT_EQ(moved.rfind("# my pack\npattern level%.2d.bmp\n\n# three: the last\nlevel\n", 0), 0u) << moved;
  // Deleted, a level's comment leaves with it; the separator stays.
  pack_.DeleteLevel(2);
  const std::string deleted = Saved();
  EXPECT_EQ(deleted.find("# two"), std::string::npos);
  EXPECT_NE(deleted.find("# ---------------- stage 2"), std::string::npos);
  EditorPack reopened;
  std::string error;
  ASSERT_TRUE(reopened.OpenSource(Path("pack.txt"), error)) << error << "\n" << deleted;
  EXPECT_EQ(reopened.LevelCount(), 2u);
  // Added after the last level.
  pack_.AddLevel(1);
  const std::string added = Saved();
  ASSERT_TRUE(reopened.OpenSource(Path("pack.txt"), error)) << error << "\n" << added;
  ASSERT_EQ(reopened.LevelCount(), 3u);
  // The new level went in behind index 1, where the first authored level now stands.
  EXPECT_LT(added.find("# one"), added.find("code " + LevelCode(pack_.Level(2)))) << added;
  EXPECT_EQ(LevelCode(reopened.Level(2)), LevelCode(pack_.Level(2)));
}

// Everything undo must bring back: order, properties, solution, pixels.
std::string Snapshot(const EditorPack& pack) {
  // One line per level, for comparing pack states. Ids are included so that an undone deletion
  // must bring back the same level, not a lookalike. Tools and solution count by size and pixels
  // by floor colour only, so a change that keeps those numbers does not show.
  std::ostringstream s;
  for (const EditorLevel& l : pack.Levels()) {
    s << l.Id << " " << LevelCode(l) << " " << l.Props.FlowRate << " " << l.Props.Texts[0] << " "
      << l.Props.Tools.size() << " " << l.Solution.size() << " " << l.Props.Picture << " "
      << std::count(l.Picture.Pixels.begin(), l.Picture.Pixels.end(), ArgbOfPacked(FloorColour)) << "\n";
  }
  return s.str();
}

TEST_F(AuthoredPackTest, UndoAndRedoTakeBackEveryChangeOfThePack) {
  std::string error;
  // The order matters, as each change works on the result of those before: the list grows from
  // three to four and five levels and shrinks to four, which is the number of ids the last change
  // reorders.
  const struct {
    const char* name;
    std::function<void(EditorPack&)> change;
  } changes[] = {
      {"stroke", [](EditorPack& p) { p.BeginStroke(1); PaintLine(p.Level(1).Picture, 0, 9, 399, 9, FloorColour, 3);
                                     p.EndStroke(1); }},
      {"property", [&](EditorPack& p) { EXPECT_TRUE(p.SetProperty(0, "flow", "9", error)); }},
      {"code", [&](EditorPack& p) { EXPECT_TRUE(p.SetProperty(2, "code", "HARMAD", error)); }},
      {"tools", [&](EditorPack& p) { EXPECT_TRUE(p.SetProperty(1, "tools", "bowl dome", error)); }},
      {"solution", [](EditorPack& p) { p.SetSolution(0, "10 key Space\n"); }},
      {"add", [](EditorPack& p) { p.AddLevel(0); }},
      {"duplicate", [](EditorPack& p) { p.DuplicateLevel(1); }},
      {"delete", [](EditorPack& p) { p.DeleteLevel(1); }},
      {"move", [](EditorPack& p) { p.MoveLevel(0, 2); }},
      {"reorder", [](EditorPack& p) { const auto o = p.Order(); EXPECT_TRUE(p.Reorder({o[3], o[0], o[1], o[2]})); }},
  };
  std::vector<std::string> states{Snapshot(pack_)};
  for (const auto& c : changes) {
    c.change(pack_);
    // A change the snapshot cannot see would make its undo check pass without testing anything.
    EXPECT_NE(Snapshot(pack_), states.back()) << c.name;
    states.push_back(Snapshot(pack_));
  }
  // states[k] is the pack before change k and states[k + 1] after it. The test comes before the
  // decrement, so k runs from the last change down to 0 without the unsigned value wrapping in the
  // body.
  for (size_t k = std::size(changes); k-- > 0;) {
    const uint64_t revision = pack_.Revision();
    ASSERT_TRUE(pack_.Undo().Done) << changes[k].name;
    // The revision rises on an undo too, though the content goes back; whoever watches it sees
    // every step as new.
    EXPECT_GT(pack_.Revision(), revision);
    EXPECT_EQ(Snapshot(pack_), states[k]) << "after undoing " << changes[k].name;
  }
  EXPECT_FALSE(pack_.Undo().Done);
  EXPECT_EQ(Saved(), AuthoredSource) << "undone to the start, the source is as written";
  for (size_t k = 0; k < std::size(changes); ++k) {
    ASSERT_TRUE(pack_.Redo().Done) << changes[k].name;
    EXPECT_EQ(Snapshot(pack_), states[k + 1]) << "after redoing " << changes[k].name;
  }
  EXPECT_FALSE(pack_.Redo().Done);
  // A new change forgets what could be redone.
  pack_.Undo();
  // The undo just before left a step to redo, so the check below tests that this change drops it.
  pack_.AddLevel(0);
  EXPECT_FALSE(pack_.CanRedo());
}

// Undoing a deletion returns the level together with its history, so a second undo can go on to
// the stroke made before it was deleted.
TEST_F(AuthoredPackTest, ADeletedLevelComesBackWithItsPictureAndItsStrokes) {
  pack_.BeginStroke(1);
  PaintLine(pack_.Level(1).Picture, 0, 9, 399, 9, FloorColour, 3);
  pack_.EndStroke(1);
  const std::string painted = Snapshot(pack_);
  pack_.DeleteLevel(1);
  const HistoryMove back = pack_.Undo();
  ASSERT_TRUE(back.Done);
  EXPECT_TRUE(back.ListChanged);
  EXPECT_EQ(Snapshot(pack_), painted);
  ASSERT_TRUE(pack_.Undo().Done);  // the stroke, on the level that came back
  EXPECT_EQ(std::count(pack_.Level(1).Picture.Pixels.begin(), pack_.Level(1).Picture.Pixels.end(),
                       ArgbOfPacked(FloorColour)),
            0);
}

// The last argument marks a value as typed: successive ones for the same field merge into one step
// until EndTyping. The four values here are one step and the one with the exclamation mark is a
// second, so two undos lead back to the authored text.
TEST_F(AuthoredPackTest, TypingIsOneStepAndAFieldUndoesOnlyItsOwnText) {
  std::string error;
  for (const char* typed : {"E", "El", "Els", "Első"}) ASSERT_TRUE(pack_.SetProperty(0, "text1", typed, error, true));
  pack_.EndTyping();
  ASSERT_TRUE(pack_.SetProperty(0, "text1", "Első!", error, true));
  ASSERT_TRUE(pack_.UndoProperty(0, "text1").Done);
  // Texts are kept in code page 1250, so they are converted before being compared with the UTF-8
  // literal.
  EXPECT_EQ(Cp1250ToUtf8(pack_.Level(0).Props.Texts[0]), "Első");
  ASSERT_TRUE(pack_.UndoProperty(0, "text1").Done);
  // The authored line has two spaces: the first separates the keyword, the second belongs to the
  // text.
  EXPECT_EQ(pack_.Level(0).Props.Texts[0], " two spaces");
  // Ctrl+Z in a field never takes back a stroke, nor another field's change.
  pack_.BeginStroke(0);
  PaintLine(pack_.Level(0).Picture, 0, 9, 399, 9, FloorColour, 3);
  pack_.EndStroke(0);
  EXPECT_FALSE(pack_.UndoProperty(0, "text1").Done);
  ASSERT_TRUE(pack_.SetProperty(0, "flow", "7", error, true));
  EXPECT_FALSE(pack_.UndoProperty(0, "text1").Done);
  // The same property of another level does not match either; field and level must both fit the
  // step.
  EXPECT_FALSE(pack_.UndoProperty(1, "flow").Done);
  EXPECT_TRUE(pack_.UndoProperty(0, "flow").Done);
  EXPECT_TRUE(pack_.RedoProperty(0, "flow").Done);
  EXPECT_EQ(pack_.Level(0).Props.FlowRate, 7);
  // A refused value changes nothing and is no step.
  EXPECT_FALSE(pack_.SetProperty(0, "flow", "1000", error, true));
  // The step undone is the redone flow of 7, back to the authored 3. Had the refused 1000 been
  // recorded, this undo would have stopped at 7.
  EXPECT_TRUE(pack_.Undo().Done);
  EXPECT_EQ(pack_.Level(0).Props.FlowRate, 3);
}
}  // namespace

namespace {
TEST_F(AuthoredPackTest, EveryLevelDeletedAndOneAddedIsStillASource) {
  // Index 0 each time, as the remaining levels move down after a deletion.
  for (int k = 0; k < 3; ++k) pack_.DeleteLevel(0);
  pack_.AddLevel(0);
  const std::string text = Saved();
  EXPECT_EQ(text.rfind("# my pack\npattern level%.2d.bmp\n", 0), 0u) << text;
  EXPECT_NE(text.find("# ---------------- stage 2"), std::string::npos) << "a separator is never dropped";
  EditorPack reopened;
  std::string error;
  ASSERT_TRUE(reopened.OpenSource(Path("pack.txt"), error)) << error << "\n" << text;
  EXPECT_EQ(reopened.LevelCount(), 1u);
}

// A source of `count` complete level blocks, every one naming one.png.
std::string SourceOfLevels(size_t count) {
  std::string text = "pattern level%.4d.bmp\n";
  for (size_t k = 0; k < count; ++k)
    text += "level\nnumbers 712 " + std::to_string(k) +
            "\npicture one.png\nstage 1\nnumber 1\nflow 3\nhold 3000\ntotal 600\ngoal 250\ntext\ntext\ntext\ntext\n";
  return text;
}

TEST_F(EditorPackTest, APackPastTheGamesLevelLimitIsRefusedBeforeAPictureIsRead) {
  std::string error;
  ASSERT_TRUE(WriteWholeFile(Path("pack.txt"), SourceOfLevels(size_t(MaxLevelCount) + 1), error)) << error;
  EditorPack pack;
  EXPECT_FALSE(pack.OpenSource(Path("pack.txt"), error));
  EXPECT_EQ(error, Path("pack.txt") + ":\nline " + std::to_string(13 * MaxLevelCount + 2) +
                       ": level 1001: the game reads at most 1000 levels; nothing after this line is read");
  EXPECT_EQ(pack.LevelCount(), 0u);
}

TEST_F(EditorPackTest, AFullPackTakesNoMoreLevels) {
  EditorPack pack(3);  // the limit made small; the game's own is MaxLevelCount
  for (int k = 0; k < 3; ++k) {
    EXPECT_FALSE(pack.Full()) << k;
    pack.AddLevel(pack.LevelCount());
  }
  EXPECT_TRUE(pack.Full());
  // A full pack answers with an existing index instead of a new one: the index given, or the last
  // when that is past the end, as 9 becomes 2. Callers can select the result either way.
  EXPECT_EQ(pack.AddLevel(2), 2u);
  EXPECT_EQ(pack.AddLevel(9), 2u);
  EXPECT_EQ(pack.DuplicateLevel(1), 1u);
  EXPECT_EQ(pack.LevelCount(), 3u);
  // Nor does it open a source of more.
  std::string error;
  Bitmap32 white;
  white.SetSize(FieldSide, FieldSide);
  white.Clear(ArgbOfPacked(EmptyColour));
  ASSERT_TRUE(SavePng(white, Path("one.png"), error)) << error;
  ASSERT_TRUE(WriteWholeFile(Path("four.txt"), SourceOfLevels(4), error)) << error;
  // Four levels are well within the game's limit, so this refusal comes from the pack's own and
  // names no line.
  EXPECT_FALSE(pack.OpenSource(Path("four.txt"), error));
  EXPECT_EQ(error, Path("four.txt") + ": 4 levels; the editor holds at most 3");
  ASSERT_TRUE(WriteWholeFile(Path("three.txt"), SourceOfLevels(3), error)) << error;
  // Exactly the limit is accepted, and opening replaces the three levels already held, so the two
  // numbers are not added together.
  EXPECT_TRUE(pack.OpenSource(Path("three.txt"), error)) << error;
}
}  // namespace
