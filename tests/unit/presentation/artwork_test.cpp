// Every built-in image against the rules the game relies on: its size, how its alpha
// channel is used, and the colour class of the pixels that reach the field.
#include <gtest/gtest.h>

#include <functional>
#include <queue>
#include <set>
#include <string>

#include "presentation/artwork_lists.h"
#include "presentation/sdl/artwork_loader.h"
#include "world/field.h"

namespace {

// Pixel classes by the field's colour rules. Alpha plays no part in them, so a translucent pixel
// has no class here and Is rejects it.
enum class Cls { Empty, Water, Goal, Light, Hard };
// The tests run in a fixed order and the first match wins, which gives each colour exactly one
// class. Hard is what remains: a colour that is not empty, water, goal or light.
Cls ClassOf(uint32_t argb) {
  const int32_t v = PackedOf(argb);
  if (IsEmpty(v)) return Cls::Empty;
  if (v == WaterColour) return Cls::Water;
  if (IsGoal(v)) return Cls::Goal;
  return IsLight(v) ? Cls::Light : Cls::Hard;
}
// False for every class unless the pixel is fully opaque. A failed Is(..., Empty) therefore does
// not mean the pixel is filled; it may be transparent or an anti-aliased edge.
bool Is(const Bitmap32& b, int x, int y, Cls c) { return AlphaOf(b.At(x, y)) == 255 && ClassOf(b.At(x, y)) == c; }
// Brightness from 0 to 255 with weights 3, 6 and 1: yellow gives (765 + 1530) / 10 = 229, pure
// blue only 25. Alpha is ignored, so a caller with shaped images has to test it separately.
int Luma(uint32_t p) { return (RedOf(p) * 3 + GreenOf(p) * 6 + BlueOf(p)) / 10; }

class ArtworkTest : public testing::Test {
 protected:
  // Runs once before the first test of a suite, not before each test, and fills the global lists
  // that the tests then read. ArtworkRowTest inherits it and loads the images again for its own
  // suite.
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(LoadArtwork(error)) << error;
  }
};

enum class AlphaUse { Opaque, Shaped };  // Shaped: transparent corners, opaque parts

// One image and what is expected of it. The common rules are tested from Alpha, the picture's own
// rules from Check.
struct ImageRow {
  const char* Name;
  // Picks the list: true for EszkozList, false for BitmapList. Index counts from 0 in each, so the
  // same number can occur twice in the table.
  bool Stamp;
  int Index;
  AlphaUse Alpha;
  // May be null when the common rules are enough. It runs after the size has been asserted, so it
  // can use fixed coordinates.
  std::function<void(const Bitmap32&)> Check;
};

// Pixels reachable from (x, y) through 4-neighbours accepted by `pass`.
std::set<std::pair<int, int>> Flood(const Bitmap32& b, int x, int y, const std::function<bool(int, int)>& pass) {
  std::set<std::pair<int, int>> seen;
  std::queue<std::pair<int, int>> todo;
  todo.push({x, y});
  while (!todo.empty()) {
    auto [cx, cy] = todo.front();
    todo.pop();
    // The order matters: Contains comes first so that pass never reads outside the picture, and a
    // pixel enters seen only once it is accepted. A failed insert means it was visited before,
    // which ends the loop. A rejected start pixel gives an empty set.
    if (!b.Contains(cx, cy) || !pass(cx, cy) || !seen.insert({cx, cy}).second) continue;
    // Neighbours are queued untested and filtered when they are taken out. Diagonals are left out,
    // so a channel joined only at a corner counts as closed.
    todo.push({cx + 1, cy});
    todo.push({cx - 1, cy});
    todo.push({cx, cy + 1});
    todo.push({cx, cy - 1});
  }
  return seen;
}

// The body is a 5 × 5 square whose only water pixels are the two of the eye, on row 2: columns 1
// and 2 for the left cursor, 2 and 3 for the right one.
void CheckCursor(const Bitmap32& b, int eyeX) {
  int hard = 0, water = 0;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      hard += Is(b, x, y, Cls::Hard);
      water += Is(b, x, y, Cls::Water);
    }
  // 23 hard and 2 water make up all 25 pixels, so no pixel of another class can hide in the body.
  EXPECT_EQ(hard, 23);
  EXPECT_EQ(water, 2);
  EXPECT_TRUE(Is(b, eyeX, 2, Cls::Water));
  EXPECT_TRUE(Is(b, eyeX + 1, 2, Cls::Water));
  EXPECT_EQ(PackedOf(b.At(2, 1)), 65535);  // the yellow body is hard by the rules
  // Row 5 and column 5 border the body below and on the right and must be opaque pixels of the
  // empty class.
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(Is(b, 5, i, Cls::Empty));
    EXPECT_TRUE(Is(b, i, 5, Cls::Empty));
  }
}

// All four bounds are inclusive. The assertion leaves this function at the first bright pixel, but
// the calling check goes on with its next line.
void CheckRowsDark(const Bitmap32& b, int top, int bottom, int x0, int x1) {
  for (int y = top; y <= bottom; ++y)
    for (int x = x0; x <= x1; ++x) ASSERT_LT(Luma(b.At(x, y)), 150) << x << "," << y;
}

// Some outline-dark pixels inside the label band, none just outside it (except frame).
void CheckLabelRows(const Bitmap32& b, int top, int bottom, int x0, int x1) {
  // Dark pixels of one row. The alpha test keeps out dark colour values stored under transparent
  // pixels, which nobody would see.
  auto darkIn = [&](int row) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) n += AlphaOf(b.At(x, row)) > 128 && Luma(b.At(x, row)) < 90;
    return n;
  };
  int inside = 0;
  for (int y = top; y <= bottom; ++y) inside += darkIn(y);
  // The count is for the whole band, so single rows inside it may be without ink.
  EXPECT_GT(inside, 20) << "label rows " << top << ".." << bottom;
  // The row directly beside the band is left untested as tolerance: for a band of 19 to 38 the
  // clear rows are 17 and 40. For this reason top must be at least 2, as it is for CodeBox, where
  // row 0 is read.
  EXPECT_EQ(darkIn(top - 2), 0) << "above label rows " << top;
  EXPECT_EQ(darkIn(bottom + 2), 0) << "below label rows " << bottom;
}

// Samples the outer three pixels at the middle of each side of a 300 × 200 card. The far sides are
// counted back from 299 and 199.
void CheckResultCardMargin(const Bitmap32& b) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(AlphaOf(b.At(150, i)), 0);
    EXPECT_EQ(AlphaOf(b.At(i, 100)), 0);
    EXPECT_EQ(AlphaOf(b.At(299 - i, 100)), 0);
    EXPECT_EQ(AlphaOf(b.At(150, 199 - i)), 0);
  }
  // Just inside the top margin the frame has to be nearly opaque.
  EXPECT_GT(AlphaOf(b.At(150, 5)), 200);
}

// The picture is 21 × 21 with its centre at (10, 10). The hole is the 5 × 5 square around it, and
// the ring is opaque straight above at distances 3 and 7.
void CheckHoleAndHaloAlpha(const Bitmap32& b) {
  for (int y = 8; y <= 12; ++y)
    for (int x = 8; x <= 12; ++x) EXPECT_EQ(AlphaOf(b.At(x, y)), 0);
  EXPECT_EQ(AlphaOf(b.At(10, 3)), 255);
  EXPECT_EQ(AlphaOf(b.At(10, 7)), 255);
  EXPECT_LT(AlphaOf(b.At(3, 3)), 255);  // anti-aliased rim on the diagonal
}

// The table is built once, on the first call. Test registration reads it before any image is
// loaded, so a row holds an index and a function to run later, never a reference to a picture.
const std::vector<ImageRow>& Rows() {
  static const std::vector<ImageRow> rows = {
      {"CursorLeft", false, 0, AlphaUse::Opaque, [](const Bitmap32& b) { CheckCursor(b, 1); }},
      {"CursorRight", false, 1, AlphaUse::Opaque, [](const Bitmap32& b) { CheckCursor(b, 2); }},
      {"Eraser", false, 2, AlphaUse::Opaque,
       [](const Bitmap32& b) {
         for (uint32_t p : b.Pixels) EXPECT_EQ(p, 0xFFFFFFFFu);
       }},
      {"ButtonStart", false, 3, AlphaUse::Opaque, nullptr},
      {"ButtonSettings", false, 4, AlphaUse::Opaque, nullptr},
      {"ButtonExit", false, 5, AlphaUse::Opaque, nullptr},
      {"ButtonStartLit", false, 6, AlphaUse::Opaque, nullptr},
      {"ButtonSettingsLit", false, 7, AlphaUse::Opaque, nullptr},
      {"ButtonExitLit", false, 8, AlphaUse::Opaque, nullptr},
      {"TitleBanner", false, 9, AlphaUse::Opaque,
       [](const Bitmap32& b) {
         CheckRowsDark(b, 0, 0, 0, 249);
         CheckRowsDark(b, 99, 99, 0, 249);
       }},
      {"LevelCard", false, 10, AlphaUse::Opaque,
       [](const Bitmap32& b) {
         CheckRowsDark(b, 1, 11, 16, 283);  // between the two rivets
         CheckRowsDark(b, 196, 199, 1, 298);
         // The five label bands lie one below the other. The gap between the first and the second
         // holds the rows 45 to 63 that are tested for ink at the end.
         CheckLabelRows(b, 19, 38, 12, 160);
         CheckLabelRows(b, 71, 83, 12, 160);
         CheckLabelRows(b, 104, 119, 12, 160);
         CheckLabelRows(b, 137, 152, 12, 160);
         CheckLabelRows(b, 167, 179, 12, 160);
         // The value places stay free of label ink.
         for (int y = 45; y < 64; ++y)
           for (int x = 98; x < 290; ++x) ASSERT_GT(Luma(b.At(x, y)), 150);
       }},
      {"PanelBackground", false, 11, AlphaUse::Opaque,
       [](const Bitmap32& b) {
         CheckRowsDark(b, 0, 599, 188, 199);
         CheckRowsDark(b, 346, 348, 4, 186);
         CheckRowsDark(b, 501, 502, 4, 186);
         CheckLabelRows(b, 78, 95, 6, 186);
         CheckLabelRows(b, 157, 177, 6, 186);
         CheckLabelRows(b, 236, 257, 6, 186);
         CheckLabelRows(b, 318, 335, 6, 132);
         CheckLabelRows(b, 356, 370, 6, 186);
         CheckLabelRows(b, 507, 521, 6, 186);
         // The bars and the text lines are drawn over clear plate.
         for (int y = 200; y < 217; ++y)
           for (int x = 20; x < 180; ++x) ASSERT_GT(Luma(b.At(x, y)), 150);
       }},
      {"SourceMarker", false, 12, AlphaUse::Shaped,
       [](const Bitmap32& b) {
         // Four points on the arms of the diagonal cross, compared as whole ARGB values, so they
         // must be opaque as well as pure red.
         for (const auto& [x, y] : {std::pair{14, 14}, std::pair{5, 5}, std::pair{24, 5}, std::pair{5, 24}})
           EXPECT_EQ(b.At(x, y), 0xFFFF0000u) << x << "," << y;
         // Between the two upper arms the field shows through.
         EXPECT_EQ(AlphaOf(b.At(15, 2)), 0);
         int partial = 0;
         // Only anti-aliased edges give alpha values between 0 and 255, so this count shows that
         // the arms are smoothed.
         for (uint32_t p : b.Pixels) partial += AlphaOf(p) > 0 && AlphaOf(p) < 255;
         EXPECT_GT(partial, 30);
       }},
      {"CodeBox", false, 13, AlphaUse::Shaped,
       [](const Bitmap32& b) {
         for (int y = 19; y <= 44; ++y)
           for (int x = 3; x <= 196; ++x) ASSERT_EQ(AlphaOf(b.At(x, y)), 255) << x << "," << y;
         EXPECT_EQ(AlphaOf(b.At(199, 0)), 0);
         // To the right of the label, which ends by column 139, nothing is drawn above the box.
         EXPECT_EQ(AlphaOf(b.At(180, 10)), 0);
         // One point on each side of the box, where the edge is translucent.
         for (const auto& [x, y] : {std::pair{1, 30}, std::pair{198, 30}, std::pair{100, 17}, std::pair{100, 47}})
           EXPECT_TRUE(AlphaOf(b.At(x, y)) > 0 && AlphaOf(b.At(x, y)) < 255) << x << "," << y;
         // The band check also reads row 23, so the label must end before the line where the code
         // is typed.
         CheckLabelRows(b, 2, 21, 2, 139);
         // The typed code goes at (13, 26): clear box there.
         for (int y = 26; y < 42; ++y)
           for (int x = 13; x < 190; ++x) ASSERT_GT(Luma(b.At(x, y)), 150);
       }},
      {"Halo", false, 14, AlphaUse::Shaped,
       [](const Bitmap32& b) {
         CheckHoleAndHaloAlpha(b);
         // Bluish at the top of the ring. DiggingHalo is tested at the same point for the
         // opposite, since colour is what tells the two apart.
         EXPECT_GT(BlueOf(b.At(10, 1)), RedOf(b.At(10, 1)));
       }},
      {"LevelCompleteCard", false, 15, AlphaUse::Shaped,
       [](const Bitmap32& b) {
         CheckResultCardMargin(b);
         std::set<int> inner;
         for (int y = 10; y < 190; ++y)
           for (int x = 10; x < 290; ++x) inner.insert(AlphaOf(b.At(x, y)));
         // The set is sorted, so its first and last elements are the lowest and highest alpha.
         // Values between them are allowed, as smoothed letter edges need them.
         EXPECT_EQ(*inner.begin(), 223);  // texture
         EXPECT_EQ(*inner.rbegin(), 255);  // letters
         EXPECT_EQ(AlphaOf(b.At(150, 5)), 255);  // frame
       }},
      {"StageCompleteCard", false, 16, AlphaUse::Shaped,
       [](const Bitmap32& b) {
         CheckResultCardMargin(b);
         // Unlike LevelCompleteCard, every inner pixel has the texture's alpha, so this card
         // carries no opaque lettering of its own.
         for (int y = 12; y < 188; ++y)
           for (int x = 12; x < 288; ++x) ASSERT_EQ(AlphaOf(b.At(x, y)), 223) << x << "," << y;
       }},
      {"FinalCard", false, 17, AlphaUse::Opaque, nullptr},
      {"DiggingHalo", false, 18, AlphaUse::Shaped,
       [](const Bitmap32& b) {
         CheckHoleAndHaloAlpha(b);
         // Image 14 is Halo. Both halos must have the same shape to the last edge pixel; only
         // their colours may differ.
         for (int i = 0; i < 21 * 21; ++i)
           ASSERT_EQ(AlphaOf(b.Pixels[size_t(i)]), AlphaOf(BitmapList[14].Pixels[size_t(i)])) << i;
         EXPECT_GT(RedOf(b.At(10, 1)), BlueOf(b.At(10, 1)));
         EXPECT_GT(BlueOf(b.At(7, 10)), RedOf(b.At(7, 10)));  // the blue square round the hole
       }},
      {"DiggerIcon", false, 19, AlphaUse::Shaped, nullptr},
      {"MenuBubble", false, 20, AlphaUse::Shaped,
       [](const Bitmap32& b) {
         // About half transparent: 117 to 137 passes.
         EXPECT_NEAR(AlphaOf(b.At(5, 5)), 127, 10);
         // No pixel comes near opaque, so what lies behind the bubble shows through everywhere.
         // This is also why the common test calls a pixel visible from alpha 100 and not from 255.
         for (uint32_t p : b.Pixels) EXPECT_LE(AlphaOf(p), 140);
         EXPECT_GT(Luma(b.At(3, 4)), Luma(b.At(7, 8)));  // darker to the lower right
       }},
      {"Barrier", true, 0, AlphaUse::Opaque,
       [](const Bitmap32& b) {
         int empty = 0;
         for (int y = 0; y < 10; ++y)
           for (int x = 0; x < 100; ++x) {
             // The border must be hard without a gap, while inside it both classes occur. Neither
             // place may have translucent pixels, because Is rejects them.
             const bool border = x == 0 || y == 0 || x == 99 || y == 9;
             if (border) { ASSERT_TRUE(Is(b, x, y, Cls::Hard)) << x << "," << y; }
             else { ASSERT_TRUE(Is(b, x, y, Cls::Hard) || Is(b, x, y, Cls::Empty)) << x << "," << y; }
             empty += Is(b, x, y, Cls::Empty);
           }
         EXPECT_GT(empty, 200);
         // Four stripes: row 5 changes from white to stripe four times.
         int stripes = 0;
         // Counts the changes from empty to hard, read from left to right. Column 0 is hard border
         // and starts no stripe, and the loop ends before column 99, so the right border is not
         // taken for a fifth one.
         for (int x = 1; x < 99; ++x) stripes += Is(b, x, 5, Cls::Hard) && Is(b, x - 1, 5, Cls::Empty);
         EXPECT_EQ(stripes, 4);
       }},
      {"Chute", true, 1, AlphaUse::Shaped,
       [](const Bitmap32& b) {
         // The mouth is in the top row near the left corner, the exit in the bottom row near the
         // right one, with hard wall in both corners.
         for (int x = 2; x <= 6; ++x) EXPECT_TRUE(Is(b, x, 0, Cls::Empty)) << x;
         for (int x = 74; x <= 77; ++x) EXPECT_TRUE(Is(b, x, 79, Cls::Empty)) << x;
         EXPECT_TRUE(Is(b, 0, 0, Cls::Hard));
         EXPECT_TRUE(Is(b, 79, 79, Cls::Hard));
         // Follows the channel from its mouth through opaque empty pixels; finding (75, 79) in the
         // result shows that it is open all the way to the exit.
         const auto channel = Flood(b, 4, 0, [&](int x, int y) { return Is(b, x, y, Cls::Empty); });
         EXPECT_TRUE(channel.count({75, 79}));
         // Walls close the channel: no empty pixel of it touches a translucent pixel.
         for (const auto& [x, y] : channel)
           for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
             if (b.Contains(x + dx, y + dy)) { ASSERT_EQ(AlphaOf(b.At(x + dx, y + dy)), 255) << x << "," << y; }
       }},
      {"Football", true, 2, AlphaUse::Shaped,
       [](const Bitmap32& b) {
         int hard = 0, light = 0, empty = 0, other = 0;
         for (int y = 0; y < 50; ++y)
           for (int x = 0; x < 50; ++x) {
             // Smoothed edge pixels are skipped, so the counts hold only fully opaque ones.
             if (AlphaOf(b.At(x, y)) != 255) continue;
             switch (ClassOf(b.At(x, y))) {
               case Cls::Hard: ++hard; break;
               case Cls::Light: ++light; break;
               case Cls::Empty: ++empty; break;
               // Water and goal colours end up here. The count must stay 0, or parts of the ball
               // would pass for water or for a goal.
               default: ++other;
             }
           }
         EXPECT_GT(hard, 300);
         EXPECT_GT(light, 600);
         EXPECT_GT(empty, 0);
         // Some empty-coloured pixels are tolerated, but fewer than a tenth of the light ones:
         // with 605 light pixels the limit is 60, so 59 may be empty.
         EXPECT_LT(empty, light / 10);
         EXPECT_EQ(other, 0);
       }},
      {"Foot", true, 3, AlphaUse::Shaped,
       [](const Bitmap32& b) {
         int opaque = 0;
         for (int y = 0; y < 35; ++y)
           for (int x = 0; x < 50; ++x)
             if (AlphaOf(b.At(x, y)) == 255) {
               ++opaque;
               // Smoothed edges may have any colour, but each opaque pixel of the foot has to be
               // hard.
               ASSERT_TRUE(Is(b, x, y, Cls::Hard)) << x << "," << y;
             }
         EXPECT_GT(opaque, 600);
         EXPECT_LT(Luma(b.At(30, 28)), 40);
       }},
      {"VerticalTube", true, 4, AlphaUse::Opaque,
       [](const Bitmap32& b) {
         for (int y = 0; y < 130; ++y)
           for (int x = 0; x < 24; ++x) {
             // The cross-section is the same in every row: light in columns 0 to 2, hard in 3 and
             // 4, an empty bore in 5 to 20, light in 21 and 22, hard in 23.
             const Cls want = x <= 2 || x == 21 || x == 22 ? Cls::Light
                              : x == 3 || x == 4 || x == 23 ? Cls::Hard
                                                            : Cls::Empty;
             ASSERT_TRUE(Is(b, x, y, want)) << x << "," << y;
           }
         EXPECT_EQ(PackedOf(b.At(3, 50)), 0);
       }},
      {"Ball", true, 5, AlphaUse::Shaped,
       [](const Bitmap32& b) {
         // Down the middle column the ball is light in its upper part and hard from row 13 on.
         for (int y = 7; y <= 12; ++y) EXPECT_TRUE(Is(b, 13, y, Cls::Light)) << y;
         for (int y = 13; y <= 26; ++y) EXPECT_TRUE(Is(b, 13, y, Cls::Hard)) << y;
         EXPECT_TRUE(Is(b, 13, 1, Cls::Hard));  // the ring
         EXPECT_TRUE(Is(b, 1, 14, Cls::Hard));
         for (uint32_t p : b.Pixels)
           if (AlphaOf(p) == 255) { EXPECT_TRUE(ClassOf(p) == Cls::Hard || ClassOf(p) == Cls::Light); }
       }},
      {"HorizontalTube", true, 6, AlphaUse::Opaque,
       [](const Bitmap32& b) {
         for (int y = 0; y < 20; ++y)
           for (int x = 0; x < 45; ++x) {
             // Rows 2 to 17 stay empty, a bore of 16 pixels like that of VerticalTube. Rows 1 and
             // 18 are hard except for their leftmost pixel, which is light.
             Cls want = Cls::Empty;
             if (y == 0 || y == 19) want = Cls::Hard;
             if (y == 1 || y == 18) want = x == 0 ? Cls::Light : Cls::Hard;
             ASSERT_TRUE(Is(b, x, y, want)) << x << "," << y;
           }
         EXPECT_EQ(PackedOf(b.At(20, 0)), 0);
       }},
      {"Collector", true, 7, AlphaUse::Shaped,
       [](const Bitmap32& b) {
         int green = 0;
         for (int x = 0; x < 25; ++x) green += Is(b, x, 54, Cls::Goal);
         // The goal pixels are all in row 54, since the next loop demands hard for whatever else
         // is drawn.
         EXPECT_EQ(green, 13);
         // The test is for alpha above 0, not for 255, so smoothed edges are ruled out in this
         // picture.
         for (int y = 0; y < 60; ++y)
           for (int x = 0; x < 25; ++x)
             if (y != 54 && AlphaOf(b.At(x, y)) > 0) { ASSERT_TRUE(Is(b, x, y, Cls::Hard)) << x << "," << y; }
         for (const int row : {8, 22, 28, 37}) {
           int baffle = 0;
           // The side walls are counted too, so the limit of 10 asks for clearly more than two
           // thin walls.
           for (int x = 0; x < 25; ++x) baffle += Is(b, x, row, Cls::Hard);
           EXPECT_GT(baffle, 10) << row;
         }
         EXPECT_TRUE(Is(b, 8, 8, Cls::Hard));    // first baffle from the left
         EXPECT_TRUE(Is(b, 17, 22, Cls::Hard));  // second from the right
         // Water entering at the top zigzags down to the green row and nowhere else.
         const auto inside = Flood(b, 12, 0, [&](int x, int y) { return AlphaOf(b.At(x, y)) == 0; });
         // The inside of this picture is transparent, not painted in the empty colour, so the
         // flood follows alpha 0. Row 53 is the last one above the goal pixels.
         EXPECT_TRUE(inside.count({12, 53}));
         // The goal row must close the shaft over its full width; a single gap would let the flood
         // run on below it.
         for (const auto& [x, y] : inside) ASSERT_LT(y, 54);
         // The space beside the shaft is transparent as well, so a hole in the wall would let the
         // flood reach this point.
         EXPECT_FALSE(inside.count({0, 30}));
         EXPECT_TRUE(Is(b, 12, 55, Cls::Hard) && Is(b, 12, 56, Cls::Hard));
       }},
      {"TJunction", true, 8, AlphaUse::Shaped,
       [](const Bitmap32& b) {
         // The cross channel is three pixels high and runs the full width; the stem, three pixels
         // wide, leaves it downwards to the bottom edge.
         for (int x = 0; x < 30; ++x)
           for (int y = 12; y <= 14; ++y) ASSERT_TRUE(Is(b, x, y, Cls::Empty)) << x << "," << y;
         for (int y = 12; y < 30; ++y)
           for (int x = 14; x <= 16; ++x) ASSERT_TRUE(Is(b, x, y, Cls::Empty)) << x << "," << y;
         EXPECT_TRUE(Is(b, 15, 5, Cls::Hard));
         EXPECT_TRUE(Is(b, 8, 20, Cls::Hard));
         // Columns 13 and 17 are the walls right beside the stem's columns 14 to 16.
         EXPECT_TRUE(Is(b, 13, 20, Cls::Hard));
         EXPECT_TRUE(Is(b, 17, 20, Cls::Hard));
       }},
      {"LowerHalfDisc", true, 9, AlphaUse::Shaped,
       [](const Bitmap32& b) {
         for (int y = 0; y < 30; ++y)
           for (int x = 0; x < 30; ++x) {
             // The disc begins at row 15. UpperHalfDisc ends at row 11, so the two at one position
             // leave rows 12 to 14 free, the height of the TJunction channel.
             if (y <= 14) { ASSERT_EQ(AlphaOf(b.At(x, y)), 0); }
             else if (AlphaOf(b.At(x, y)) == 255) { ASSERT_TRUE(Is(b, x, y, Cls::Hard)); }
           }
         EXPECT_TRUE(Is(b, 15, 15, Cls::Hard));
         EXPECT_TRUE(Is(b, 15, 28, Cls::Hard));
       }},
      {"UpperHalfDisc", true, 10, AlphaUse::Shaped,
       [](const Bitmap32& b) {
         for (int y = 0; y < 30; ++y)
           for (int x = 0; x < 30; ++x) {
             if (y >= 12) { ASSERT_EQ(AlphaOf(b.At(x, y)), 0); }
             else if (AlphaOf(b.At(x, y)) == 255) { ASSERT_TRUE(Is(b, x, y, Cls::Hard)); }
           }
         EXPECT_TRUE(Is(b, 15, 11, Cls::Hard));
         EXPECT_TRUE(Is(b, 15, 1, Cls::Hard));
       }},
      {"LeftHalfDisc", true, 11, AlphaUse::Shaped,
       [](const Bitmap32& b) {
         for (int y = 0; y < 30; ++y)
           for (int x = 16; x < 30; ++x) ASSERT_EQ(AlphaOf(b.At(x, y)), 0);
         // The channel enters from the left edge and stops at the hard pixel in column 15, so it
         // is a dead end.
         for (int y = 12; y <= 14; ++y) {
           for (int x = 0; x <= 14; ++x) ASSERT_TRUE(Is(b, x, y, Cls::Empty)) << x << "," << y;
           EXPECT_TRUE(Is(b, 15, y, Cls::Hard));
         }
         EXPECT_TRUE(Is(b, 10, 5, Cls::Hard));
         EXPECT_TRUE(Is(b, 10, 22, Cls::Hard));
       }},
  };
  return rows;
}

// Turns each table row into a test of its own, so a failure names the image and the others still
// run.
class ArtworkRowTest : public ArtworkTest, public testing::WithParamInterface<ImageRow> {};

TEST_P(ArtworkRowTest, MatchesItsRow) {
  const ImageRow& row = GetParam();
  const Bitmap32& b = row.Stamp ? EszkozList[size_t(row.Index)] : BitmapList[size_t(row.Index)];
  const TImageSize size = row.Stamp ? EszkozListSizes[size_t(row.Index)] : BitmapListSizes[size_t(row.Index)];
  // Sizes are asserted, not just expected: the row's Check reads fixed coordinates and must not
  // run on a picture of another size.
  ASSERT_EQ(b.Width, size.Width);
  ASSERT_EQ(b.Height, size.Height);
  ASSERT_EQ(b.Pixels.size(), size_t(size.Width) * size_t(size.Height));
  // The loader has to leave each image in this state, whatever its alpha channel holds.
  EXPECT_EQ(b.DrawMode, dmOpaque);
  EXPECT_EQ(b.MasterAlpha, 255);
  EXPECT_EQ(b.StretchFilter, sfNearest);
  if (row.Alpha == AlphaUse::Opaque) {
    for (uint32_t p : b.Pixels) ASSERT_EQ(AlphaOf(p), 255);
  } else {
    // A shaped image needs at least one fully transparent and one clearly visible pixel, so
    // neither a lost alpha channel nor a blank picture passes.
    int transparent = 0, visible = 0;
    for (uint32_t p : b.Pixels) {
      transparent += AlphaOf(p) == 0;
      visible += AlphaOf(p) >= 100;
    }
    EXPECT_GT(transparent, 0);
    EXPECT_GT(visible, 0);
  }
  if (row.Check) row.Check(b);
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lists, ArtworkRowTest, testing::ValuesIn(Rows()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ArtworkTest, ListsHaveTheirFixedLengths) {
  EXPECT_EQ(BitmapList.size(), 21u);
  EXPECT_EQ(EszkozList.size(), 12u);
  // 21 bitmaps and 12 stamps make 33. A new image needs a row in the table as well as a new length
  // here.
  EXPECT_EQ(Rows().size(), 33u);
}

TEST_F(ArtworkTest, LitButtonsKeepTheLettersOfThePlainOnes) {
  // The lit version of a button is three places after the plain one: 3 and 6, 4 and 7, 5 and 8.
  for (int i = 3; i <= 5; ++i) {
    // The darkest outline pixels of the plain button are dark in the lit one too.
    const Bitmap32 &plain = BitmapList[size_t(i)], &lit = BitmapList[size_t(i + 3)];
    int outline = 0, kept = 0, glow = 0;
    for (size_t p = 0; p < plain.Pixels.size(); ++p) {
      if (Luma(plain.Pixels[p]) < 30) {
        ++outline;
        // The lit limit is looser than the plain one, 60 against 30, as the glow may brighten the
        // outline slightly.
        kept += Luma(lit.Pixels[p]) < 60;
      }
      // Counts pixels that are pure white in the plain button and turn to strong red with little
      // blue in the lit one.
      glow += plain.Pixels[p] == 0xFFFFFFFFu && RedOf(lit.Pixels[p]) > 200 && BlueOf(lit.Pixels[p]) < 150;
    }
    EXPECT_GT(outline, 100) << i;
    EXPECT_GT(kept, outline * 9 / 10) << i;
    EXPECT_GT(glow, 200) << i;  // yellow around the letters
  }
}

TEST_F(ArtworkTest, WindowIconIsSixteenColoursWithAMask) {
  Bitmap32 icon;
  std::string error;
  ASSERT_TRUE(LoadWindowIcon(icon, error)) << error;
  ASSERT_EQ(icon.Width, 32);
  ASSERT_EQ(icon.Height, 32);
  std::set<uint32_t> colours;
  int transparent = 0;
  for (uint32_t p : icon.Pixels) {
    // The mask knows only on and off, so partial alpha is an error here.
    ASSERT_TRUE(AlphaOf(p) == 0 || AlphaOf(p) == 255);
    // Colours under the mask are not counted; the limit of 16 is for visible pixels.
    if (AlphaOf(p) == 0) ++transparent;
    else colours.insert(p);
  }
  EXPECT_LE(colours.size(), 16u);
  EXPECT_TRUE(colours.count(0xFFFFFFFFu));  // the white letter
  EXPECT_TRUE(colours.count(0xFF0000FFu));  // the blue drop
  EXPECT_GT(transparent, 200);
  EXPECT_EQ(AlphaOf(icon.At(0, 0)), 0);
}

TEST_F(ArtworkTest, ReloadingGivesTheSameImages) {
  // A copy is needed because the second load fills the same global list.
  const std::vector<Bitmap32> before = BitmapList;
  std::string error;
  ASSERT_TRUE(LoadArtwork(error)) << error;
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i].Pixels, BitmapList[i].Pixels) << i;
}
}  // namespace
