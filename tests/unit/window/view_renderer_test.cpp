// The window draws the game screen as the CPU compositor (the replay's screen) does.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "state/uvamo.h"
#include "app/window/view_renderer.h"
#include "platform/services.h"
#include "platform/tick_counter.h"
#include "presentation/sdl/artwork_loader.h"
#include "presentation/game_screen.h"
#include "presentation/overlay_layers.h"

namespace {

class ViewRendererTest : public ::testing::Test {
 protected:
  // Installed for each test, taken away after it.
  ScopedServices services;

  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    std::string error;
    ASSERT_TRUE(LoadArtwork(error)) << error;
    ResetGameState();
    DestroyLayers();
    services->Clock = &clock;
    // A field with sharp edges and smooth runs, so both filters show their work.
    Field.SetSize(400, 400);
    for (int32_t y = 0; y < 400; ++y)
      for (int32_t x = 0; x < 400; ++x)
        Field.At(x, y) = ((x / 25 + y / 25) % 2) != 0 ? PackArgb(255, uint8_t(x), uint8_t(y), 90)
                                                      : PackArgb(255, 250, 250, 250);
    Field.StretchFilter = sfLinear;
    CreateLayers();
  }
  void TearDown() override {
    DestroyLayers();
    SDL_Quit();
  }

  // The window's picture of the game screen at size × size, through SDL's software
  // renderer, next to the CPU compositor's; returns the largest channel difference.
  struct Difference {
    int Largest = 0;     // over all pixels and channels
    double Mean = 0;     // per pixel, of the largest channel difference
    double LayerMean = 0;  // the same inside the visible layers' rectangles
  };
  static bool InVisibleLayer(int32_t x, int32_t y) {
    for (const TBitmapLayer& layer : Layers)
      if (layer.Visible && x >= layer.Location.Left && x < layer.Location.Right && y >= layer.Location.Top &&
          y < layer.Location.Bottom)
        return true;
    return false;
  }
  // With tieShift a window pixel may also match the compositor's pixel one to the left
  // or above: SDL's fixed-point nearest sampling settles exact ties the other way.
  Difference Compare(int32_t size, bool tieShift = false) {
    GameScreenWidth = GameScreenHeight = size;
    for (int n = 0; n < LayerCountOnScreen; ++n)
      if (Layers[n].Visible) DrawLayer(n);
    Bitmap32 expected;
    ComposeGameScreen(expected);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    int largest = 0;
    double total = 0, layerTotal = 0;
    int64_t layerPixels = 0;
    {
      ViewRenderer views(renderer);
      TViewLayout layout = LayoutViews(TWindowSize{size, size});
      views.DrawGameScreen(layout);
      SDL_RenderPresent(renderer);
      for (int32_t y = 0; y < size; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int32_t x = 0; x < size; ++x) {
          int best = 256;
          for (int dy = 0; dy <= (tieShift ? 1 : 0); ++dy)
            for (int dx = 0; dx <= (tieShift ? 1 : 0); ++dx)
              if (x >= dx && y >= dy) best = std::min(best, ChannelDifference(row[x], expected.At(x - dx, y - dy)));
          total += best;
          if (InVisibleLayer(x, y)) {
            layerTotal += best;
            ++layerPixels;
          }
          if (best > largest) {
            largest = best;
            worst = std::to_string(x) + "," + std::to_string(y);
          }
        }
      }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return Difference{largest, total / (double(size) * size), layerPixels ? layerTotal / double(layerPixels) : 0.0};
  }

  static int ChannelDifference(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return d;
  }

  VirtualTickSource clock{100000};
  std::string worst;
};

// SDL's bilinear sampling differs from the compositor's by a level or two in smooth
// runs and more along sharp edges of a stretched picture. Measured on these scenes:
// at most 35 on a single channel, a mean of at most 0.36 over the screen and 2.13
// inside the layers. Measured faults: every layer one pixel to the right gives edge
// differences of 161 to 216; the card at master alpha 250 instead of 225 gives a
// layer mean of 12.4.
constexpr int EdgeTolerance = 48;
constexpr double MeanTolerance = 1.0;
constexpr double LayerMeanTolerance = 3.0;

#define EXPECT_SAME_PICTURE(size)                                    \
  do {                                                               \
    const Difference d = Compare(size);                              \
    EXPECT_LE(d.Largest, EdgeTolerance) << (size) << " at " << worst; \
    EXPECT_LE(d.Mean, MeanTolerance) << (size);                      \
    EXPECT_LE(d.LayerMean, LayerMeanTolerance) << (size);            \
  } while (false)

TEST_F(ViewRendererTest, LevelIntroMatchesTheCompositor) {
  CurrentLevel.ParticleTotal = 400;
  CurrentLevel.Goal = 150;
  PlayState.StartTick = GetTickCount();
  PlayState.SourceX = 200;
  PlayState.SourceY = 50;
  clock.Advance(700);  // the marker half faded in
  DrawLayer(0);        // the level card, master alpha 225
  DrawLayer(1);        // the blinking source marker
  for (int32_t size : {600, 400, 857}) EXPECT_SAME_PICTURE(size);
}

TEST_F(ViewRendererTest, PlayWithHaloPreviewAndCodeBoxMatchesTheCompositor) {
  Playing = true;
  PlayState.StartTick = GetTickCount();
  clock.Advance(8000);  // after the intro: the halo
  ToolCursor.X = 150;
  ToolCursor.Y = 200;
  ToolCursor.FacingRight = true;
  ToolSlots = {TToolSlot{}, TToolSlot{0, 3}};
  SelectedTool = 1;
  DrawLayer(1);
  DrawLayer(2);
  DrawLayer(3);
  for (int32_t size : {600, 333}) EXPECT_SAME_PICTURE(size);
}

TEST_F(ViewRendererTest, NearestFieldMatchesExactly) {
  Field.StretchFilter = sfNearest;
  EXPECT_EQ(Compare(600, true).Largest, 0) << worst;
  EXPECT_EQ(Compare(1000, true).Largest, 0) << worst;
}

// Only the band of rows where the field or a layer changed is drawn again: after a
// sequence of changes the window shows exactly what a fresh whole draw shows.
TEST_F(ViewRendererTest, RedrawingOnlyWhatChangedGivesTheWholePicture) {
  Playing = true;
  PlayState.StartTick = GetTickCount();
  clock.Advance(8000);
  ToolCursor.X = 150;
  ToolCursor.Y = 200;
  ToolSlots = {TToolSlot{}, TToolSlot{0, 3}};
  SelectedTool = 1;
  DrawLayer(2);
  constexpr int32_t size = 700;
  GameScreenWidth = GameScreenHeight = size;
  const TViewLayout layout = LayoutViews(TWindowSize{size, size});
  auto pixels = [](SDL_Surface* s) {
    const auto* p = static_cast<const uint32_t*>(s->pixels);
    return std::vector<uint32_t>(p, p + size_t(s->pitch / 4) * size_t(s->h));
  };
  SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* keptRenderer = SDL_CreateSoftwareRenderer(kept);
  {
    ViewRenderer views(keptRenderer);
    views.DrawGameScreen(layout);
    views.Present();
    const std::function<void()> changes[] = {
        [] { Field.At(10, 397) = PackArgb(255, 0, 0, 255); },                     // one row near the bottom
        [] { for (int32_t x = 0; x < 400; ++x) Field.At(x, 0) = 0xFF00FF00u; },  // the top row
        [] {},                                                                     // nothing
        [] { ToolCursor.Y = 320; DrawLayer(2); },                                  // the halo moves down
        [] { Field.StretchFilter = sfNearest; },                                   // another filter
    };
    for (size_t n = 0; n < std::size(changes); ++n) {
      changes[n]();
      views.DrawGameScreen(layout);
      views.Present();
      SDL_Surface* fresh = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_Renderer* freshRenderer = SDL_CreateSoftwareRenderer(fresh);
      {
        ViewRenderer freshViews(freshRenderer);
        freshViews.DrawGameScreen(layout);
        freshViews.Present();
      }
      EXPECT_TRUE(pixels(kept) == pixels(fresh)) << "after change " << n;
      SDL_DestroyRenderer(freshRenderer);
      SDL_FreeSurface(fresh);
    }
  }
  SDL_DestroyRenderer(keptRenderer);
  SDL_FreeSurface(kept);
}

}  // namespace
