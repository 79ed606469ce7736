/*
 * Turns float tracks into complete sound files. Both writers build the whole file in a byte vector
 * and hand it to WriteBytes at the end, so refused encoder settings leave a file already at that
 * path untouched. Failures come back as false with a message in error.
 */
#include "audio_files.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace {
// Least significant byte first whatever the host's byte order: 36 in four bytes becomes 24 00 00
// 00 in hex.
void PutLe(std::vector<char>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}

int16_t ToPcm16(float x) {
  // Clamping after the scaling makes loud samples saturate instead of wrapping to the opposite
  // sign: 1.5 gives 49151, stored as 32767.
  const long v = std::lround(double(x) * 32767.0);
  return int16_t(std::clamp<long>(v, -32768, 32767));
}

bool WriteBytes(const std::string& path, const std::vector<char>& bytes, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  // A failed open leaves the stream in a failed state too, so this one test covers both the open
  // and the write.
  if (!out) error = "cannot write " + path;
  return bool(out);
}
}  // namespace

bool WriteWav(const std::string& path, const synth::Track& left, const synth::Track* right, std::string& error) {
  const uint32_t channels = right ? 2 : 1;
  // The longer track sets the length; the lambda at() below pads the shorter one with silence.
  const size_t frames = right ? std::max(left.samples.size(), right->samples.size()) : left.samples.size();
  const uint32_t dataBytes = uint32_t(frames * channels * 2);
  std::vector<char> out;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own eight-byte chunk header: the 44 header bytes less 8, plus the
  // samples.
  PutLe(out, 36 + dataBytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, channels, 2);
  PutLe(out, synth::SampleRate, 4);
  PutLe(out, synth::SampleRate * channels * 2, 4);
  PutLe(out, channels * 2, 2);
  PutLe(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLe(out, dataBytes, 4);
  auto at = [](const synth::Track& t, size_t i) { return i < t.samples.size() ? t.samples[i] : 0.0f; };
  for (size_t i = 0; i < frames; ++i) {
    PutLe(out, uint16_t(ToPcm16(at(left, i))), 2);
    if (right) PutLe(out, uint16_t(ToPcm16(at(*right, i))), 2);
  }
  return WriteBytes(path, out, error);
}

bool WriteOggVorbis(const std::string& path, const synth::Track& left, const synth::Track& right, float quality,
                    std::string& error) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 2, synth::SampleRate, quality) != 0) {
    // Only vi has been set up at this point, so it is all there is to release.
    vorbis_info_clear(&vi);
    error = "the Vorbis encoder refused its settings";
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", "Vamo menu loop");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x56616d6f);  // a fixed serial number keeps the output the same

  std::vector<char> bytes;
  auto appendPage = [&](const ogg_page& page) {
    bytes.insert(bytes.end(), page.header, page.header + page.header_len);
    bytes.insert(bytes.end(), page.body, page.body + page.body_len);
  };
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&vd, &vc, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &headerComment);
  ogg_stream_packetin(&os, &headerCode);
  // Flushing forces the three headers out even on a part-filled page, so the audio starts on a
  // fresh page as Ogg Vorbis requires.
  ogg_page page;
  while (ogg_stream_flush(&os, &page) != 0) appendPage(page);

  // The left track sets the length, so the right one must hold at least as many samples.
  const size_t frames = left.samples.size();
  const size_t chunk = 4096;
  size_t done = 0;
  bool ended = false;
  while (!ended) {
    // A 32-second loop has 1411200 frames: 344 full chunks, one of 2176, then n is 0, which tells
    // the encoder that the input has ended.
    const size_t n = std::min(chunk, frames - done);
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, int(n));
      for (size_t i = 0; i < n; ++i) {
        buffer[0][i] = left.samples[done + i];
        buffer[1][i] = right.samples[done + i];
      }
      vorbis_analysis_wrote(&vd, int(n));
      done += n;
    }
    // One chunk may complete several blocks or none, so drain whatever is ready before feeding
    // more.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        // Packets collect in the stream until a page is full; the page marked end-of-stream stops
        // the outer loop.
        while (ogg_stream_pageout(&os, &page) != 0) {
          appendPage(page);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
    // If no end-of-stream page came out after the end was signalled, write what is left and stop,
    // or the loop would go on forever.
    if (n == 0 && !ended) {
      while (ogg_stream_flush(&os, &page) != 0) appendPage(page);
      ended = true;
    }
  }
  // Torn down in reverse order of set-up, because the block uses the dsp state and that uses vi.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return WriteBytes(path, bytes, error);
}
