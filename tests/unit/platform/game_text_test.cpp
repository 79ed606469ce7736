// Anti-aliased game text: Windows-1250 conversion, glyph coverage, placement.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "platform/sdl/cp1250_text.h"
#include "platform/sdl/game_font.h"
#include "platform/sdl/text_renderer.h"

namespace {

class GameTextTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
  static void TearDownTestSuite() {
    CloseGameFonts();
    TTF_Quit();
  }
};

struct Box {
  int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;
};
Box InkBox(const Bitmap32& b, bool (*ink)(uint32_t)) {
  Box box;
  for (int y = 0; y < b.Height; ++y)
    for (int x = 0; x < b.Width; ++x)
      if (ink(b.At(x, y))) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x);
        box.Bottom = std::max(box.Bottom, y);
      }
  return box;
}

TEST(PointSizeTest, NinetySixDpiCharacterHeights) {
  EXPECT_EQ(PointSizeToPixels(14), 19);
  EXPECT_EQ(PointSizeToPixels(12), 16);
  EXPECT_EQ(PointSizeToPixels(9), 12);
  // Text is rasterised at twice the point size: 28 pt is 37 pixels, not 2 × 19.
  EXPECT_EQ(TextRasterPixelSize(14), 37);
  EXPECT_EQ(TextRasterPixelSize(12), 32);
}

struct AccentCase {
  const char* Cp1250;
  const char* Utf8;
  uint32_t CodePoint;
};

const AccentCase Accents[] = {
    {"\xE1", "á", 0xE1},   {"\xE9", "é", 0xE9},   {"\xED", "í", 0xED},   {"\xF3", "ó", 0xF3},
    {"\xF6", "ö", 0xF6},   {"\xF5", "ő", 0x151},  {"\xFA", "ú", 0xFA},   {"\xFC", "ü", 0xFC},
    {"\xFB", "ű", 0x171},  {"\xC1", "Á", 0xC1},   {"\xC9", "É", 0xC9},   {"\xCD", "Í", 0xCD},
    {"\xD3", "Ó", 0xD3},   {"\xD6", "Ö", 0xD6},   {"\xD5", "Ő", 0x150},  {"\xDA", "Ú", 0xDA},
    {"\xDC", "Ü", 0xDC},   {"\xDB", "Ű", 0x170},
};

TEST_F(GameTextTest, HungarianLettersConvertAndHaveRealGlyphs) {
  std::string error;
  TTF_Font* font = GameFont(38, error);
  ASSERT_NE(font, nullptr) << error;
  for (const AccentCase& c : Accents) {
    EXPECT_EQ(Cp1250ToUtf8(c.Cp1250), c.Utf8) << c.Utf8;
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, c.CodePoint)) << c.Utf8;
  }
  // "ò" of the card label is drawn into the artwork from UTF-8; the font has it too.
  EXPECT_TRUE(TTF_GlyphIsProvided32(font, 0xF2));
  EXPECT_EQ(Cp1250ToUtf8("Hib\xE1s p\xE1lyak\xF3" "d."), "Hibás pályakód.");
  EXPECT_EQ(Cp1250ToUtf8(std::string("a\x81z")), "a?z");  // undefined in the code page
}

TEST_F(GameTextTest, AccentedLetterDiffersFromTheMissingGlyphBox) {
  // A private-use code point renders the font's .notdef box; ő must not look like it.
  std::string error;
  TTF_Font* font = GameFont(38, error);
  ASSERT_NE(font, nullptr) << error;
  SDL_Surface* box = TTF_RenderUTF8_Blended(font, "\xEE\x80\x80", SDL_Color{255, 255, 255, 255});
  SDL_Surface* letter = TTF_RenderUTF8_Blended(font, Cp1250ToUtf8("\xF5").c_str(), SDL_Color{255, 255, 255, 255});
  ASSERT_NE(box, nullptr);
  ASSERT_NE(letter, nullptr);
  EXPECT_NE(box->w, letter->w);
  SDL_FreeSurface(box);
  SDL_FreeSurface(letter);
}

TEST_F(GameTextTest, TextIsBlackWithAlphaOnlyAndHalfTheRasterSize) {
  Bitmap32 image;
  std::string error;
  ASSERT_TRUE(RenderGameTextImage("\xC1rv\xEDzt\xFBr\xF5", 14, image, error)) << error;
  // Rasterised at 37 px (28 pt at 96 dpi) and halved: the cell is half that font's line.
  TTF_Font* raster = GameFont(37, error);
  ASSERT_NE(raster, nullptr) << error;
  EXPECT_EQ(image.Height, (TTF_FontHeight(raster) + 1) / 2);
  TTF_Font* tooLarge = GameFont(38, error);
  ASSERT_NE(tooLarge, nullptr) << error;
  ASSERT_NE(TTF_FontHeight(tooLarge), TTF_FontHeight(raster));
  int opaque = 0, partial = 0;
  for (uint32_t p : image.Pixels) {
    EXPECT_EQ(p & 0x00FFFFFFu, 0u);
    if (AlphaOf(p) == 255) ++opaque;
    else if (AlphaOf(p) > 0) ++partial;
  }
  EXPECT_GT(opaque, 20);   // solid stems
  EXPECT_GT(partial, 20);  // anti-aliased edges
  EXPECT_EQ(image.DrawMode, dmBlend);
}

TEST_F(GameTextTest, CellTopLeftLandsOnThePoint) {
  Bitmap32 image;
  std::string error;
  ASSERT_TRUE(RenderGameTextImage("K\xF3" "d: 7", 12, image, error)) << error;
  const Box inImage = InkBox(image, [](uint32_t p) { return AlphaOf(p) != 0; });

  Bitmap32 target;
  target.SetSize(200, 80);
  target.Clear(0xFFFFFFFFu);
  ASSERT_TRUE(DrawGameText(target, 30, 40, "K\xF3" "d: 7", 12, error)) << error;
  const Box onTarget = InkBox(target, [](uint32_t p) { return p != 0xFFFFFFFFu; });
  EXPECT_EQ(onTarget.Left, 30 + inImage.Left);
  EXPECT_EQ(onTarget.Top, 40 + inImage.Top);
  EXPECT_EQ(onTarget.Right, 30 + inImage.Right);
  EXPECT_EQ(onTarget.Bottom, 40 + inImage.Bottom);
  // Ink starts a little inside the cell, not above or left of it.
  EXPECT_GE(inImage.Top, 0);
  EXPECT_LE(inImage.Top, 8);
  // Text over white stays grey: equal channels, darkest close to black.
  uint8_t darkest = 255;
  for (uint32_t p : target.Pixels) {
    EXPECT_TRUE(RedOf(p) == GreenOf(p) && GreenOf(p) == BlueOf(p));
    darkest = std::min(darkest, RedOf(p));
  }
  EXPECT_LT(darkest, 8);
}

TEST_F(GameTextTest, EmptyTextDrawsNothingAndClipsAtEdges) {
  Bitmap32 target;
  target.SetSize(20, 10);
  target.Clear(0xFFFFFFFFu);
  std::string error;
  EXPECT_TRUE(DrawGameText(target, 0, 0, "", 14, error));
  EXPECT_TRUE(DrawGameText(target, -500, 500, "far away", 14, error));
  for (uint32_t p : target.Pixels) EXPECT_EQ(p, 0xFFFFFFFFu);
  EXPECT_TRUE(DrawGameText(target, -5, -5, "WWW", 14, error));
  int inked = 0;
  for (uint32_t p : target.Pixels) inked += p != 0xFFFFFFFFu;
  EXPECT_GT(inked, 10);
}
TEST_F(GameTextTest, OnlyWhatTheTargetCanShowIsRasterised) {
  // A long line shows exactly as it would on a wide target, cut at the edge.
  std::string line;
  for (int i = 0; i < 12; ++i) line += "V\xEDzszint eml\xE9kezet ";
  Bitmap32 narrow, wide;
  narrow.SetSize(200, 40);
  wide.SetSize(2000, 40);
  narrow.Clear(0xFFFFFFFFu);
  wide.Clear(0xFFFFFFFFu);
  std::string error;
  for (const int32_t x : {10, -43, 150}) {
    ASSERT_TRUE(DrawGameText(narrow, x, 5, line, 14, error)) << error;
    ASSERT_TRUE(DrawGameText(wide, x, 5, line, 14, error)) << error;
    for (int32_t y = 0; y < 40; ++y)
      for (int32_t px = 0; px < 200; ++px) ASSERT_EQ(narrow.At(px, y), wide.At(px, y)) << x << ": " << px << "," << y;
  }

  // A catalogue text of 100 000 characters costs an image about as wide as the limit.
  const std::string huge(100000, 'W');
  Bitmap32 image;
  ASSERT_TRUE(RenderGameTextImage(huge, 14, image, error, 190)) << error;
  EXPECT_GE(image.Width, 190);
  EXPECT_LE(image.Width, 190 + 40);
  ASSERT_TRUE(RenderGameTextImage(huge, 14, image, error)) << error;
  EXPECT_LE(image.Width, MaxTextImageWidth + 40);
}
}  // namespace
