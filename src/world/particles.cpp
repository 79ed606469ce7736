#include "world/particles.h"

#include <algorithm>

#include "state/uvamo.h"
#include "platform/random.h"
#include "world/fall_speed.h"
#include "world/field.h"
#include "world/world_events.h"

namespace {
// The step reads field pixels as they are stored (0xAARRGGBB) with the alpha byte
// masked off: the named colours compare as such words, and only a pixel that may be
// light is converted to its packed value for the ordered test.
constexpr uint32_t RgbMask = 0x00FFFFFFu;
// What a read outside the field gives: no colour has a top byte, so it equals none.
constexpr uint32_t OutsideRgb = 0xFF000000u;
constexpr uint32_t EmptyRgb = ArgbOfPacked(EmptyColour) & RgbMask;
constexpr uint32_t WaterRgb = ArgbOfPacked(WaterColour) & RgbMask;
constexpr uint32_t GoalRgb = ArgbOfPacked(GoalColour) & RgbMask;
constexpr uint32_t FloorRgb = ArgbOfPacked(FloorColour) & RgbMask;

inline bool IsLightRgb(uint32_t v) { return v != OutsideRgb && IsLight(PackedOf(v)); }

// One frame's water over the field and the particle records as they are when it
// starts; neither is resized while it runs.
class WaterStep {
 public:
  WaterStep()
      : pixels_(Field.Pixels.data()),
        width_(uint32_t(std::max(Field.Width, 0))),
        height_(uint32_t(std::max(Field.Height, 0))),
        innerWidth_(width_ >= 2 ? width_ - 2 : 0),
        innerHeight_(height_ >= 1 ? height_ - 1 : 0),
        particles_(Particles.data()) {}

  TParticle& Particle(int32_t i) const { return particles_[size_t(i)]; }

  void Run(int32_t count) {
    for (int32_t i = 1; i <= count; ++i) {
      // Particles lie anywhere in the field in index order: the pixels of one a few
      // places ahead are fetched early, so their cache misses overlap this work. (Its
      // position cannot change before its turn; only the particle itself moves it.)
      if (i + PrefetchDistance <= count) Prefetch(particles_[size_t(i + PrefetchDistance)]);
      TParticle& p = particles_[size_t(i)];
      if (!p.Active || BlockedAllRound(p)) continue;
      Move(p);
    }
  }

  // Step 2 of a particle: the probe below, then right, then left, each only when the
  // one before reported blocked; true when all three did.
  bool BlockedAllRound(TParticle& p) {
    const uint32_t x = uint32_t(p.X), y = uint32_t(p.Y);
    if (x - 1u < innerWidth_ && y < innerHeight_) {
      // Water on all three sides, the usual case in a pool: blocked, with nothing to
      // wear away or collect, so the probes would have no effect.
      const uint32_t* at = pixels_ + size_t(y) * width_ + x;
      if (((at[width_] & RgbMask) == WaterRgb) & ((at[1] & RgbMask) == WaterRgb) & ((at[-1] & RgbMask) == WaterRgb))
        return true;
    }
    return ProbeBelow(p) && ProbeSide(p, +1) && ProbeSide(p, -1);
  }

  bool ProbeBelow(TParticle& p) {
    const uint32_t v = Rgb(p.X, p.Y + 1);
    if (v == GoalRgb) {
      if (p.Active) Collect(p);
      return true;
    }
    if (IsLightRgb(v)) Erode(p.X, p.Y + 1, v);
    return v != EmptyRgb;
  }

  bool ProbeSide(const TParticle& p, int32_t dx) {
    const int32_t x = p.X + dx;
    const uint32_t v = Rgb(x, p.Y);
    if (IsLightRgb(v)) Erode(x, p.Y, v);
    return v != EmptyRgb;
  }

  int32_t ScanRight(const TParticle& p) const {
    int32_t x = p.X;
    for (int32_t k = 1;; ++k) {
      x += 1;
      if (x >= ScanLimitColumn) return NoDrop;
      if (Rgb(x, p.Y) != EmptyRgb) return NoDrop;
      if (Rgb(x, p.Y + 1) != FloorRgb) return k;
    }
  }

  int32_t ScanLeft(const TParticle& p) const {
    int32_t x = p.X;
    for (int32_t k = 1;; ++k) {
      x -= 1;
      if (x <= 0) return NoDrop;  // column 0 is never examined
      if (Rgb(x, p.Y) != EmptyRgb) return NoDrop;
      if (Rgb(x, p.Y + 1) != FloorRgb) return k;
    }
  }

  void Nudge(TParticle& p) const {
    const bool leftEmpty = Rgb(p.X - 1, p.Y) == EmptyRgb;
    const bool rightEmpty = Rgb(p.X + 1, p.Y) == EmptyRgb;
    if (!leftEmpty && rightEmpty) {
      p.X += 1;
    } else if (!rightEmpty && leftEmpty) {
      p.X -= 1;
    }
  }

  void FlowSideways(TParticle& p) {
    const int32_t right = ScanRight(p);
    const int32_t left = ScanLeft(p);
    if (left == right) {
      if (Random(3) == 2) return;
      if (Random(2) == 1) {
        if (!ProbeSide(p, +1)) p.X += 1;
      } else {
        if (!ProbeSide(p, -1)) p.X -= 1;
      }
    } else if (left < right) {
      if (!ProbeSide(p, -1)) p.X -= 1;
    } else {
      if (!ProbeSide(p, +1)) p.X += 1;
    }
  }

 private:
  static constexpr int32_t PrefetchDistance = 8;

  void Prefetch(const TParticle& p) const {
    const uint32_t x = uint32_t(p.X), y = uint32_t(p.Y);
    if (x < width_ && y < innerHeight_) {
      const uint32_t* at = pixels_ + size_t(y) * width_ + x;
      __builtin_prefetch(at);
      __builtin_prefetch(at + width_);
    }
  }

  uint32_t Rgb(int32_t x, int32_t y) const {
    if (uint32_t(x) >= width_ || uint32_t(y) >= height_) return OutsideRgb;
    return pixels_[size_t(y) * width_ + uint32_t(x)] & RgbMask;
  }
  void Write(int32_t x, int32_t y, uint32_t rgb) {
    if (uint32_t(x) < width_ && uint32_t(y) < height_) pixels_[size_t(y) * width_ + uint32_t(x)] = rgb | 0xFF000000u;
  }

  // A light pixel is worn one step lighter with a chance of 1 in 10. The three
  // channels move alike, so the stored word shifts as its packed value would.
  void Erode(int32_t x, int32_t y, uint32_t v) {
    if (Random(10) == 0) Write(x, y, uint32_t(ShiftBrightness(int32_t(v), +1)));
  }

  static void Collect(TParticle& p) {
    p.Active = false;
    PlayState.Collected += 1;
    ReportWorldEvent(WorldEvent::ParticleCollected);
    if (PlayState.Collected == CurrentLevel.Goal) ReportWorldEvent(WorldEvent::GoalReached);
  }

  // One fall pass: up to round(Speed) probes below, each dropping the particle one
  // pixel over empty space. Once it lies on a pixel that no probe changes (neither
  // light nor goal, or a goal that has collected it), every further probe of the pass
  // would find the same and do nothing, so the pass ends there.
  void FallPass(TParticle& p) {
    for (int32_t s = FallSteps(p.Speed); s > 0; --s) {
      const uint32_t v = Rgb(p.X, p.Y + 1);
      if (v == EmptyRgb) {
        p.Y += 1;
      } else if (v == GoalRgb) {
        if (p.Active) Collect(p);
        return;
      } else if (IsLightRgb(v)) {
        Erode(p.X, p.Y + 1, v);  // each probe has its own chance to wear it away
      } else {
        return;
      }
    }
  }

  void Move(TParticle& p) {
    Write(p.X, p.Y, EmptyRgb);
    if (ProbeBelow(p)) {
      FlowSideways(p);
    } else {
      Nudge(p);
      GrowFallSpeed(p.Speed);
      FallPass(p);
    }
    FallPass(p);
    if (p.Active) Write(p.X, p.Y, WaterRgb);
  }

  uint32_t* pixels_;
  uint32_t width_, height_;
  uint32_t innerWidth_;   // columns 1 .. width − 2 have both side neighbours
  uint32_t innerHeight_;  // rows 0 .. height − 2 have a row below
  TParticle* particles_;
};
}  // namespace

bool AddParticle(int32_t x, int32_t y) {
  if (PlayState.ParticleCount() >= MaxParticles) return false;
  if (Particles.empty()) Particles.emplace_back();  // the unused entry 0
  TParticle& p = Particles.emplace_back();
  p.X = x;
  p.Y = y;
  p.Speed = TFallSpeed{};
  return true;
}

void ClearParticles() { Particles.assign(1, TParticle{}); }

bool ProbeBelow(int32_t i) {
  WaterStep step;
  return step.ProbeBelow(step.Particle(i));
}
bool ProbeRight(int32_t i) {
  WaterStep step;
  return step.ProbeSide(step.Particle(i), +1);
}
bool ProbeLeft(int32_t i) {
  WaterStep step;
  return step.ProbeSide(step.Particle(i), -1);
}
int32_t ScanRight(int32_t i) {
  WaterStep step;
  return step.ScanRight(step.Particle(i));
}
int32_t ScanLeft(int32_t i) {
  WaterStep step;
  return step.ScanLeft(step.Particle(i));
}
void NudgeParticle(int32_t i) {
  WaterStep step;
  step.Nudge(step.Particle(i));
}
void FlowSideways(int32_t i) {
  WaterStep step;
  step.FlowSideways(step.Particle(i));
}

void StepParticles() {
  WaterStep step;
  step.Run(PlayState.ParticleCount());
}
