/*
 * Synthesises voices and processes whole tracks in place. Render computes a voice sample by sample
 * and mixes it in through Track::Add, which decides whether a position wraps, grows the buffer or
 * is dropped. The filters and level functions then work on the mixed samples. Circular tracks get
 * extra warm-up passes in LowPass and Echo, so that their state carries over the seam.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

// A state of zero would stay zero forever, which is why the constructor replaces a zero seed.
uint32_t Rng::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}
// The top 24 bits over 2^24 stay strictly below 1, so Below(n) cannot return n.
double Rng::Uniform() { return double(Next() >> 8) / double(1u << 24); }
double Rng::Signed() { return Uniform() * 2.0 - 1.0; }
int Rng::Below(int n) { return int(Uniform() * n); }

double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }
double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

// A circular track must not be empty, as the position is taken modulo its length. The remainder
// keeps the sign of a negative position, hence the correction: -44100 in a 1411200-sample loop
// lands at 1367100. A one-shot drops what falls before its start.
void Track::Add(int64_t at, double value) {
  const int64_t n = int64_t(samples.size());
  if (circular) {
    at %= n;
    if (at < 0) at += n;
  } else if (at >= n) {
    samples.resize(size_t(at + 1), 0.0f);
  } else if (at < 0) {
    return;
  }
  samples[size_t(at)] += float(value);
}

void Render(const Voice& v, Track& left, Track& right) {
  const int64_t start = std::llround(v.startSeconds * SampleRate);
  const int64_t length = std::llround(v.lengthSeconds * SampleRate);
  // At least one sample, since the fade divides by this; the voice itself must therefore round to
  // one sample or more.
  const int64_t fade = std::clamp<int64_t>(std::llround(v.releaseSeconds * SampleRate), 1, length);
  // Pan 0 gives a gain of 1 on both sides; pan -1 gives 1.414 left and 0 right.
  const double panAngle = (v.pan + 1.0) * Pi / 4.0;
  const double gl = std::cos(panAngle) * std::sqrt(2.0), gr = std::sin(panAngle) * std::sqrt(2.0);
  // ln(1000) per decay time: -60 dB after decaySeconds.
  const double decayRate = 6.907755 / v.decaySeconds;
  const bool bell = !v.partialRatios.empty();
  const size_t partials = bell ? v.partialRatios.size() : v.harmonics.size();
  std::vector<double> phase(partials, 0.0);
  double vibPhase = 0;
  for (int64_t i = 0; i < length; ++i) {
    const double t = double(i) / SampleRate;
    double f = v.f1;
    // Equal times cover equal pitch ratios: halfway from 380 to 1250 Hz the voice is at about 689
    // Hz, so both ends must be above zero.
    if (v.glideSeconds > 0 && t < v.glideSeconds) f = v.f0 * std::pow(v.f1 / v.f0, t / v.glideSeconds);
    if (v.vibratoDepth > 0) {
      f *= 1.0 + v.vibratoDepth * std::sin(vibPhase);
      vibPhase += 2 * Pi * v.vibratoHz / SampleRate;
    }
    double env = t < v.attackSeconds ? 0.5 - 0.5 * std::cos(Pi * t / v.attackSeconds) : 1.0;
    if (i >= length - fade) env *= 0.5 - 0.5 * std::cos(Pi * double(length - i) / double(fade));
    double s = 0;
    for (size_t k = 0; k < partials; ++k) {
      const double ratio = bell ? v.partialRatios[k] : double(k + 1);
      // A bell with fewer amplitudes than ratios repeats its last amplitude.
      const double amp = bell ? v.harmonics[std::min(k, v.harmonics.size() - 1)] : v.harmonics[k];
      const double decayFactor = k < v.partialDecays.size() ? v.partialDecays[k] : 1.0;
      // Partials from 21550 Hz up are left out, since those past half the sample rate would fold
      // back as false tones.
      if (f * ratio < SampleRate / 2.0 - 500) s += amp * std::exp(-decayRate * decayFactor * t) * std::sin(phase[k]);
      // Phase is accumulated rather than computed from t, so a changing frequency bends the wave
      // without jumps. It advances for silent partials too.
      phase[k] += 2 * Pi * f * ratio / SampleRate;
      if (phase[k] > 2 * Pi) phase[k] -= 2 * Pi;
    }
    s *= env * v.gain;
    left.Add(start + i, s * gl);
    right.Add(start + i, s * gr);
  }
}

void LowPass(Track& t, double cutoffHz) {
  const double a = 1.0 - std::exp(-2 * Pi * cutoffHz / SampleRate);
  double y = 0;
  const int passes = t.circular ? 2 : 1;
  // The first pass over a loop only warms up y; samples are overwritten in the last pass alone, so
  // both passes read the unfiltered input.
  for (int pass = 0; pass < passes; ++pass) {
    const bool keep = pass == passes - 1;
    for (float& x : t.samples) {
      y += a * (double(x) - y);
      if (keep) x = float(y);
    }
  }
}

void Echo(Track& t, double delaySeconds, double feedback, double wet) {
  const size_t n = t.samples.size();
  const size_t d = size_t(std::llround(delaySeconds * SampleRate));
  if (d == 0 || n == 0) return;
  const std::vector<float> dry = t.samples;
  std::vector<double> line(d, 0.0);  // the echo signal of the last d samples
  size_t pos = 0;
  const int passes = t.circular ? 3 : 1;  // let the echo settle round the loop
  for (int pass = 0; pass < passes; ++pass) {
    const bool keep = pass == passes - 1;
    for (size_t i = 0; i < n; ++i) {
      const double delayed = line[pos];
      // Each repeat is fed back into the line: with feedback 0.38 and wet 0.55 the echoes come at
      // 0.55, then 0.209 of the dry level.
      line[pos] = dry[i] + feedback * delayed;
      pos = (pos + 1) % d;
      if (keep) t.samples[i] = float(dry[i] + wet * delayed);
    }
  }
}

// Shifts every sample, so it has to run before FadeTail, whose exact zero at the end it would
// move.
void RemoveDc(Track& t) {
  double sum = 0;
  for (float x : t.samples) sum += x;
  const double mean = t.samples.empty() ? 0 : sum / double(t.samples.size());
  for (float& x : t.samples) x = float(x - mean);
}

double Peak(const Track& a, const Track& b) {
  double peak = 0;
  for (float x : a.samples) peak = std::max(peak, double(std::fabs(x)));
  for (float x : b.samples) peak = std::max(peak, double(std::fabs(x)));
  return peak;
}

void NormalisePeak(Track& a, Track& b, double peakDb) {
  const double peak = Peak(a, b);
  // Silence has no peak to scale from and stays as it is.
  if (peak <= 0) return;
  // One gain for both tracks keeps the balance between them.
  const double g = DbToGain(peakDb) / peak;
  for (float& x : a.samples) x = float(x * g);
  for (float& x : b.samples) x = float(x * g);
}

void FadeTail(Track& t, double seconds) {
  const size_t n = t.samples.size();
  const size_t fade = std::min(n, size_t(seconds * SampleRate));
  // Counts back from the end: the last sample is multiplied by 0, the one before by 1/fade. A
  // track shorter than the fade is faded whole.
  for (size_t i = 0; i < fade; ++i) t.samples[n - 1 - i] = float(t.samples[n - 1 - i] * double(i) / double(fade));
}

}  // namespace synth
