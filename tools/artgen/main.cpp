// vamo_artgen: draws every built-in image and writes the PNGs the game embeds, plus a
// contact sheet for review. Usage: vamo_artgen <artwork folder>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "artgen.h"
#include "contact_sheet.h"
#include "platform/sdl/game_font.h"
#include "platform/sdl/picture_files.h"
#include "presentation/artwork_lists.h"
#include "text_art.h"

namespace {
// Ends the whole program with status 1 on failure; files saved earlier stay on disk.
void Save(const Bitmap32& image, const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  std::string error;
  if (!SavePng(image, path.string(), error)) {
    std::fprintf(stderr, "artgen: %s\n", error.c_str());
    std::exit(1);
  }
}

// Called before Save for the listed images and the window icon, so one with the wrong size stops
// the run before it is written.
void CheckSize(const Bitmap32& image, TImageSize size, const std::string& name) {
  if (image.Width != size.Width || image.Height != size.Height) {
    std::fprintf(stderr, "artgen: %s is %dx%d, must be %dx%d\n", name.c_str(), image.Width, image.Height, size.Width,
                 size.Height);
    std::exit(1);
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <artwork folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  // The two libraries report success differently: TTF_Init returns 0, while IMG_Init returns the
  // set of formats it started, so the PNG bit has to be tested.
  if (TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    std::fprintf(stderr, "artgen: cannot start SDL_ttf/SDL_image\n");
    return 1;
  }
  const std::string system = "/usr/share/fonts/truetype/dejavu/";
  // Has to come before any drawing, because the Make functions fetch their typefaces through
  // Fonts(). The first font is looked up inside the artwork folder, so that folder serves as input
  // as well as output.
  SetFonts(FontFiles{(out / GameFontAsset).string(), system + "DejaVuSans-Bold.ttf",
                     system + "DejaVuSans-BoldOblique.ttf", system + "DejaVuSans.ttf"});

  // Position is the list index, and it decides both the expected size and the file name below. The
  // two halos are therefore apart, at 14 and 18, and the lit buttons follow the three plain ones.
  // Insert or reorder only together with the size and name tables.
  std::vector<Bitmap32> bitmaps = {
      MakeCursor(false),        MakeCursor(true),         MakeEraser(),
      MakeMenuButton(0, false), MakeMenuButton(1, false), MakeMenuButton(2, false),
      MakeMenuButton(0, true),  MakeMenuButton(1, true),  MakeMenuButton(2, true),
      MakeTitleBanner(),        MakeLevelCard(),          MakePanelBackground(),
      MakeSourceMarker(),       MakeCodeBox(),            MakeHalo(false),
      MakeLevelCompleteCard(),  MakeStageCompleteCard(),  MakeFinalCard(),
      MakeHalo(true),           MakeDiggerIcon(),         MakeMenuBubble()};
  std::vector<Bitmap32> stamps = {MakeBarrier(),       MakeChute(),      MakeFootball(),       MakeFoot(),
                                  MakeVerticalTube(),  MakeBall(),       MakeHorizontalTube(), MakeCollector(),
                                  MakeDiscStamp(0),    MakeDiscStamp(1), MakeDiscStamp(2),     MakeDiscStamp(3)};
  // Changes the stamps in place, so it must run before they are saved and before the contact sheet
  // is drawn; both then show the same pixels.
  for (Bitmap32& stamp : stamps) RemoveInvisibleLedges(stamp);
  const Bitmap32 icon = MakeWindowIcon();

  // The loop runs to the constant, not to the vector's size, so the two must agree.
  for (int i = 0; i < BitmapListSize; ++i) {
    CheckSize(bitmaps[size_t(i)], BitmapListSizes[size_t(i)], BitmapListAssetName(i));
    Save(bitmaps[size_t(i)], out / BitmapListAssetName(i));
  }
  for (int i = 0; i < EszkozListSize; ++i) {
    CheckSize(stamps[size_t(i)], EszkozListSizes[size_t(i)], EszkozListAssetName(i));
    Save(stamps[size_t(i)], out / EszkozListAssetName(i));
  }
  CheckSize(icon, WindowIconSize, WindowIconAssetName);
  Save(icon, out / WindowIconAssetName);
  Save(MakeContactSheet(bitmaps, stamps, icon), out / "contact-sheet.png");
  // The desktop's icons of the installed game (not embedded in the program).
  for (const int size : {32, 48, 64, 128, 256}) Save(MakeAppIcon(size), out / "app_icon" / (std::to_string(size) + ".png"));
  // The extra one is the window icon; the app icons are not counted.
  std::printf("artgen: wrote %d images and the contact sheet to %s\n", BitmapListSize + EszkozListSize + 1,
              out.string().c_str());
  return 0;
}
