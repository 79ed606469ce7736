/*
 * Draws the levels of a folder as a grid of half-size pictures with three lines of text below
 * each, and writes it as a PNG. The folder's catalogue is loaded first; after that the levels are
 * read from the shared CurrentLevel and LevelCatalogue. A picture that cannot be loaded leaves an
 * empty framed tile and makes the final status 1, while a failure in drawing text or writing the
 * file ends the command at once.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <sstream>

#include "state/uvamo.h"
#include "levelpack/level_files.h"
#include "levelpack/level_source.h"
#include "levels/level_catalogue.h"
#include "levelpack/picture_check.h"
#include "platform/sdl/picture_files.h"
#include "platform/sdl/text_renderer.h"
#include "platform/text_file.h"

namespace {
constexpr int32_t Columns = 4;
constexpr int32_t Tile = 200;  // a 400 x 400 picture at half size
constexpr int32_t LabelHeight = 48;
// The frames lie one pixel outside the tiles, so a gap of 0 would put them beyond the sheet's left
// and top edges.
constexpr int32_t Gap = 10;
constexpr uint32_t Backdrop = PackArgb(255, 228, 232, 238);
constexpr uint32_t FrameColour = PackArgb(255, 90, 90, 100);
constexpr int32_t LabelPoints = 9;
constexpr uint32_t MarkerRing = PackArgb(255, 255, 0, 255);

// Each pixel of the half-size tile is the mean of its 2 x 2 block, so one-pixel
// lines stay visible as half-tones.
void DrawHalfSize(Bitmap32& sheet, int32_t left, int32_t top, const Bitmap32& picture) {
  for (int32_t y = 0; y < Tile; ++y) {
    for (int32_t x = 0; x < Tile; ++x) {
      uint32_t r = 0, g = 0, b = 0, n = 0;
      for (int32_t dy = 0; dy < 2; ++dy) {
        for (int32_t dx = 0; dx < 2; ++dx) {
          // n counts only pixels inside the picture, so a smaller picture is not darkened at its
          // border, and blocks wholly outside keep the backdrop. Two black and two white pixels
          // give 510 / 4 = 127.
          if (!picture.Contains(2 * x + dx, 2 * y + dy)) continue;
          const uint32_t p = picture.At(2 * x + dx, 2 * y + dy);
          r += RedOf(p), g += GreenOf(p), b += BlueOf(p), ++n;
        }
      }
      if (n > 0) sheet.At(left + x, top + y) = PackArgb(255, uint8_t(r / n), uint8_t(g / n), uint8_t(b / n));
    }
  }
}

// A one-pixel source marker vanishes at half size, so a ring shows where it is.
void DrawSourceRing(Bitmap32& sheet, int32_t left, int32_t top, const Bitmap32& picture) {
  const PictureFacts facts = ExaminePicture(picture);
  if (facts.Markers == 0) return;
  // Only the first marker gets a ring. Halving matches the tile's scale: a marker at (101, 50)
  // lands on (50, 25) of the tile, inside a square outline 7 pixels wide.
  const int32_t cx = left + facts.MarkerX[0] / 2, cy = top + facts.MarkerY[0] / 2;
  for (int32_t d = -3; d <= 3; ++d) {
    for (const auto& [x, y] : {std::pair{cx + d, cy - 3}, std::pair{cx + d, cy + 3}, std::pair{cx - 3, cy + d},
                              std::pair{cx + 3, cy + d}}) {
      // A marker near the picture's edge would otherwise draw its ring over the frame and the
      // label.
      if (x >= left && x < left + Tile && y >= top && y < top + Tile) sheet.At(x, y) = MarkerRing;
    }
  }
}

// Runs just outside the given area and covers none of the picture; the caller must leave one pixel
// free on each side.
void DrawFrame(Bitmap32& sheet, int32_t left, int32_t top, int32_t width, int32_t height) {
  for (int32_t x = left - 1; x <= left + width; ++x) sheet.At(x, top - 1) = sheet.At(x, top + height) = FrameColour;
  for (int32_t y = top - 1; y <= top + height; ++y) sheet.At(left - 1, y) = sheet.At(left + width, y) = FrameColour;
}
}  // namespace

int ContactSheetCommand(const std::string& folder, const std::string& pngPath, std::ostream& out, std::ostream& err,
                        bool force, int32_t maxLevels) {
  std::string bytes;
  if (!LoadFolderCatalogue(folder, bytes, err)) return 1;
  std::string error;
  const int32_t count = std::min(CurrentLevel.LevelCount(), maxLevels);
  if (count < CurrentLevel.LevelCount()) {
    err << "note: the sheet shows the first " << count << " of " << CurrentLevel.LevelCount() << " levels\n";
  }
  // Rounds up, so 9 levels take (9 + 3) / 4 = 3 rows. An empty pack still gets one row.
  const int32_t rows = std::max(1, (count + Columns - 1) / Columns);
  Bitmap32 sheet;
  sheet.SetSize(Gap + Columns * (Tile + Gap), Gap + rows * (Tile + LabelHeight + Gap));
  sheet.Clear(Backdrop);
  int status = 0;
  for (int32_t k = 1; k <= count; ++k) {
    // k counts from 1. Level 6 falls in the second column and second row: left = 10 + 210 = 220,
    // top = 10 + 258 = 268.
    const int32_t left = Gap + ((k - 1) % Columns) * (Tile + Gap);
    const int32_t top = Gap + ((k - 1) / Columns) * (Tile + LabelHeight + Gap);
    // The catalogue is indexed by level number, from 1, and so is the tool list below.
    const TLevelEntry& e = LevelCatalogue[size_t(k)];
    std::string name;
    Bitmap32 picture;
    // The load is tried only if the name could be made, so error belongs to the step that failed.
    if (!PictureNameOf(LevelFileFormat, k, name, error) || !LoadBmpPicture(JoinPath(folder, name), picture, error)) {
      err << "level " << k << ": " << error << "\n";
      status = 1;
    } else {
      DrawHalfSize(sheet, left, top, picture);
      DrawSourceRing(sheet, left, top, picture);
    }
    DrawFrame(sheet, left, top, Tile, Tile);
    std::string tools;
    for (int32_t t = 1; t <= e.ToolCount; ++t) {
      if (t > 1) tools += ' ';
      tools += ToolNameOf(e.ToolList[size_t(t)]);
    }
    const std::string lines[] = {
        std::to_string(k) + ". " + e.Code.str() + "   stage " + std::to_string(e.StageNumber) + ", level " +
            std::to_string(e.LevelNumber),
        "flow " + std::to_string(e.FlowRate) + ", hold " + std::to_string(e.HoldTime) + ", goal " +
            std::to_string(e.Goal) + "/" + std::to_string(e.ParticleTotal),
        tools.empty() ? std::string("no tools") : tools,
    };
    for (int i = 0; i < 3; ++i) {
      if (!DrawGameText(sheet, left, top + Tile + 3 + 14 * i, lines[i], LabelPoints, error)) {
        err << error << "\n";
        return 1;
      }
    }
  }
  std::string png;
  // A failed encoding skips the write, so the target file is left alone.
  if (!EncodePng(sheet, png, error) || !WriteWholeFile(pngPath, png, error, force)) {
    err << error << "\n";
    return 1;
  }
  out << "Wrote " << count << " level(s) to " << pngPath << ".\n";
  // The sheet is written even when pictures were missing; the status still reports that.
  return status;
}
