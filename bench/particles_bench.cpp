// Cost of one water frame (StepParticles) on a 400 × 400 field in three typical
// situations. Reports seconds per frame and per particle step.
#include <benchmark/benchmark.h>

#include "app/uvamo.h"
#include "platform/random.h"
#include "world/field.h"
#include "world/particles.h"

namespace {

void Add(int32_t x, int32_t y) {
  AddParticle(x, y);
  Particles[size_t(PlayState.ParticleCount)].Active = true;
  WritePixel(x, y, WaterColour);
}

void EmptyField() {
  ResetGameState();
  RandSeed(1);
  Field.SetSize(400, 400);
  Field.Clear(0xFFFFFFFFu);
}

// (a) 10 000 particles spread over the top quarter, falling through open space.
void FallingScene() {
  EmptyField();
  for (int32_t y = 0; y < 100; y += 2)
    for (int32_t x = 0; x < 400; x += 2) Add(x, y);
}

// (b) The field nearly full of resting water: 150 000 particles, all blocked.
void FullTankScene() {
  EmptyField();
  for (int32_t y = 25; y < 400; ++y)
    for (int32_t x = 0; x < 400; ++x) Add(x, y);
}

// (c) A wide basin on a black floor, water at half density spreading sideways.
void PoolScene() {
  EmptyField();
  for (int32_t x = 40; x <= 360; ++x) WritePixel(x, 300, FloorColour);
  for (int32_t y = 200; y <= 300; ++y) {
    WritePixel(39, y, 128 * 65793);
    WritePixel(361, y, 128 * 65793);
  }
  for (int32_t y = 200; y < 300; ++y)
    for (int32_t x = 40 + (y & 1); x <= 360; x += 2) Add(x, y);
}

void RunScene(benchmark::State& state, void (*scene)(), int frames) {
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene();
    state.ResumeTiming();
    for (int f = 0; f < frames; ++f) {
      steps += PlayState.ParticleCount;
      StepParticles();
    }
    benchmark::ClobberMemory();
  }
  const double totalFrames = double(state.iterations()) * frames;
  state.counters["frame"] = benchmark::Counter(totalFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["particle_step"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["particles"] = double(PlayState.ParticleCount);
}

void BM_FallingThroughOpenSpace(benchmark::State& state) { RunScene(state, FallingScene, 30); }
void BM_NearlyFullOfRestingWater(benchmark::State& state) { RunScene(state, FullTankScene, 10); }
void BM_WidePoolSideways(benchmark::State& state) { RunScene(state, PoolScene, 30); }

BENCHMARK(BM_FallingThroughOpenSpace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearlyFullOfRestingWater)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WidePoolSideways)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
