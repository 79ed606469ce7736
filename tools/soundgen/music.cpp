// The menu music: eight bars at 60 beats a minute over four chords, a soft pad, a
// slow bass, drops of water on a pentatonic scale with an echo, and a quiet stream of
// filtered noise. Everything is mixed round a circular buffer, so notes that ring past
// the loop's end sound again at its start and the seam cannot click.
#include <array>
#include <cmath>

#include "sounds.h"

using namespace synth;

namespace {
constexpr double BeatSeconds = 1.0;
constexpr int Bars = 8;
constexpr double LoopSeconds = Bars * 4 * BeatSeconds;
constexpr double MasterPeakDb = -18.0;  // quiet in the file, so the effects stay on top

struct Chord {
  int bass;
  std::array<int, 4> pad;
  std::array<int, 5> drops;  // notes the water drops choose from
};
// Dmaj9, Bm9, Gmaj7, A6sus: two bars each.
constexpr std::array<Chord, 4> Chords = {{
    {50, {66, 69, 73, 76}, {74, 76, 78, 81, 85}},
    {47, {62, 66, 69, 73}, {71, 74, 76, 78, 81}},
    {43, {59, 62, 66, 69}, {71, 74, 78, 79, 83}},
    {45, {61, 64, 66, 71}, {73, 76, 78, 81, 83}},
}};

void AddPad(Track& l, Track& r) {
  for (size_t c = 0; c < Chords.size(); ++c) {
    const double start = double(c) * 8 * BeatSeconds - 1.0;  // swells in before the bar
    for (int note : Chords[c].pad) {
      for (int side = -1; side <= 1; side += 2) {
        Voice v;
        v.startSeconds = start;
        v.f0 = v.f1 = NoteHz(note) * std::pow(2.0, side * 4.0 / 1200.0);  // ±4 cents: a slow chorus
        v.attackSeconds = 2.5;
        v.decaySeconds = 40.0;
        v.lengthSeconds = 10.0;
        v.releaseSeconds = 3.0;
        v.gain = 0.06;
        v.pan = side * 0.45;
        v.harmonics = {1.0, 0.25, 0.1, 0.04};
        v.vibratoHz = 0.23 + 0.05 * side;
        v.vibratoDepth = 0.0015;
        Render(v, l, r);
      }
    }
  }
}

void AddBass(Track& l, Track& r) {
  for (int bar = 0; bar < Bars; ++bar) {
    const Chord& chord = Chords[size_t(bar / 2)];
    Voice v;
    v.startSeconds = bar * 4 * BeatSeconds;
    v.f0 = v.f1 = NoteHz(chord.bass);
    v.attackSeconds = 0.08;
    v.decaySeconds = 6.0;
    v.lengthSeconds = 4.4;
    v.releaseSeconds = 1.2;
    v.gain = 0.22;
    v.harmonics = {1.0, 0.3, 0.08};
    Render(v, l, r);
  }
}

void AddDrops(Track& l, Track& r) {
  Rng rng(0x0d5eed);
  Track dl(l.samples.size(), true), dr(r.samples.size(), true);
  const int eighths = Bars * 8;
  for (int e = 0; e < eighths; ++e) {
    const bool onBeat = e % 2 == 0;
    if (rng.Uniform() > (onBeat ? 0.6 : 0.3)) continue;
    const Chord& chord = Chords[size_t(e / 16)];
    const double hz = NoteHz(chord.drops[size_t(rng.Below(5))]);
    Voice v;
    v.startSeconds = e * BeatSeconds / 2 + rng.Uniform() * 0.02;  // a little loose, like real drops
    v.f0 = hz * 0.72;
    v.f1 = hz;
    v.glideSeconds = 0.03;
    v.attackSeconds = 0.004;
    v.decaySeconds = 0.9;
    v.lengthSeconds = 1.0;
    v.releaseSeconds = 0.1;
    v.gain = 0.12 + 0.1 * rng.Uniform();
    v.pan = rng.Signed() * 0.6;
    v.harmonics = {1.0, 0.12, 0.03};
    Render(v, dl, dr);
  }
  Echo(dl, 0.75, 0.38, 0.55);
  Echo(dr, 0.5, 0.38, 0.55);
  for (size_t i = 0; i < l.samples.size(); ++i) {
    l.samples[i] += dl.samples[i];
    r.samples[i] += dr.samples[i];
  }
}

// Tiny rising bubbles scattered through the loop.
void AddBubbles(Track& l, Track& r) {
  Rng rng(0xb0bb1e);
  for (int i = 0; i < 48; ++i) {
    Voice v;
    v.startSeconds = rng.Uniform() * LoopSeconds;
    v.f0 = 600 + 500 * rng.Uniform();
    v.f1 = v.f0 * (2.0 + rng.Uniform());
    v.glideSeconds = 0.02 + 0.02 * rng.Uniform();
    v.attackSeconds = 0.002;
    v.decaySeconds = 0.06;
    v.lengthSeconds = 0.07;
    v.releaseSeconds = 0.02;
    v.gain = 0.03 + 0.03 * rng.Uniform();
    v.pan = rng.Signed() * 0.8;
    Render(v, l, r);
  }
}

// A stream in the distance: low-passed noise swelling slowly, whole cycles per loop.
void AddStream(Track& l, Track& r) {
  Rng rng(0x57ea);
  const size_t n = l.samples.size();
  Track nl(n, true), nr(n, true);
  for (size_t i = 0; i < n; ++i) {
    nl.samples[i] = float(rng.Signed());
    nr.samples[i] = float(rng.Signed());
  }
  LowPass(nl, 900);
  LowPass(nl, 900);
  LowPass(nr, 900);
  LowPass(nr, 900);
  for (size_t i = 0; i < n; ++i) {
    const double phase = 2 * Pi * double(i) / double(n);
    const double swell = 0.6 + 0.25 * std::sin(2 * phase) + 0.15 * std::sin(11 * phase + 1.0);
    l.samples[i] += float(0.05 * swell * nl.samples[i]);
    r.samples[i] += float(0.05 * swell * nr.samples[i]);
  }
}
}  // namespace

StereoSound MakeMenuMusic() {
  const size_t n = size_t(LoopSeconds * SampleRate);
  StereoSound s{Track(n, true), Track(n, true)};
  AddPad(s.left, s.right);
  AddBass(s.left, s.right);
  AddDrops(s.left, s.right);
  AddBubbles(s.left, s.right);
  AddStream(s.left, s.right);
  RemoveDc(s.left);
  RemoveDc(s.right);
  NormalisePeak(s.left, s.right, MasterPeakDb);
  return s;
}
