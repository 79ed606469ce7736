// A look at a sound file's header before the mixer decodes it. The mixer converts a
// sample to 44.1 kHz stereo 16-bit in memory, and a small file can claim a very long
// sound (a low rate, a huge data length), so the size it will take decoded is worked
// out from the header first. Only the formats the game ships are accepted: WAV (PCM,
// float, A-law/mu-law, ADPCM) and Ogg Vorbis.
#pragma once

#include <cstdint>
#include <string_view>

// What the mixer holds per second of a decoded sound: 44100 frames of two 16-bit channels.
inline constexpr uint64_t DecodedBytesPerSecond = 44100 * 2 * 2;

// The decoded bytes of a WAV or Ogg Vorbis file at the mixer's format, from its header
// alone (for Ogg, the granule position of its last page, which counts its samples).
// Zero when the bytes are neither, or their header is broken or contradicts the file
// (a data chunk longer than the file, no channels, no rate).
uint64_t DecodedSoundBytes(std::string_view file);
