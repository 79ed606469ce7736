// Sound operations of the game over the audio device: music that loops, an effect for
// every tenth collected particle and one for reaching the goal.
#pragma once

#include <cstdint>

#include "sound/audio_device.h"

// The three handles (MusicStream, CollectSample, GoalSample) are game state (state/uvamo.h).

inline constexpr const char* MusicFile = "Hang/menu.ogg";
inline constexpr const char* CollectSoundFile = "Hang/talal.wav";
inline constexpr const char* GoalSoundFile = "Hang/drip.wav";

// The device's master volume for a volume setting in percent: round(v / 100 × 255),
// halves to even, kept to the device's 0..255.
int32_t MasterVolumeOf(uint8_t volumePercent);

// Starts the device, opens the three sounds and starts the music when sound is on.
void InitSound();
// Master volume and music on or off from the settings.
void ApplySoundSetting();
// Collection effect with a random volume and pan.
void PlayCollectSound();
// Goal effect, centred, at the volume setting.
void PlayGoalSound();
// Silences every channel at once.
void MuteAllSound();

// Whether InitSound found a device that started (false without one, or when the
// device exists but the sound card cannot be opened).
bool SoundDeviceStarted();

// Empties the three handles and forgets a started device, as at program start (tools and tests that run the game
// more than once in one process).
void ResetSoundHandles();
