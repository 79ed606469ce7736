// The game's three sounds, made from code.
#pragma once

#include "synth.h"

struct StereoSound {
  synth::Track left, right;
};

// Calm, watery music: a 32-second loop whose end joins its start.
StereoSound MakeMenuMusic();
// Collection effect: a short bright two-note blip.
synth::Track MakeCollectBlip();
// Goal effect: a water drop followed by a rising chime.
synth::Track MakeGoalDrip();
