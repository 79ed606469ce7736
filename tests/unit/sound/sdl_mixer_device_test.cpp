// The SDL_mixer device on SDL's disk audio driver, which writes the mix to a file in
// real time: what the device plays, mutes and ignores shows up in that file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "sound/sdl/sdl_mixer_device.h"
#include "platform/regular_file.h"

namespace {

namespace fs = std::filesystem;

// Silent is strict: one nonzero sample on either side is enough to make it false. A recording
// without samples also counts as silent.
struct Levels {
  int left = 0, right = 0;  // peak magnitudes of 16-bit samples
  bool Silent() const { return left == 0 && right == 0; }
};

// A 1 kHz sine at full scale, mono 16-bit PCM.
void WriteSineWav(const fs::path& path, double seconds) {
  const uint32_t frames = uint32_t(seconds * 44100);
  std::vector<char> out;
  // WAV numbers are stored low byte first: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
  };
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 2 bytes for
  // each frame.
  put(36 + frames * 2, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  // The format chunk is 16 bytes long: PCM, one channel, the sample rate, 44100 * 2 = 88200 bytes
  // per second, 2 bytes per frame and 16 bits per sample.
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(44100, 4);
  put(88200, 4);
  put(2, 2);
  put(16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put(frames * 2, 4);
  // An amplitude of 30000 stays below the 16-bit limit of 32767. Going through int16_t first keeps
  // the bit pattern of negative samples, so -1 is written as FF FF.
  for (uint32_t i = 0; i < frames; ++i) put(uint16_t(int16_t(30000 * std::sin(2 * M_PI * 1000.0 * i / 44100))), 2);
  std::ofstream(path, std::ios::binary).write(out.data(), std::streamsize(out.size()));
}

class SdlMixerDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("vamo_mixer_" + std::to_string(getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier run under the same process id could hold an old mix.raw, which
    // would spoil the check that no device was opened.
    fs::remove_all(dir);
    fs::create_directories(dir);
    output = dir / "mix.raw";
    // SDL reads these variables when its audio starts, so they must be set before a test calls
    // Init.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  }
  void TearDown() override {
    // The dummy driver needs no hardware, so later tests in the same process do not turn to a real
    // sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILE");
    // With an error code remove_all reports a failure there instead of throwing out of the
    // teardown.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  // Peaks of what the device writes during the next ms milliseconds, after letting
  // what is already in the mixer's buffers drain for settleMs.
  Levels Listen(int ms, int settleMs = 200) const {
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    // The file grows in real time, so its sizes before and after the wait mark out what was
    // written meanwhile. The device must have been started, since file_size throws when the file
    // does not exist.
    const uintmax_t from = fs::file_size(output);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    const uintmax_t to = fs::file_size(output);
    std::ifstream in(output, std::ios::binary);
    // A stereo frame takes 4 bytes, so the start is rounded down to a whole frame, 1003 to 1000
    // for example. Starting inside a frame would swap the sides or split samples.
    in.seekg(std::streamoff(from - from % 4));
    std::vector<int16_t> samples(size_t((to - from) / 4) * 2);
    in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * 2));
    Levels levels;
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
      levels.left = std::max(levels.left, std::abs(int(samples[i])));
      levels.right = std::max(levels.right, std::abs(int(samples[i + 1])));
    }
    return levels;
  }

  fs::path dir, output;
  const std::string music = std::string(VAMO_GAME_DIR) + "/Hang/menu.ogg";
};

TEST_F(SdlMixerDeviceTest, MusicIsHeardUnderTheMasterVolumeAndMuteSilencesEverything) {
  SdlMixerAudioDevice device;
  ASSERT_TRUE(device.Init(44100, 128, 0));
  const SoundHandle stream = device.StreamOpen(music, SoundMode2D, 0, 0);
  ASSERT_NE(stream, 0);
  device.StreamSetMode(stream, SoundLoopNormal);
  device.StreamPlay(SoundChannelFree, stream);
  const Levels playing = Listen(300);
  EXPECT_GT(playing.left, 300);
  EXPECT_GT(playing.right, 300);

  device.SetSFXMasterVolume(0);  // the master volume reaches the music too
  EXPECT_TRUE(Listen(200).Silent());
  device.SetSFXMasterVolume(255);
  EXPECT_FALSE(Listen(200).Silent());

  // Two seconds outlast the 500 ms that Listen takes below, so silence must come from the mute and
  // not from the tone having ended.
  WriteSineWav(dir / "tone.wav", 2.0);
  const SoundHandle tone = device.SampleLoad(SoundChannelFree, (dir / "tone.wav").string(), SoundMode2D, 0, 0);
  ASSERT_NE(tone, 0);
  device.SetMute(SoundChannelAll, true);
  device.PlaySound(SoundChannelFree, tone);  // started after the mute: not heard either
  EXPECT_TRUE(Listen(300).Silent());
  device.StreamStop(stream);
}

TEST_F(SdlMixerDeviceTest, SampleDefaultsHoldFromTheFirstSampleAndPlaysOverlap) {
  // The tone must outlast both recordings, 200 ms and then 400 ms with settling, so that the first
  // play still sounds beside the second.
  WriteSineWav(dir / "tone.wav", 3.0);
  SdlMixerAudioDevice device;
  ASSERT_TRUE(device.Init(44100, 128, 0));
  const SoundHandle tone = device.SampleLoad(SoundChannelFree, (dir / "tone.wav").string(), SoundMode2D, 0, 0);
  ASSERT_NE(tone, 0);

  device.SampleSetDefaults(tone, -1, 255, 0, -1);  // hard left
  device.PlaySound(SoundChannelFree, tone);
  // Without settling time the very first samples are measured too. Defaults applied a moment late
  // would leave something on the right side.
  const Levels left = Listen(200, 0);
  EXPECT_GT(left.left, 20000);
  EXPECT_EQ(left.right, 0);

  // A second play while the first still sounds: a quiet copy on the right beside it.
  device.SampleSetDefaults(tone, -1, 64, 255, -1);
  device.PlaySound(SoundChannelFree, tone);
  const Levels both = Listen(200);
  EXPECT_GT(both.left, 20000);
  EXPECT_GT(both.right, 3000);
  EXPECT_LT(both.right, 10000);
}

TEST_F(SdlMixerDeviceTest, UnstartedOrFailedDeviceOpensNothingAndPlaysNothing) {
  WriteSineWav(dir / "tone.wav", 0.5);
  // The pass without Init comes first, while the disk driver is still selected: a device opened by
  // any later call would create the output file. The second pass leaves the wrong driver name set
  // until TearDown.
  for (bool tryToStart : {false, true}) {
    SCOPED_TRACE(tryToStart ? "no audio device" : "never started");
    SdlMixerAudioDevice device;
    if (tryToStart) {
      setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
      EXPECT_FALSE(device.Init(44100, 128, 0));
    }
    EXPECT_EQ(device.StreamOpen(music, SoundMode2D, 0, 0), 0);
    EXPECT_EQ(device.SampleLoad(SoundChannelFree, (dir / "tone.wav").string(), SoundMode2D, 0, 0), 0);
    device.SetSFXMasterVolume(255);
    // No load has returned handle 1. These calls have no result to check; they only have to come
    // back without harm.
    device.SampleSetDefaults(1, -1, 255, 128, -1);
    device.StreamSetMode(1, SoundLoopNormal);
    device.StreamPlay(SoundChannelFree, 1);
    device.PlaySound(SoundChannelFree, 1);
    device.StreamStop(1);
    device.SetMute(SoundChannelAll, true);
    EXPECT_FALSE(device.Started());
    EXPECT_FALSE(fs::exists(output));  // no audio device was opened
  }
}

// A looping stream goes round without a gap: a short tone of whole cycles, looped,
// never drops to a run of silent samples.
TEST_F(SdlMixerDeviceTest, LoopingMusicHasNoGapAtItsJoin) {
  // 0.1 s is 4410 frames and one cycle takes 44.1 frames, so the last sample leads straight into
  // the first and any gap comes from the looping.
  WriteSineWav(dir / "loop.wav", 0.1);  // 100 whole cycles of 1 kHz
  SdlMixerAudioDevice device;
  ASSERT_TRUE(device.Init(44100, 128, 0));
  const SoundHandle stream = device.StreamOpen((dir / "loop.wav").string(), SoundMode2D, 0, 0);
  ASSERT_NE(stream, 0);
  device.StreamSetMode(stream, SoundLoopNormal);
  device.StreamPlay(SoundChannelFree, stream);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const uintmax_t from = fs::file_size(output);
  std::this_thread::sleep_for(std::chrono::milliseconds(600));  // six joins
  const uintmax_t to = fs::file_size(output);
  std::ifstream in(output, std::ios::binary);
  in.seekg(std::streamoff(from - from % 4));
  std::vector<int16_t> samples(size_t((to - from) / 4) * 2);
  in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * 2));
  // 44100 values are half a second of stereo. Without this check a recording that is empty or too
  // short to contain the joins would pass.
  ASSERT_GT(samples.size(), 2u * 44100 / 2);
  size_t quietRun = 0, longestQuietRun = 0;
  for (size_t i = 0; i < samples.size(); i += 2) {
    // Only the left side is followed. A loud sample ends the run, and a gap of a single
    // millisecond would already make a run of about 44 samples.
    quietRun = std::abs(int(samples[i])) < 1000 ? quietRun + 1 : 0;
    longestQuietRun = std::max(longestQuietRun, quietRun);
  }
  // A 1 kHz sine at this level is below 1000 for only a couple of samples per crossing.
  EXPECT_LE(longestQuietRun, 3u);
}

TEST_F(SdlMixerDeviceTest, EmptyAndWrongHandlesPlayNothing) {
  WriteSineWav(dir / "tone.wav", 0.5);
  SdlMixerAudioDevice device;
  ASSERT_TRUE(device.Init(44100, 128, 0));
  const SoundHandle tone = device.SampleLoad(SoundChannelFree, (dir / "tone.wav").string(), SoundMode2D, 0, 0);
  ASSERT_NE(tone, 0);
  // 0 is the empty handle that failed loads return, and 999 was never handed out.
  for (SoundHandle handle : {0, 999}) {
    device.SampleSetDefaults(handle, -1, 255, 128, -1);
    device.StreamSetMode(handle, SoundLoopNormal);
    device.StreamPlay(SoundChannelFree, handle);
    device.PlaySound(SoundChannelFree, handle);
    device.StreamStop(handle);
  }
  device.StreamPlay(SoundChannelFree, tone);  // a sample is no stream
  // The short settling time keeps the recording inside the half second the tone would last, so a
  // play started by mistake would be caught.
  EXPECT_TRUE(Listen(200, 50).Silent());
}

TEST_F(SdlMixerDeviceTest, UnusableFilesGiveTheEmptyHandleWithoutBlocking) {
  SdlMixerAudioDevice device;
  ASSERT_TRUE(device.Init(44100, 128, 0));
  std::ofstream(dir / "broken.wav", std::ios::binary) << "RIFF this is no sound at all";
  std::ofstream(dir / "empty.ogg", std::ios::binary).close();
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a loader
  // that simply opened the path would hang the test.
  ASSERT_EQ(mkfifo((dir / "fifo.wav").c_str(), 0600), 0);
  fs::create_directory(dir / "folder.wav");
  // 2048 frames at 1 Hz: 4 KB that would take 360 MB decoded.
  std::string slow = "RIFF";
  // The loop over one value only gives the RIFF size, 4132, a variable whose address can be taken.
  // Its bytes go out in host order, which matches WAV on a little-endian machine.
  for (uint32_t v : {36u + 4096u}) slow.append(reinterpret_cast<const char*>(&v), 4);
  // The length is passed explicitly because the text contains zero bytes, and a plain C string
  // would end at the first. At 1 Hz the 2048 frames last 2048 s, times 176400 bytes per second of
  // 16-bit stereo at 44.1 kHz.
  slow += std::string("WAVEfmt \x10\0\0\0\x01\0\x01\0\x01\0\0\0\x02\0\0\0\x02\0\x10\0data\0\x10\0\0", 36);
  slow.append(4096, '\0');
  std::ofstream(dir / "slow.wav", std::ios::binary) << slow;
  for (const char* name : {"missing.wav", "broken.wav", "empty.ogg", "fifo.wav", "folder.wav", "slow.wav"}) {
    const std::string path = (dir / name).string();
    EXPECT_EQ(device.SampleLoad(SoundChannelFree, path, SoundMode2D, 0, 0), 0) << name;
    EXPECT_EQ(device.StreamOpen(path, SoundMode2D, 0, 0), 0) << name;
  }
}

TEST(SoundFileBytes, ReadsRegularFilesWholeWithinTheCap) {
  const fs::path file = fs::temp_directory_path() / ("vamo_bytes_" + std::to_string(getpid()));
  std::ofstream(file, std::ios::binary) << "0123456789";
  std::string bytes, error;
  // The cap is inclusive: ten bytes fit a cap of 10. With a cap of 9 the read fails instead of
  // cutting the content short, and it clears what the earlier call left in bytes.
  EXPECT_TRUE(ReadRegularFile(file.string(), 10, bytes, error));
  EXPECT_EQ(bytes, "0123456789");
  EXPECT_FALSE(ReadRegularFile(file.string(), 9, bytes, error));
  EXPECT_TRUE(bytes.empty());
  fs::remove(file);
}

}  // namespace
