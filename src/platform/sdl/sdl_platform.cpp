#include "platform/sdl/sdl_platform.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/platform_hooks.h"
#include "platform/sdl/game_font.h"
#include "platform/sdl/picture_files.h"
#include "platform/sdl/text_renderer.h"

bool InitSdlPlatform(std::string& error) {
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    error = std::string("Cannot start the PNG reader: ") + IMG_GetError();
    return false;
  }
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error = std::string("Cannot start the font engine: ") + TTF_GetError();
    return false;
  }
  // Open the font once now so that a broken build fails here, not at the first text.
  if (GameFont(TextRasterPixelSize(14), error) == nullptr) return false;

  SetPictureLoader(LoadBmpPicture);
  SetTextRenderer([](Bitmap32& target, int32_t x, int32_t y, const std::string& text, int32_t pointSize) {
    std::string failure;
    // A text the engine cannot draw is left out; the game has no error path for text.
    if (!DrawGameText(target, x, y, text, pointSize, failure)) SDL_Log("Vamo text: %s", failure.c_str());
  });
  return true;
}

void ShutdownSdlPlatform() {
  SetTextRenderer(nullptr);
  CloseGameFonts();
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
}
