// Sound operations of the game over the audio device.
#pragma once

#include "sound/audio_device.h"

extern SoundHandle MusicStream;
extern SoundHandle CollectSample;
extern SoundHandle GoalSample;

// Collection effect with a random volume and pan (the particle step calls it after
// every tenth collected particle).
void PlayCollectSound();
// Goal effect, centred, at the volume setting.
void PlayGoalSound();
