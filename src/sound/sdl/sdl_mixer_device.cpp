#include "sound/sdl/sdl_mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/regular_file.h"
#include "sound/sound_file_check.h"

namespace {
// The device's 0..255 scale on SDL_mixer's 0..128.
int MixerVolume(int32_t volume) { return (std::clamp(volume, 0, 255) * MIX_MAX_VOLUME + 127) / 255; }

// Pan as a balance: the centre keeps both sides at full, a side fades the other out.
void PanChannel(int channel, int32_t pan) {
  pan = std::clamp(pan, 0, 255);
  const int left = std::min(255, 2 * (255 - pan));
  const int right = std::min(255, 2 * pan);
  Mix_SetPanning(channel, Uint8(left), Uint8(right));
}
}  // namespace

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
  if (!started_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& [handle, sound] : sounds_) {
    if (sound.music) Mix_FreeMusic(sound.music);
    if (sound.chunk) Mix_FreeChunk(sound.chunk);
  }
  sounds_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudioDevice::Init(int32_t mixRate, int32_t channels, int32_t) {
  if (started_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_OGG);
  // About 23 ms of buffer: effects start promptly without the mixer running dry.
  if (Mix_OpenAudio(mixRate, AUDIO_S16SYS, 2, 1024) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(std::max(1, channels));
  started_ = true;
  ApplyMasterVolume();
  return true;
}

SoundHandle SdlMixerAudioDevice::Keep(Sound sound) {
  sounds_.emplace(++lastHandle_, std::move(sound));
  return lastHandle_;
}

SoundHandle SdlMixerAudioDevice::StreamOpen(const std::string& file, int32_t, int32_t, int32_t) {
  if (!started_) return 0;
  Sound sound;
  std::string error;  // a missing or unusable sound file is silence, never a message
  if (!ReadRegularFile(file, MaxSoundFileBytes, sound.fileBytes, error) || sound.fileBytes.empty()) return 0;
  const uint64_t decoded = DecodedSoundBytes(sound.fileBytes);
  if (decoded == 0 || decoded > MaxDecodedMusicBytes) return 0;
  SDL_RWops* rw = SDL_RWFromConstMem(sound.fileBytes.data(), int(sound.fileBytes.size()));
  if (!rw) return 0;
  // The bytes stay with the handle; the mixer decodes from them while the music plays.
  sound.music = Mix_LoadMUS_RW(rw, 1);
  if (!sound.music) return 0;
  return Keep(std::move(sound));
}

SoundHandle SdlMixerAudioDevice::SampleLoad(int32_t, const std::string& file, int32_t, int32_t, int32_t) {
  if (!started_) return 0;
  std::string bytes, error;
  if (!ReadRegularFile(file, MaxSoundFileBytes, bytes, error) || bytes.empty()) return 0;
  // Checked before the mixer decodes it whole.
  const uint64_t decoded = DecodedSoundBytes(bytes);
  if (decoded == 0 || decoded > MaxDecodedSampleBytes) return 0;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return 0;
  Sound sound;
  sound.chunk = Mix_LoadWAV_RW(rw, 1);  // decoded whole; the file bytes are no longer needed
  if (!sound.chunk) return 0;
  return Keep(std::move(sound));
}

SdlMixerAudioDevice::Sound* SdlMixerAudioDevice::Find(SoundHandle handle, bool music) {
  if (!started_ || handle == 0) return nullptr;
  auto it = sounds_.find(handle);
  if (it == sounds_.end()) return nullptr;
  return (music ? it->second.music != nullptr : it->second.chunk != nullptr) ? &it->second : nullptr;
}

void SdlMixerAudioDevice::ApplyMasterVolume() {
  if (!started_) return;
  const int volume = muted_ ? 0 : MixerVolume(masterVolume_);
  Mix_MasterVolume(volume);  // every sample channel
  Mix_VolumeMusic(volume);   // the music is mixed apart from the channels
}

void SdlMixerAudioDevice::SetSFXMasterVolume(int32_t volume) {
  if (!started_) return;
  masterVolume_ = std::clamp(volume, 0, 255);
  ApplyMasterVolume();
}

void SdlMixerAudioDevice::SampleSetDefaults(SoundHandle sound, int32_t, int32_t volume, int32_t pan, int32_t) {
  if (!started_ || sound == 0) return;
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) return;
  // -1 leaves a value as it was. The music keeps its defaults but plays at its full
  // level under the master volume: its loudness is set in the file itself.
  if (volume >= 0) it->second.volume = std::min(volume, 255);
  if (pan >= 0) it->second.pan = std::min(pan, 255);
}

void SdlMixerAudioDevice::StreamSetMode(SoundHandle stream, int32_t mode) {
  if (Sound* s = Find(stream, true)) s->loop = (mode & SoundLoopNormal) != 0;
}

void SdlMixerAudioDevice::StreamPlay(int32_t, SoundHandle stream) {
  Sound* s = Find(stream, true);
  if (!s) return;
  // Played again after a stop, the music starts from its beginning. A looping stream
  // is rewound by the decoder itself, so the join has no gap.
  Mix_PlayMusic(s->music, s->loop ? -1 : 0);
}

void SdlMixerAudioDevice::StreamStop(SoundHandle stream) {
  if (Find(stream, true)) Mix_HaltMusic();
}

void SdlMixerAudioDevice::PlaySound(int32_t, SoundHandle sample) {
  Sound* s = Find(sample, false);
  if (!s) return;
  // Volume and pan go onto a free channel before it starts, so they hold from the
  // first sample; with every channel busy the oldest sound gives way.
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) {
    channel = Mix_GroupOldest(-1);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
  }
  Mix_Volume(channel, MixerVolume(s->volume));
  PanChannel(channel, s->pan);
  Mix_PlayChannel(channel, s->chunk, 0);
}

void SdlMixerAudioDevice::SetMute(int32_t channel, bool mute) {
  // The game mutes all channels at once; single channels are not handed out.
  if (!started_ || channel != SoundChannelAll) return;
  muted_ = mute;
  ApplyMasterVolume();
}
