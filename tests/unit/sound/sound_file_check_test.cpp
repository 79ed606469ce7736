// The decoded size of a sound worked out from its header: the game's own sounds are far
// inside the caps, files that claim a long sound in few bytes are not, and anything the
// check cannot read is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "sound/sdl/sdl_mixer_device.h"
#include "sound/sound_file_check.h"

namespace {

std::string Shipped(const std::string& name) {
  std::ifstream in(std::string(VAMO_GAME_DIR) + "/Hang/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
}

// A WAV of `dataBytes` zero bytes; the data chunk may claim another length.
std::string Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, uint32_t dataBytes,
                uint32_t claimed) {
  const uint16_t blockAlign = uint16_t(channels * bits / 8);
  std::string out = "RIFF";
  Put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, format, 2);
  Put(out, channels, 2);
  Put(out, rate, 4);
  Put(out, rate * blockAlign, 4);
  Put(out, blockAlign, 2);
  Put(out, bits, 2);
  out += "data";
  Put(out, claimed, 4);
  out.append(dataBytes, '\0');
  return out;
}

TEST(SoundFileCheck, TheGamesOwnSoundsPassEasily) {
  // 32 s of music, 0.225 s and 1.2 s effects, all 44.1 kHz.
  const uint64_t music = DecodedSoundBytes(Shipped("menu.ogg"));
  EXPECT_NEAR(double(music), 32.0 * DecodedBytesPerSecond, 0.01 * DecodedBytesPerSecond);
  EXPECT_LT(music * 10, MaxDecodedMusicBytes);
  for (const char* effect : {"talal.wav", "drip.wav"}) {
    const uint64_t decoded = DecodedSoundBytes(Shipped(effect));
    EXPECT_GT(decoded, 0u) << effect;
    EXPECT_LT(decoded * 50, MaxDecodedSampleBytes) << effect;
  }
  EXPECT_EQ(DecodedSoundBytes(Shipped("drip.wav")), uint64_t(52920) * 4);  // 1.2 s of mono frames
}

TEST(SoundFileCheck, ALongSoundInFewBytesIsTooLargeDecoded) {
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"4 KB at 1 Hz", Wav(1, 1, 1, 16, 4096, 4096)},
      {"3 MiB of 8 kHz 8-bit mono", Wav(1, 1, 8000, 8, 3 << 20, 3 << 20)},
      {"4 KB of IMA ADPCM at 50 Hz", Wav(0x11, 1, 50, 4, 4096, 4096)},
  };
  for (const auto& c : cases) EXPECT_GT(DecodedSoundBytes(c.file), MaxDecodedSampleBytes) << c.what;

  // The Ogg's identification header says 1 Hz: its 32 s of samples last 16 days.
  std::string ogg = Shipped("menu.ogg");
  const size_t rate = 28 + size_t(static_cast<unsigned char>(ogg[26])) - 1 + 12;
  ASSERT_EQ(ogg.substr(rate - 11, 6), "vorbis");
  ogg[rate] = 1, ogg[rate + 1] = ogg[rate + 2] = ogg[rate + 3] = 0;
  EXPECT_GT(DecodedSoundBytes(ogg), MaxDecodedMusicBytes);
}

TEST(SoundFileCheck, WhatCannotBeMeasuredIsRefused) {
  std::string oggWithoutEnd = Shipped("menu.ogg");
  oggWithoutEnd.resize(oggWithoutEnd.find("OggS", 4));  // only the first page: no sample count
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"a data chunk longer than the file", Wav(1, 1, 44100, 16, 100, 1u << 30)},
      {"no channels", Wav(1, 0, 44100, 16, 100, 100)},
      {"no rate", Wav(1, 1, 0, 16, 100, 100)},
      {"an unknown WAV format", Wav(0x55, 1, 44100, 16, 100, 100)},
      {"no data chunk", Wav(1, 1, 44100, 16, 0, 0).substr(0, 36)},
      {"an Ogg cut after its first pages", oggWithoutEnd},
      {"neither WAV nor Ogg", "ID3\x04 some mp3"},
      {"empty", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodedSoundBytes(c.file), 0u) << c.what;
}

}  // namespace
