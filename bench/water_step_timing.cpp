// The water step on the resting tank (150 000 particles, all blocked) against its
// plain-loop yardstick, timed frame by frame in turn, without Google Benchmark: the
// same program is compiled natively and to WebAssembly (bench/water_step_side_by_side.sh),
// so both builds are measured by the same code and clock.
//
//   water_step_timing [ROUNDS]   (default 20 rounds of 10 frames)
//
// Prints one line: game_ms=... plain_ms=... ratio=... particles=...
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "resting_water.h"
#include "world/world_bindings.h"

namespace {

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

volatile int sink;  // keeps the yardstick's result, so its loop is not optimised away

}  // namespace

int main(int argc, char** argv) {
  using namespace resting_water;
  const long rounds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20;
  if (rounds < 1 || rounds > 10000) {
    std::fprintf(stderr, "usage: water_step_timing [ROUNDS 1..10000]\n");
    return 2;
  }
  // The water step alone: what it reports (water collected) goes nowhere.
  ScopedWorldBindings world(WorldBindings{[](WorldEvent, int32_t) {}, {}});
  constexpr int Frames = 10;
  double game = 0, plain = 0;
  for (long r = 0; r < rounds; ++r) {
    FullTankScene();
    PlainScene plainScene = PlainCopy();
    for (int f = 0; f < Frames; ++f) {
      const double t0 = Now();
      StepParticles();
      const double t1 = Now();
      sink = PlainLoop(plainScene);
      const double t2 = Now();
      game += t1 - t0;
      plain += t2 - t1;
    }
  }
  const double frames = double(rounds) * Frames;
  std::printf("game_ms=%.3f plain_ms=%.3f ratio=%.3f particles=%d\n", 1e3 * game / frames, 1e3 * plain / frames,
              game / plain, int(PlayState.ParticleCount()));
  return 0;
}
