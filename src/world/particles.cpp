#include "world/particles.h"

#include "app/uvamo.h"
#include "platform/random.h"
#include "platform/rounding.h"
#include "sound/sound.h"
#include "world/field.h"

namespace {
// A light pixel is worn one step lighter with a chance of 1 in 10.
void Erode(int32_t x, int32_t y, int32_t v) {
  if (Random(10) == 0) WritePixel(x, y, ShiftBrightness(v, +1));
}

bool ProbeSide(int32_t i, int32_t dx) {
  const TParticle& p = Particles[size_t(i)];
  const int32_t x = p.X + dx;
  const int32_t v = ReadPixel(x, p.Y);
  if (IsLight(v)) Erode(x, p.Y, v);
  return v != EmptyColour;
}

// One fall pass: up to round(Speed) single-pixel drops, each only over empty space.
void FallPass(int32_t i) {
  const int64_t steps = RoundHalfEven(Particles[size_t(i)].Speed);
  for (int64_t s = 0; s < steps; ++s) {
    if (!ProbeBelow(i)) Particles[size_t(i)].Y += 1;
  }
}
}  // namespace

bool AddParticle(int32_t x, int32_t y) {
  if (PlayState.ParticleCount >= MaxParticles) return false;
  PlayState.ParticleCount += 1;
  Particles.resize(size_t(PlayState.ParticleCount) + 1);
  TParticle& p = Particles[size_t(PlayState.ParticleCount)];
  p.X = x;
  p.Y = y;
  p.Speed = 0.0L;
  return true;
}

bool ProbeBelow(int32_t i) {
  TParticle& p = Particles[size_t(i)];
  const int32_t v = ReadPixel(p.X, p.Y + 1);
  if (v == GoalColour) {
    if (p.Active) {
      p.Active = false;
      PlayState.Collected += 1;
      if (PlayState.Collected % 10 == 0) PlayCollectSound();
      if (PlayState.Collected == CurrentLevel.Goal) PlayGoalSound();
    }
    return true;
  }
  if (IsLight(v)) Erode(p.X, p.Y + 1, v);
  return v != EmptyColour;
}

bool ProbeRight(int32_t i) { return ProbeSide(i, +1); }
bool ProbeLeft(int32_t i) { return ProbeSide(i, -1); }

int32_t ScanRight(int32_t i) {
  const TParticle& p = Particles[size_t(i)];
  int32_t x = p.X;
  for (int32_t k = 1;; ++k) {
    x += 1;
    if (x >= ScanLimitColumn) return NoDrop;
    if (ReadPixel(x, p.Y) != EmptyColour) return NoDrop;
    if (ReadPixel(x, p.Y + 1) != FloorColour) return k;
  }
}

int32_t ScanLeft(int32_t i) {
  const TParticle& p = Particles[size_t(i)];
  int32_t x = p.X;
  for (int32_t k = 1;; ++k) {
    x -= 1;
    if (x <= 0) return NoDrop;  // column 0 is never examined
    if (ReadPixel(x, p.Y) != EmptyColour) return NoDrop;
    if (ReadPixel(x, p.Y + 1) != FloorColour) return k;
  }
}

void NudgeParticle(int32_t i) {
  TParticle& p = Particles[size_t(i)];
  const bool leftEmpty = ReadPixel(p.X - 1, p.Y) == EmptyColour;
  const bool rightEmpty = ReadPixel(p.X + 1, p.Y) == EmptyColour;
  if (!leftEmpty && rightEmpty) {
    p.X += 1;
  } else if (!rightEmpty && leftEmpty) {
    p.X -= 1;
  }
}

void FlowSideways(int32_t i) {
  const int32_t right = ScanRight(i);
  const int32_t left = ScanLeft(i);
  TParticle& p = Particles[size_t(i)];
  if (left == right) {
    if (Random(3) == 2) return;
    if (Random(2) == 1) {
      if (!ProbeRight(i)) p.X += 1;
    } else {
      if (!ProbeLeft(i)) p.X -= 1;
    }
  } else if (left < right) {
    if (!ProbeLeft(i)) p.X -= 1;
  } else {
    if (!ProbeRight(i)) p.X += 1;
  }
}

void StepParticles() {
  const int32_t count = PlayState.ParticleCount;
  for (int32_t i = 1; i <= count; ++i) {
    if (!Particles[size_t(i)].Active) continue;
    // Each probe runs only when the one before reported blocked.
    if (ProbeBelow(i) && ProbeRight(i) && ProbeLeft(i)) continue;

    WritePixel(Particles[size_t(i)].X, Particles[size_t(i)].Y, EmptyColour);
    if (ProbeBelow(i)) {
      FlowSideways(i);
    } else {
      NudgeParticle(i);
      Particles[size_t(i)].Speed += 0.1L;
      FallPass(i);
    }
    FallPass(i);
    const TParticle& p = Particles[size_t(i)];
    if (p.Active) WritePixel(p.X, p.Y, WaterColour);
  }
}
