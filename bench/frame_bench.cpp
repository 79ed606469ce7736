// Cost of one whole frame as the window runs it on a busy level: GameTick (cursor,
// halo layer, water step, game-screen draw with its texture uploads, panel refresh),
// then the panel draw and the present, through SDL's software renderer at two client
// sizes. The level is the first test level with 60 000 particles added: 30 000
// falling through open space and 30 000 resting in a pool on its floor; and the same
// level filled to the emission cap. The "frame" counter is the CPU time of a frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/core/game_loop.h"
#include "app/core/startup.h"
#include "app/core/window_hooks.h"
#include "app/core/world_reactions.h"
#include "state/uvamo.h"
#include "app/window/view_renderer.h"
#include "levels/level_operations.h"
#include "platform/platform_hooks.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/services.h"
#include "platform/tick_counter.h"
#include "presentation/sdl/artwork_loader.h"
#include "presentation/overlay_layers.h"
#include "world/field.h"
#include "world/particles.h"

namespace {

constexpr int FramesPerScene = 30;
VirtualTickSource Clock(1000);

bool StartGame() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  std::string error;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !InitSdlPlatform(error) || !LoadArtwork(error)) return false;
  PlatformServices table;
  table.Clock = &Clock;
  table.Seed = [] { return 1u; };
  static ScopedServices services(std::move(table));  // for the whole program
  static ScopedWorldBindings world(GameWorldBindings());
  std::filesystem::current_path(VAMO_TEST_LEVELS);
  FormActivate();
  return Initialised;
}

void AddWater(int32_t x, int32_t y) {
  if (ReadPixel(x, y) != EmptyColour) return;
  AddParticle(x, y);
  Particles[size_t(PlayState.ParticleCount())].Active = true;
  WritePixel(x, y, WaterColour);
}

// The level restarted, past its intro, filled with water.
void BusyLevel();

// The same level run on to the emission cap by a hostile source: 20 000 particles
// every third frame under the level's source, the frames run through the game.
void LevelAtTheCap() {
  BusyLevel();
  for (int32_t frame = 0; PlayState.ParticleCount() < MaxParticles; ++frame) {
    if (frame % 3 == 0) {
      for (int32_t i = 1; i <= 20000 && PlayState.ParticleCount() < MaxParticles; ++i) {
        AddParticle(PlayState.SourceX - 1 + (i % 3), PlayState.SourceY);
        Particles[size_t(PlayState.ParticleCount())].Active = true;
      }
    }
    Clock.WaitForFrameChange(PlayState.LastFrameTick);
    GameTick();
  }
}

void BusyLevel() {
  StartLevel("START");
  Clock.Advance(8000);
  CurrentLevel.ParticleTotal = 100000;
  for (int32_t y = 200; y < 400 && PlayState.ParticleCount() < 30000; ++y)
    for (int32_t x = 0; x < 400 && PlayState.ParticleCount() < 30000; ++x) AddWater(x, 399 - (y - 200));
  for (int32_t y = 0; y < 200 && PlayState.ParticleCount() < 60000; y += 1)
    for (int32_t x = (y & 1); x < 400 && PlayState.ParticleCount() < 60000; x += 2) AddWater(x, y);
}

void BM_WholeFrame(benchmark::State& state) {
  if (!Initialised && !StartGame()) {
    state.SkipWithError("the game did not start");
    return;
  }
  const int32_t width = int32_t(state.range(0)), height = int32_t(state.range(1));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    ViewRenderer views(renderer);
    const TViewLayout layout = LayoutViews(TWindowSize{width, height});
    GameScreenWidth = layout.Kep.Width;
    GameScreenHeight = layout.Kep.Height;
    PlatformServices table = Services();
    table.RepaintScreen = [&] { views.DrawGameScreen(layout); };
    table.RepaintPanel = [&] { views.UploadPanel(); };
    ScopedServices drawing(std::move(table));
    const bool panelEveryFrame = state.range(2) != 0;
    const bool atTheCap = state.range(3) != 0;
    int64_t particles = 0;
    for (auto _ : state) {
      state.PauseTiming();
      atTheCap ? LevelAtTheCap() : BusyLevel();
      particles += PlayState.ParticleCount();
      state.ResumeTiming();
      for (int f = 0; f < FramesPerScene; ++f) {
        Clock.WaitForFrameChange(PlayState.LastFrameTick);
        GameTick();
        if (panelEveryFrame) views.UploadPanel();
        views.DrawPanel(layout);
        views.Present();
      }
    }
    state.counters["particles"] = benchmark::Counter(double(particles) / double(state.iterations()));
    state.SetItemsProcessed(state.iterations() * FramesPerScene);
    state.counters["frame"] = benchmark::Counter(double(state.iterations()) * FramesPerScene,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace

// Arguments: client width, client height, panel uploaded in every frame (1) or only
// when the panel refresh redraws it (0), the busy level (0) or the level at the
// emission cap (1).
BENCHMARK(BM_WholeFrame)
    ->Args({750, 600, 0, 0})
    ->Args({800, 600, 0, 0})
    ->Args({800, 600, 1, 0})
    ->Args({1920, 1080, 0, 0})
    ->Args({1920, 1080, 1, 0})
    ->Unit(benchmark::kMillisecond);
// Each scene takes seconds to fill: one run of it.
BENCHMARK(BM_WholeFrame)->Args({1920, 1080, 0, 1})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
