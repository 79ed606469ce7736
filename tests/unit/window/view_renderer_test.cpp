// The window draws the game screen as the CPU compositor (the replay's screen) does.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/uvamo.h"
#include "app/window/view_renderer.h"
#include "platform/tick_counter.h"
#include "presentation/artwork_loader.h"
#include "presentation/game_screen.h"
#include "presentation/overlay_layers.h"

namespace {

class ViewRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    std::string error;
    ASSERT_TRUE(LoadArtwork(error)) << error;
    ResetGameState();
    DestroyLayers();
    SetTickSource(&clock);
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
    SetTickSource(nullptr);
    DestroyLayers();
    SDL_Quit();
  }

  // The window's picture of the game screen at size × size, through SDL's software
  // renderer, next to the CPU compositor's; returns the largest channel difference.
  int LargestDifference(int32_t size) {
    GameScreenWidth = GameScreenHeight = size;
    for (int n = 0; n < LayerCountOnScreen; ++n)
      if (Layers[n].Visible) DrawLayer(n);
    Bitmap32 expected;
    ComposeGameScreen(expected);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    int largest = 0;
    {
      ViewRenderer views(renderer);
      TViewLayout layout = LayoutViews(TWindowSize{size, size});
      views.DrawGameScreen(layout);
      SDL_RenderPresent(renderer);
      for (int32_t y = 0; y < size; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int32_t x = 0; x < size; ++x) {
          const uint32_t got = row[x], want = expected.At(x, y);
          for (int shift : {0, 8, 16}) {
            const int d = std::abs(int((got >> shift) & 255) - int((want >> shift) & 255));
            if (d > largest) {
              largest = d;
              worst = std::to_string(x) + "," + std::to_string(y);
            }
          }
        }
      }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return largest;
  }

  VirtualTickSource clock{100000};
  std::string worst;
};

// Bilinear sampling may differ by a rounding step or two between the two paths.
constexpr int LinearTolerance = 6;

TEST_F(ViewRendererTest, LevelIntroMatchesTheCompositor) {
  CurrentLevel.ParticleTotal = 400;
  CurrentLevel.Goal = 150;
  PlayState.StartTick = GetTickCount();
  PlayState.SourceX = 200;
  PlayState.SourceY = 50;
  clock.Advance(700);  // the marker half faded in
  DrawLayer(0);        // the level card, master alpha 225
  DrawLayer(1);        // the blinking source marker
  for (int32_t size : {600, 400, 857}) EXPECT_LE(LargestDifference(size), LinearTolerance) << size << " at " << worst;
}

TEST_F(ViewRendererTest, PlayWithHaloPreviewAndCodeBoxMatchesTheCompositor) {
  Playing = true;
  PlayState.StartTick = GetTickCount();
  clock.Advance(8000);  // after the intro: the halo
  ToolCursor.X = 150;
  ToolCursor.Y = 200;
  ToolCursor.FacingRight = true;
  ToolSlots = {TToolSlot{}, TToolSlot{0, 3}};
  ToolCount = 1;
  SelectedTool = 1;
  DrawLayer(1);
  DrawLayer(2);
  DrawLayer(3);
  for (int32_t size : {600, 333}) EXPECT_LE(LargestDifference(size), LinearTolerance) << size << " at " << worst;
}

TEST_F(ViewRendererTest, NearestFieldMatchesExactly) {
  Field.StretchFilter = sfNearest;
  EXPECT_EQ(LargestDifference(600), 0) << worst;
  EXPECT_EQ(LargestDifference(1000), 0) << worst;
}

}  // namespace
