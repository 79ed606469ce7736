// The shipped music and effects, decoded as the game decodes them and measured as a
// listener would check them: level, offset, gaps, length and the music's loop seam.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Decoded {
  std::vector<float> left, right;
  double Seconds() const { return double(left.size()) / 44100.0; }
};

class ShippedSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // decoding only; nothing needs to be heard
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024), 0) << Mix_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    ASSERT_TRUE(rate == 44100 && format == AUDIO_F32SYS && channels == 2);
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  static Decoded Decode(const std::string& name) {
    Decoded d;
    Mix_Chunk* chunk = Mix_LoadWAV((std::string(VAMO_GAME_DIR) + "/Hang/" + name).c_str());
    if (!chunk) return d;
    const float* samples = reinterpret_cast<const float*>(chunk->abuf);
    const size_t frames = chunk->alen / (2 * sizeof(float));
    for (size_t i = 0; i < frames; ++i) {
      d.left.push_back(samples[2 * i]);
      d.right.push_back(samples[2 * i + 1]);
    }
    Mix_FreeChunk(chunk);
    return d;
  }
};

double Db(double v) { return 20.0 * std::log10(std::max(v, 1e-12)); }

TEST_F(ShippedSoundsTest, CleanLevelsNoGapsAndTheirLengths) {
  const struct {
    const char* file;
    double minSeconds, maxSeconds;
  } table[] = {{"menu.ogg", 30.0, 120.0}, {"talal.wav", 0.05, 0.3}, {"drip.wav", 0.6, 1.5}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.file);
    const Decoded d = Decode(row.file);
    ASSERT_FALSE(d.left.empty());
    EXPECT_GE(d.Seconds(), row.minSeconds);
    EXPECT_LE(d.Seconds(), row.maxSeconds);
    for (const std::vector<float>* channel : {&d.left, &d.right}) {
      double peak = 0, sum = 0;
      for (float x : *channel) {
        peak = std::max(peak, double(std::fabs(x)));
        sum += x;
      }
      EXPECT_LT(Db(peak), -1.0);                           // no clipping
      EXPECT_LT(std::fabs(sum / channel->size()), 1e-3);   // no DC offset
      // No silent stretch: every 50 ms window is above -60 dBFS, but for the
      // effects' final fade in their last 100 ms.
      const size_t window = 2205, n = channel->size();
      for (size_t start = 0; start + window <= n; start += window) {
        if (start + window > n - std::min<size_t>(n, 4410)) break;
        double energy = 0;
        for (size_t i = start; i < start + window; ++i) energy += double((*channel)[i]) * (*channel)[i];
        EXPECT_GT(Db(std::sqrt(energy / window)), -60.0) << "window at " << double(start) / 44100 << " s";
      }
    }
  }
}

TEST_F(ShippedSoundsTest, MusicEndJoinsItsStartWithoutAClick) {
  const Decoded d = Decode("menu.ogg");
  ASSERT_GT(d.left.size(), 44100u);
  for (const std::vector<float>* channel : {&d.left, &d.right}) {
    std::vector<float> steps(channel->size() - 1);
    for (size_t i = 1; i < channel->size(); ++i) steps[i - 1] = std::fabs((*channel)[i] - (*channel)[i - 1]);
    auto p99 = steps.begin() + std::ptrdiff_t(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), p99, steps.end());
    // The step across the seam is no bigger than the music's ordinary steps.
    EXPECT_LE(std::fabs(channel->front() - channel->back()), *p99);
  }
}

}  // namespace
