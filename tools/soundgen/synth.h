// Small building blocks for the game's sounds: a seeded random source, envelopes,
// voices mixed into a buffer, and circular mixing so a music loop's end joins its start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

inline constexpr int SampleRate = 44100;
inline constexpr double Pi = 3.14159265358979323846;

// xorshift32: the same numbers on every machine, so the files come out the same.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 1) {}
  uint32_t Next();
  double Uniform();        // [0, 1)
  double Signed();         // [-1, 1)
  int Below(int n);        // 0 .. n - 1

 private:
  uint32_t state_;
};

double NoteHz(int midi);
double DbToGain(double db);

// One channel of float samples. Mixing at an offset past the end either grows the
// buffer (one-shot effects) or wraps round to the start (loops).
struct Track {
  std::vector<float> samples;
  bool circular = false;

  explicit Track(size_t length, bool wrap = false) : samples(length, 0.0f), circular(wrap) {}
  void Add(int64_t at, double value);
};

// A sine voice whose frequency glides exponentially from f0 to f1 over glideSeconds,
// with a few harmonics, shaped by an attack and an exponential decay. Mixed into both
// tracks with equal-power panning (pan -1 left .. +1 right).
struct Voice {
  double startSeconds = 0;
  double f0 = 440, f1 = 440, glideSeconds = 0;
  double attackSeconds = 0.005;
  double decaySeconds = 0.3;   // time for the level to fall by 60 dB
  double lengthSeconds = 1.0;
  double releaseSeconds = 0.01;  // raised-cosine fade to silence at the end
  double gain = 0.5;
  double pan = 0;
  std::vector<double> harmonics = {1.0};     // amplitude of partial k+1
  std::vector<double> partialRatios;         // when set, inharmonic partials (bells)
  std::vector<double> partialDecays;         // per-partial decay factor (1 = voice's)
  double vibratoHz = 0, vibratoDepth = 0;    // depth as a frequency ratio
};
void Render(const Voice& v, Track& left, Track& right);

// A one-pole low-pass over a track; for a circular track the filter runs round twice
// so its state at the start equals its state at the end.
void LowPass(Track& t, double cutoffHz);
// A feedback echo (delay in seconds, feedback 0..1, wet level), wrapping for circular tracks.
void Echo(Track& t, double delaySeconds, double feedback, double wet);
void RemoveDc(Track& t);
double Peak(const Track& a, const Track& b);
// Scales both tracks so their larger peak sits at peakDb dBFS.
void NormalisePeak(Track& a, Track& b, double peakDb);
// Fades the last seconds of a one-shot to exact silence, so it ends without a click.
void FadeTail(Track& t, double seconds);

}  // namespace synth
