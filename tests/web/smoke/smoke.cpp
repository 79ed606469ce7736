// Proves the browser build's libraries link into one program and work together:
// SDL2 (window and software renderer), SDL2_image (PNG through stb), SDL2_ttf
// (FreeType) and SDL2_mixer (WAV and Ogg through stb_vorbis), using the game's own
// font and sounds. With --headless it uses SDL's dummy video driver, so it runs under
// node as well as in a page. Exit code 0 and "smoke: ok" when all is well.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>

namespace {

// Counts failed checks over the whole run; main turns it into the final message and the exit code.
int failures = 0;

// A failure is counted but does not stop the run, so callers must still test their pointers before
// using them. The SDL text is the last error set, which need not belong to a check that only
// compares pixels.
void check(bool ok, const char* what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
  if (!ok) {
    std::printf("     SDL says: %s\n", SDL_GetError());
    ++failures;
  }
}

// A 2 x 2 RGB PNG, rows: red, green / blue, white.
const unsigned char kTinyPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfd,
    0xd4, 0x9a, 0x73, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8,
    0xcf, 0xc0, 0xc0, 0x00, 0xc2, 0x0c, 0xff, 0x81, 0x00, 0x00, 0x1f, 0xee, 0x05, 0xfb, 0xf1,
    0xab, 0xba, 0x77, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Needs a surface with 4 bytes per pixel and a position inside it, as nothing is range-checked.
// Rows are stepped by pitch, which can be larger than w * 4, and memcpy avoids an unaligned read.
Uint32 pixelAt(SDL_Surface* rgba, int x, int y) {
  const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
  Uint32 value;
  std::memcpy(&value, row + x * 4, 4);
  return value;
}

// The match is exact and the pixel must be fully opaque. Unpacking through the surface's own
// format keeps the test independent of byte order.
bool hasColour(SDL_Surface* rgba, int x, int y, Uint8 r, Uint8 g, Uint8 b) {
  Uint8 pr, pg, pb, pa;
  SDL_GetRGBA(pixelAt(rgba, x, y), rgba->format, &pr, &pg, &pb, &pa);
  return pr == r && pg == g && pb == b && pa == 255;
}

// Returns a surface the caller must free, or null if decoding or conversion fails.
SDL_Surface* decodeTinyPng() {
  SDL_RWops* rw = SDL_RWFromConstMem(kTinyPng, sizeof kTinyPng);
  check(IMG_isPNG(rw) != 0, "SDL_image knows the bytes as PNG");
  // IMG_isPNG puts the stream back where it was, so loading starts at the first byte. The loader
  // does not close the stream, which is why that happens separately.
  SDL_Surface* decoded = IMG_LoadPNG_RW(rw);
  SDL_RWclose(rw);
  check(decoded != nullptr, "SDL_image decodes a PNG from memory");
  if (!decoded) return nullptr;
  // The PNG has three channels, while pixelAt reads four bytes; the conversion also fills in an
  // alpha of 255.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) return nullptr;
  check(rgba->w == 2 && rgba->h == 2, "the PNG is 2 x 2");
  check(hasColour(rgba, 0, 0, 255, 0, 0) && hasColour(rgba, 1, 0, 0, 255, 0) &&
            hasColour(rgba, 0, 1, 0, 0, 255) && hasColour(rgba, 1, 1, 255, 255, 255),
        "the PNG's four pixels have their colours");
  return rgba;
}

// Returns a surface the caller must free, or null when the font does not open or the text does not
// render.
SDL_Surface* renderText(const char* fontPath) {
  TTF_Font* font = TTF_OpenFont(fontPath, 24);
  check(font != nullptr, "SDL_ttf opens the game's font");
  if (!font) return nullptr;
  // The escaped bytes are two-byte UTF-8 characters, so the line also exercises glyphs outside
  // ASCII.
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Vamo START \xc3\xa1\xc3\xa9\xc5\x91", {255, 255, 255, 255});
  TTF_CloseFont(font);
  check(text != nullptr, "SDL_ttf renders a line of text");
  if (!text) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(text);
  int inked = 0;
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(pixelAt(rgba, x, y), rgba->format, &r, &g, &b, &a);
      // Blended text carries its glyph coverage in the alpha channel, so this counts pixels that
      // are more than half covered.
      if (a > 128) ++inked;
    }
  std::printf("     text is %d x %d with %d inked pixels\n", rgba->w, rgba->h, inked);
  // Rejects a blank image, a solid box and a shape that is not a line. At 200 x 30, for example,
  // the width must exceed 90 and the inked pixels must number from 101 to 2999.
  check(rgba->w > 3 * rgba->h && inked > 100 && inked < rgba->w * rgba->h / 2,
        "the text is a wide line, partly inked");
  return rgba;
}

// Borrows both surfaces and leaves freeing them to the caller. The PNG must not be null, while a
// missing text is simply left out.
void drawAndReadBack(SDL_Renderer* renderer, SDL_Surface* png, SDL_Surface* text) {
  SDL_Texture* pngTexture = SDL_CreateTextureFromSurface(renderer, png);
  SDL_Texture* textTexture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
  check(pngTexture != nullptr, "the PNG becomes a texture");
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  // Nearest-neighbour scaling keeps each source pixel a solid 20 x 20 block.
  const SDL_Rect square{0, 0, 40, 40};
  SDL_RenderCopy(renderer, pngTexture, nullptr, &square);
  if (textTexture) {
    const SDL_Rect line{0, 50, text->w, text->h};
    SDL_RenderCopy(renderer, textTexture, nullptr, &line);
  }
  // The size has to match the 320 x 100 window: a null rectangle reads the whole target into this
  // buffer.
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, 320, 100, 32, SDL_PIXELFORMAT_RGBA32);
  // Reading comes before SDL_RenderPresent, because the back buffer's contents are not defined
  // after presenting.
  check(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0,
        "the renderer's pixels read back");
  // The first four points are the centres of the enlarged pixels, away from their edges. The fifth
  // lies right of the square and above the text, so it must still have the clear colour.
  check(hasColour(shot, 10, 10, 255, 0, 0) && hasColour(shot, 30, 10, 0, 255, 0) &&
            hasColour(shot, 10, 30, 0, 0, 255) && hasColour(shot, 30, 30, 255, 255, 255) &&
            hasColour(shot, 60, 10, 0, 0, 0),
        "the drawn PNG shows its colours on the screen");
  SDL_RenderPresent(renderer);
  SDL_FreeSurface(shot);
  if (textTexture) SDL_DestroyTexture(textTexture);
  SDL_DestroyTexture(pngTexture);
}

void playSounds(const char* wavPath, const char* oggPath) {
  // The device must be open before the WAV is loaded, since the mixer converts samples to the
  // device's format as it loads them.
  check(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0, "SDL_mixer opens audio");
  // Mix_Init returns a mask of the decoders that are ready, so the Ogg bit is tested rather than a
  // zero result.
  check((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) != 0, "SDL_mixer has Ogg");
  Mix_Chunk* drip = Mix_LoadWAV(wavPath);
  check(drip != nullptr && drip->alen > 0, "SDL_mixer loads the game's WAV effect");
  Mix_Music* music = Mix_LoadMUS(oggPath);
  check(music != nullptr && Mix_GetMusicType(music) == MUS_OGG, "SDL_mixer loads the game's Ogg music");
  if (music) {
    const double seconds = Mix_MusicDuration(music);
    std::printf("     music lasts %.2f s\n", seconds);
    check(seconds > 1.0, "the Ogg music has a length (stb_vorbis read it)");
    // A loop count of -1 repeats without end; only the start is checked, and the music is halted
    // at once.
    check(Mix_PlayMusic(music, -1) == 0, "the music starts");
    Mix_HaltMusic();
    Mix_FreeMusic(music);
  }
  if (drip) {
    // Success is the channel number, which may be 0, hence the comparison with >= 0 here and with
    // == 0 for the music.
    check(Mix_PlayChannel(-1, drip, 0) >= 0, "the effect plays on a channel");
    Mix_HaltChannel(-1);
    Mix_FreeChunk(drip);
  }
  // The music and the chunk are freed above, before the device closes, as the mixer requires.
  Mix_CloseAudio();
  Mix_Quit();
}

}  // namespace

int main(int argc, char** argv) {
  bool headless = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--headless") == 0) headless = true;
  // SDL's dummy audio needs a thread, which this build has not: audio stays on the
  // browser's driver, which node-web-audio.js stands in for under node.
  if (headless) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_version linked;
  // Asks the linked library for its version rather than the headers, so the log shows what really
  // runs.
  SDL_GetVersion(&linked);
  std::printf("     SDL %d.%d.%d, SDL_image %d.%d.%d, SDL_ttf %d.%d.%d, SDL_mixer %d.%d.%d\n", linked.major,
              linked.minor, linked.patch, IMG_Linked_Version()->major, IMG_Linked_Version()->minor,
              IMG_Linked_Version()->patch, TTF_Linked_Version()->major, TTF_Linked_Version()->minor,
              TTF_Linked_Version()->patch, Mix_Linked_Version()->major, Mix_Linked_Version()->minor,
              Mix_Linked_Version()->patch);

  check(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) == 0, "SDL starts video and audio");
  std::printf("     drivers: video %s, audio %s\n", SDL_GetCurrentVideoDriver(), SDL_GetCurrentAudioDriver());
  SDL_Window* window = SDL_CreateWindow("Vamo smoke", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 320, 100, 0);
  check(window != nullptr, "SDL opens a window");
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  check(renderer != nullptr, "SDL makes a software renderer");
  check(TTF_Init() == 0, "SDL_ttf starts");

  SDL_Surface* png = decodeTinyPng();
  SDL_Surface* text = renderText("/assets/font.ttf");
  // Drawing needs both the renderer and the picture, while the sound checks below run whatever
  // happened to the video.
  if (renderer && png) drawAndReadBack(renderer, png, text);
  playSounds("/assets/drip.wav", "/assets/menu.ogg");

  if (text) SDL_FreeSurface(text);
  if (png) SDL_FreeSurface(png);
  TTF_Quit();
  // The renderer goes before the window it draws to, and SDL itself shuts down last.
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  std::printf("smoke: %s\n", failures == 0 ? "ok" : "FAILED");
  return failures == 0 ? 0 : 1;
}
