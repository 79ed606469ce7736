// The two effects. Both are mono; the game pans them when it plays them.
#include "sounds.h"

using namespace synth;

namespace {
constexpr double EffectPeakDb = -1.5;

Track Normalised(Track t) {
  Track silent(0);
  RemoveDc(t);
  FadeTail(t, 0.01);
  NormalisePeak(t, silent, EffectPeakDb);
  return t;
}
}  // namespace

Track MakeCollectBlip() {
  Track t(0), unused(0);
  // G6 then C7, each sliding up into its pitch: quick and bright.
  Voice first;
  first.f0 = 1300;
  first.f1 = NoteHz(91);
  first.glideSeconds = 0.012;
  first.attackSeconds = 0.003;
  first.decaySeconds = 0.25;
  first.lengthSeconds = 0.1;
  first.releaseSeconds = 0.04;
  first.gain = 0.6;
  first.harmonics = {1.0, 0.25, 0.08};
  Render(first, t, unused);
  Voice second = first;
  second.startSeconds = 0.055;
  second.f0 = 1800;
  second.f1 = NoteHz(96);
  second.decaySeconds = 0.3;
  second.lengthSeconds = 0.17;
  second.releaseSeconds = 0.08;
  Render(second, t, unused);
  return Normalised(std::move(t));
}

Track MakeGoalDrip() {
  Track t(0), unused(0);
  // The drop: a sine that leaps up in pitch as it falls silent, the sound of a drop
  // landing in still water.
  Voice drop;
  drop.f0 = 380;
  drop.f1 = 1250;
  drop.glideSeconds = 0.045;
  drop.attackSeconds = 0.003;
  drop.decaySeconds = 0.22;
  drop.lengthSeconds = 0.22;
  drop.releaseSeconds = 0.05;
  drop.gain = 0.8;
  drop.harmonics = {1.0, 0.1};
  Render(drop, t, unused);
  // The chime: a rising D major arpeggio of small bells.
  const int notes[] = {86, 90, 93, 98};
  for (int k = 0; k < 4; ++k) {
    Voice bell;
    bell.startSeconds = 0.14 + 0.07 * k;
    bell.f0 = bell.f1 = NoteHz(notes[k]);
    bell.attackSeconds = 0.002;
    bell.decaySeconds = 1.6;
    bell.lengthSeconds = 1.2 - bell.startSeconds;
    bell.releaseSeconds = 0.35;
    bell.gain = 0.3;
    bell.partialRatios = {1.0, 2.0, 3.0, 4.2, 5.4};
    bell.harmonics = {1.0, 0.35, 0.18, 0.1, 0.05};
    bell.partialDecays = {1.0, 1.4, 2.0, 2.8, 3.5};
    Render(bell, t, unused);
  }
  return Normalised(std::move(t));
}
