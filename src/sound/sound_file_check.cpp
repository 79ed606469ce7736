/*
 * Estimates how much memory a sound will take once decoded, reading only its container fields.
 * DecodedSoundBytes picks a parser by the four-byte signature; each parser finds a frame count and
 * a rate and passes them to DecodedBytes. Zero stands for refused or unusable input, so a sound
 * with no frames gives zero too.
 */
#include "sound/sound_file_check.h"

#include <algorithm>
#include <cstddef>

namespace {
// Reads little-endian by starting at the highest byte; callers check beforehand that at + count
// lies inside the file.
uint32_t Le(std::string_view bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + size_t(i)]);
  return value;
}

uint64_t Le64(std::string_view bytes, size_t at) { return uint64_t(Le(bytes, at + 4, 4)) << 32 | Le(bytes, at, 4); }

// Frames at `rate` resampled to the mixer's 44.1 kHz, in bytes; saturates far above
// any cap instead of overflowing.
uint64_t DecodedBytes(uint64_t frames, uint32_t rate) {
  constexpr uint64_t Huge = uint64_t{1} << 62;
  if (rate == 0) return 0;
  // Up to 2^40 frames, the product with 44100 stays below 2^56 and cannot overflow.
  if (frames > (uint64_t{1} << 40)) return Huge;
  // Rounds up to a whole frame: 1000 frames at 22050 Hz become 2000, hence 8000 bytes.
  const uint64_t outFrames = (frames * 44100 + rate - 1) / rate;
  return std::min(outFrames, Huge / 4) * 4;
}

constexpr uint16_t WavePcm = 1, WaveAdpcm = 2, WaveFloat = 3, WaveALaw = 6, WaveMuLaw = 7, WaveImaAdpcm = 0x11,
                   WaveExtensible = 0xFFFE;

uint64_t DecodedWavBytes(std::string_view file) {
  if (file.size() < 12 || file.substr(8, 4) != "WAVE") return 0;
  bool haveFormat = false;
  uint16_t format = 0, channels = 0, blockAlign = 0;
  uint32_t rate = 0;
  for (size_t at = 12; at + 8 <= file.size();) {
    const std::string_view id = file.substr(at, 4);
    const uint64_t length = Le(file, at + 4, 4);
    const size_t body = at + 8;
    if (length > file.size() - body) return 0;  // the mixer would allocate what it claims
    if (id == "fmt " && length >= 16) {
      format = uint16_t(Le(file, body, 2));
      channels = uint16_t(Le(file, body + 2, 2));
      rate = Le(file, body + 4, 4);
      blockAlign = uint16_t(Le(file, body + 12, 2));
      // The extensible form keeps the actual format code in the first two bytes of its subformat
      // field, at offset 24.
      if (format == WaveExtensible && length >= 26) format = uint16_t(Le(file, body + 24, 2));
      haveFormat = true;
    } else if (id == "data") {
      // A data chunk ahead of the format chunk is refused, as its frames cannot be counted yet.
      if (!haveFormat || channels == 0 || channels > 8 || rate == 0) return 0;
      switch (format) {
        case WavePcm:
        case WaveFloat:
        case WaveALaw:
        case WaveMuLaw:
          if (blockAlign == 0) return 0;
          // Block alignment is the bytes of one frame over all channels.
          return DecodedBytes(length / blockAlign, rate);
        case WaveAdpcm:
        case WaveImaAdpcm:
          // Four bits a sample: at most two samples a byte.
          return DecodedBytes(length * 2 / channels, rate);
        default:
          return 0;
      }
    }
    // Chunks are padded to even length: a 5-byte body advances by 6.
    at = body + size_t(length) + size_t(length & 1);
  }
  return 0;
}

constexpr size_t OggPageHeader = 27;
constexpr uint64_t NoGranule = ~uint64_t{0};

uint64_t DecodedVorbisBytes(std::string_view file) {
  // The first page holds the identification header: "\x01vorbis", version, channels, rate.
  if (file.size() < OggPageHeader) return 0;
  const size_t segments = static_cast<unsigned char>(file[26]);
  const size_t packet = OggPageHeader + segments;
  if (file.size() < packet + 16 || file.substr(packet, 7) != std::string_view("\x01vorbis", 7)) return 0;
  const uint32_t serial = Le(file, 14, 4);
  const unsigned channels = static_cast<unsigned char>(file[packet + 11]);
  const uint32_t rate = Le(file, packet + 12, 4);
  if (channels == 0 || rate == 0) return 0;
  // The last page of the stream that ends a packet carries the count of its samples.
  for (size_t at = file.rfind("OggS"); at != std::string_view::npos && at > 0; at = file.rfind("OggS", at - 1)) {
    if (file.size() - at < OggPageHeader || Le(file, at + 14, 4) != serial) continue;
    const uint64_t granule = Le64(file, at + 6);
    // All ones means no packet ends on this page, so an earlier one is tried.
    if (granule != NoGranule) return DecodedBytes(granule, rate);
  }
  return 0;
}
}  // namespace

uint64_t DecodedSoundBytes(std::string_view file) {
  if (file.size() >= 4 && file.substr(0, 4) == "RIFF") return DecodedWavBytes(file);
  if (file.size() >= 4 && file.substr(0, 4) == "OggS") return DecodedVorbisBytes(file);
  return 0;
}
