// Cost of one water frame (StepParticles) on a 400 × 400 field in three typical
// situations. Reports seconds per frame and per particle step. Beside them, the
// resting scene against its yardstick: the same three probes per particle written as
// a plain C loop, the two timed frame by frame in turn so that both see the same load.
// Last, the cursor: its moves in this build's extended type, and its arithmetic on the
// processor's long double against the software extended type, side by side.
#include <benchmark/benchmark.h>

#include <time.h>

#include <vector>

#include "platform/extended.h"
#include "platform/random.h"
#include "platform/rounding.h"
#include "platform/soft_extended.h"
#include "state/uvamo.h"
#include "world/field.h"
#include "world/particles.h"
#include "world/tool_cursor.h"
#include "world/world_bindings.h"
#include "resting_water.h"

namespace {

using namespace resting_water;

// (a) 10 000 particles spread over the top quarter, falling through open space.
void FallingScene() {
  EmptyField();
  for (int32_t y = 0; y < 100; y += 2)
    for (int32_t x = 0; x < 400; x += 2) Add(x, y);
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

// (d) A hostile level at the emission cap, MaxParticles particles: the tank of (b)
// full, and every further particle emitted into it, stacked on a pool pixel (a source
// keeps emitting where water already lies), all still active and blocked.
void CapFullTankScene() {
  FullTankScene();
  uint32_t k = 0;
  while (PlayState.ParticleCount() < MaxParticles) {
    k = k * 1664525u + 1013904223u;
    AddParticle(int32_t((k >> 8) % 400), 25 + int32_t((k >> 20) % 375));
    Particles[size_t(PlayState.ParticleCount())].Active = true;
  }
}

// (e) The cap reached on a level that collects: the resting tank of (b), and every
// other particle collected and never stepped again.
void CapCollectedScene() {
  CapFullTankScene();
  for (int32_t i = 150001; i <= MaxParticles; ++i) Particles[size_t(i)].Active = false;
}

// (f) A hostile level run up to the cap the way the source emits: 20 000 particles
// every third frame on the three pixels under a source at the top of an open field,
// so that most of the water waits stacked at the source while the rest spreads.
void HostileSourceScene() {
  EmptyField();
  for (int32_t frame = 0; PlayState.ParticleCount() < MaxParticles; ++frame) {
    if (frame % 3 == 0) {
      for (int32_t i = 1; i <= 20000 && PlayState.ParticleCount() < MaxParticles; ++i) {
        AddParticle(200 - 1 + (i % 3), 10);
        Particles[size_t(PlayState.ParticleCount())].Active = true;
      }
    }
    StepParticles();
  }
}

void RunScene(benchmark::State& state, void (*scene)(), int frames) {
  // The water step alone: what it reports (water collected) goes nowhere.
  ScopedWorldBindings world(WorldBindings{[](WorldEvent, int32_t) {}, {}});
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene();
    state.ResumeTiming();
    for (int f = 0; f < frames; ++f) {
      steps += PlayState.ParticleCount();
      StepParticles();
    }
    benchmark::ClobberMemory();
  }
  const double totalFrames = double(state.iterations()) * frames;
  state.counters["frame"] = benchmark::Counter(totalFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["particle_step"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["particles"] = double(PlayState.ParticleCount());
}

// CPU time of this thread: on a shared machine it counts only the work measured.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

void BM_RestingWaterAgainstPlainLoop(benchmark::State& state) {
  constexpr int Frames = 10;
  double game = 0, plain = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FullTankScene();
    PlainScene plainScene = PlainCopy();
    state.ResumeTiming();
    for (int f = 0; f < Frames; ++f) {
      const double t0 = ThreadSeconds();
      StepParticles();
      benchmark::ClobberMemory();
      const double t1 = ThreadSeconds();
      int blocked = PlainLoop(plainScene);
      benchmark::DoNotOptimize(blocked);
      benchmark::ClobberMemory();
      const double t2 = ThreadSeconds();
      game += t1 - t0;
      plain += t2 - t1;
    }
  }
  const double frames = double(state.iterations()) * Frames;
  state.counters["game_ms"] = 1e3 * game / frames;
  state.counters["plain_ms"] = 1e3 * plain / frames;
  state.counters["ratio"] = game / plain;
  state.counters["particles"] = double(PlayState.ParticleCount());
}

void BM_FallingThroughOpenSpace(benchmark::State& state) { RunScene(state, FallingScene, 30); }
void BM_NearlyFullOfRestingWater(benchmark::State& state) { RunScene(state, FullTankScene, 10); }
void BM_WidePoolSideways(benchmark::State& state) { RunScene(state, PoolScene, 30); }
void BM_AtTheCapAllActive(benchmark::State& state) { RunScene(state, CapFullTankScene, 10); }
void BM_AtTheCapMostlyCollected(benchmark::State& state) { RunScene(state, CapCollectedScene, 10); }
void BM_AtTheCapFromAHostileSource(benchmark::State& state) { RunScene(state, HostileSourceScene, 30); }

// The cursor's moves over an open field (no pictures): friction, the two axis moves
// with their probes and roundings, in whichever type this build uses.
void BM_CursorMovesOpenField(benchmark::State& state) {
  constexpr int Frames = 1000;
  EmptyField();
  for (auto _ : state) {
    ToolCursor.X = 20;
    ToolCursor.Y = 20;
    ToolCursor.VX = 0.3;
    ToolCursor.VY = 0.2;
    for (int f = 0; f < Frames; ++f) {
      ToolCursor.VY += extended_constants::OneHundredth;
      ApplyFriction(ToolCursor.VX);
      ToolCursor.X = MoveCursorX(ToolCursor.VX);
      ToolCursor.Y = MoveCursorY(ToolCursor.VY);
    }
    benchmark::DoNotOptimize(ToolCursor.X);
  }
  state.counters["frame"] = benchmark::Counter(double(state.iterations()) * Frames,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The cursor's arithmetic of one frame (gravity, thrust, friction, the move, the
// roundings) and the fall-length sum, on either type; the same steps on both.
template <typename T>
struct CursorConstants;
template <>
struct CursorConstants<long double> {
  static constexpr long double Gravity = 0.01L, Thrust = 0.03L, Friction = 0.001L, Tenth = 0.1L;
};
template <>
struct CursorConstants<SoftExtended> {
#define VAMO_SOFT_CONSTANT(name, literal, exponent, significand) \
  static constexpr SoftExtended name = SoftExtended::FromBits(false, exponent, significand);
  VAMO_EXTENDED_CONSTANTS(VAMO_SOFT_CONSTANT)
#undef VAMO_SOFT_CONSTANT
  static constexpr SoftExtended Gravity = OneHundredth, Thrust = ThreeHundredths, Friction = OneThousandth,
                                Tenth = OneTenth;
};

template <typename T>
void BM_CursorArithmetic(benchmark::State& state) {
  using C = CursorConstants<T>;
  constexpr int Frames = 1000;
  int64_t sum = 0;
  for (auto _ : state) {
    T x = 20, y = 20, vx = 0, vy = 0, fall = 0;
    for (int f = 0; f < Frames; ++f) {
      vy += C::Gravity;
      if (f % 64 < 32) {
        vx += C::Thrust;
      } else {
        vx -= C::Friction;
        if (vx < 0) vx = 0;
      }
      const T oldX = x;
      x = x + vx;
      y = y + vy / T(8);
      if (RoundHalfEven(y) > 380) y = 20, vy = 0;
      if (RoundHalfEven(x) > 380) x = 20;
      const T moved = x - oldX;
      if (moved > 0) vx = moved;
      fall += C::Tenth;
      sum += RoundHalfEven(x) + RoundHalfEven(y) + RoundHalfEven(fall);
    }
  }
  benchmark::DoNotOptimize(sum);
  state.counters["frame"] = benchmark::Counter(double(state.iterations()) * Frames,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_FallingThroughOpenSpace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearlyFullOfRestingWater)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WidePoolSideways)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestingWaterAgainstPlainLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtTheCapAllActive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtTheCapMostlyCollected)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtTheCapFromAHostileSource)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CursorMovesOpenField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CursorArithmetic<long double>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CursorArithmetic<SoftExtended>)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
