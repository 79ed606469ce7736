// The resting-water scene and its yardstick, shared by the Google Benchmark programs
// and the standalone timing that also runs compiled to WebAssembly.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/random.h"
#include "state/uvamo.h"
#include "world/field.h"
#include "world/particles.h"

namespace resting_water {

inline void Add(int32_t x, int32_t y) {
  AddParticle(x, y);
  Particles[size_t(PlayState.ParticleCount())].Active = true;
  WritePixel(x, y, WaterColour);
}

inline void EmptyField() {
  ResetGameState();
  RandSeed(1);
  Field.SetSize(400, 400);
  Field.Clear(0xFFFFFFFFu);
}

// (b) The field nearly full of resting water: 150 000 particles, all blocked.
inline void FullTankScene() {
  EmptyField();
  for (int32_t y = 25; y < 400; ++y)
    for (int32_t x = 0; x < 400; ++x) Add(x, y);
}

// The yardstick: the probes of step 2 of the water rule, below, right, left, each
// only when the one before reported blocked, over a plain array of packed colours and
// a plain array of positions, as simply and tightly as C allows.
struct PlainParticle {
  int x, y;
};

inline int PlainRead(const int* field, int w, int h, int x, int y) {
  if (x < 0 || y < 0 || x >= w || y >= h) return -1;
  return field[y * w + x];
}

inline int PlainProbe(int* field, int w, int h, int x, int y, bool below) {
  const int v = PlainRead(field, w, h, x, y);
  if (v == EmptyColour) return 0;
  if (below && v == GoalColour) return 1;
  if (v > LightBoundary && v != WaterColour && Random(10) == 0) field[y * w + x] = ShiftBrightness(v, 1);
  return 1;
}

inline int PlainLoop(int* field, int w, int h, const PlainParticle* p, int n) {
  int blocked = 0;
  for (int i = 0; i < n; ++i) {
    const int x = p[i].x, y = p[i].y;
    blocked += PlainProbe(field, w, h, x, y + 1, true) && PlainProbe(field, w, h, x + 1, y, false) &&
               PlainProbe(field, w, h, x - 1, y, false);
  }
  return blocked;
}

// The scene's field and particles copied into the yardstick's plain arrays.
struct PlainScene {
  std::vector<int> field;
  std::vector<PlainParticle> particles;
};

inline PlainScene PlainCopy() {
  PlainScene plain;
  plain.field.resize(Field.Pixels.size());
  for (size_t k = 0; k < plain.field.size(); ++k) plain.field[k] = PackedOf(Field.Pixels[k]);
  for (int32_t i = 1; i <= PlayState.ParticleCount(); ++i)
    plain.particles.push_back({Particles[size_t(i)].X, Particles[size_t(i)].Y});
  return plain;
}

inline int PlainLoop(PlainScene& plain) {
  return PlainLoop(plain.field.data(), Field.Width, Field.Height, plain.particles.data(), int(plain.particles.size()));
}

}  // namespace resting_water
