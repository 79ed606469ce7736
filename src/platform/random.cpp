#include "platform/random.h"

#include <chrono>

namespace {
// A 32-bit linear congruential generator; the high bits of the product with n give
// the draw, which keeps small ranges uniform.
uint32_t Seed = 0;
}  // namespace

void RandSeed(uint32_t seed) { Seed = seed; }
uint32_t CurrentRandSeed() { return Seed; }

int32_t Random(int32_t n) {
  Seed = Seed * 134775813u + 1u;
  if (n <= 0) return 0;
  return int32_t((uint64_t(Seed) * uint64_t(uint32_t(n))) >> 32);
}

uint32_t ClockSeed() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return uint32_t(uint64_t(now) ^ (uint64_t(now) >> 32));
}
