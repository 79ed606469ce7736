// vamo_soundgen: writes menu.ogg, talal.wav and drip.wav into the given folder.
#include <cmath>
#include <cstdio>
#include <string>

#include "audio_files.h"
#include "sounds.h"

namespace {
// The length comes from a alone, while the peak is the larger of both tracks. Full scale is 1.0,
// so a peak of 0.5 prints as -6.02 dBFS.
void Report(const char* name, const synth::Track& a, const synth::Track& b) {
  const double peak = synth::Peak(a, b);
  std::printf("%-10s %6.2f s  peak %6.2f dBFS\n", name, double(a.samples.size()) / synth::SampleRate,
              20 * std::log10(peak));
}
}  // namespace

// Returns 2 for wrong usage and 1 at the first file that fails; files written before that stay in
// place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vamo_soundgen OUTPUT_FOLDER   (the game folder's Hang/)\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::string error;
  const StereoSound music = MakeMenuMusic();
  Report("menu.ogg", music.left, music.right);
  if (!WriteOggVorbis(dir + "/menu.ogg", music.left, music.right, 0.3f, error)) {
    std::fprintf(stderr, "vamo_soundgen: %s\n", error.c_str());
    return 1;
  }
  const synth::Track blip = MakeCollectBlip();
  // A mono sound is passed as both tracks, which leaves its peak unchanged.
  Report("talal.wav", blip, blip);
  const synth::Track drip = MakeGoalDrip();
  Report("drip.wav", drip, drip);
  // The || stops after a failed first write, so error still describes that failure.
  if (!WriteWav(dir + "/talal.wav", blip, nullptr, error) || !WriteWav(dir + "/drip.wav", drip, nullptr, error)) {
    std::fprintf(stderr, "vamo_soundgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
