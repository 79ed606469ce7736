#include <gtest/gtest.h>

#include "platform/random.h"
#include "platform/rounding.h"
#include "platform/services.h"
#include "sound/sound.h"
#include "support/recording_audio_device.h"
#include "world/fall_speed.h"
#include "world/field.h"
#include "world/particles.h"

namespace {

constexpr int32_t Black = 0;
constexpr int32_t Grey = 128 + 256 * 128 + 65536 * 128;  // hard, not a floor
constexpr int32_t LightGrey = 230 + 256 * 230 + 65536 * 230;

class ParticlesTest : public ::testing::Test {
 protected:
  // Installed for each test, taken away after it.
  ScopedServices services;

  void SetUp() override {
    Reset();
    RandSeed(12345);
  }
  static void Reset() {
    ResetGameState();
    Field.SetSize(400, 400);
    Field.Clear(0xFFFFFFFFu);
  }

  int32_t Add(int32_t x, int32_t y) {
    AddParticle(x, y);
    Particles[size_t(PlayState.ParticleCount())].Active = true;
    return PlayState.ParticleCount();
  }
  static void HLine(int32_t x0, int32_t x1, int32_t y, int32_t v) {
    for (int32_t x = x0; x <= x1; ++x) WritePixel(x, y, v);
  }
  static void VLine(int32_t x, int32_t y0, int32_t y1, int32_t v) {
    for (int32_t y = y0; y <= y1; ++y) WritePixel(x, y, v);
  }
  const TParticle& P(int32_t i) { return Particles[size_t(i)]; }
  // n particles above a goal row, each in a one-pixel cell: all three sides blocked,
  // so each is collected by its first probe and draws no random number.
  void ParticlesInCellsOverGoal(int32_t n) {
    HLine(0, 399, 300, GoalColour);
    for (int32_t k = 0; k < n; ++k) {
      WritePixel(9 + 2 * k, 299, Grey);
      WritePixel(11 + 2 * k, 299, Grey);
      Add(10 + 2 * k, 299);
    }
  }
};

TEST_F(ParticlesTest, SpeedReachesEachWholeStepAfterTheSpecifiedFallingFrames) {
  // round(Speed) first reaches 1..5 after 6, 15, 26, 36, 46 frames of +0.1L: the sum
  // is kept in 80-bit precision and halves go to even.
  const int firstFrame[] = {6, 15, 26, 36, 46};
  long double speed = 0.0L;
  int reached = 0;
  for (int frame = 1; frame <= 46; ++frame) {
    speed += 0.1L;
    while (reached < 5 && RoundHalfEven(speed) >= reached + 1) {
      EXPECT_EQ(frame, firstFrame[reached]) << "round(Speed) = " << reached + 1;
      ++reached;
    }
  }
  EXPECT_EQ(reached, 5);

  // The same through the particle itself: a tall free fall, frame by frame.
  const int32_t i = Add(200, 0);
  for (int frame = 1; frame <= 46; ++frame) StepParticles();
  EXPECT_EQ(P(i).Speed.Steps, 46u);
  EXPECT_EQ(FallSpeedValue(P(i).Speed), speed);
  EXPECT_EQ(FallSteps(P(i).Speed), 5);
}

TEST_F(ParticlesTest, NewParticleHangsFiveFramesThenFallsTwoPixels) {
  const int32_t i = Add(100, 50);
  for (int frame = 1; frame <= 5; ++frame) {
    StepParticles();
    EXPECT_EQ(P(i).Y, 50) << "frame " << frame;
    EXPECT_EQ(ReadPixel(100, 50), WaterColour);
  }
  StepParticles();
  EXPECT_EQ(P(i).Y, 52);
  EXPECT_EQ(ReadPixel(100, 50), EmptyColour);
  EXPECT_EQ(ReadPixel(100, 52), WaterColour);
}

TEST_F(ParticlesTest, ParticleOnBottomRowRestsThere) {
  const int32_t i = Add(10, 399);
  WritePixel(9, 399, Grey);
  WritePixel(11, 399, Grey);
  for (int k = 0; k < 3; ++k) StepParticles();
  EXPECT_EQ(P(i).Y, 399);
  EXPECT_EQ(P(i).X, 10);
  EXPECT_TRUE(P(i).Active);
}

TEST_F(ParticlesTest, ScanDistancesAlongABlackFloor) {
  // Resting at column 20 on a black floor spanning 15..27, empty below 14 and 28.
  HLine(15, 27, 101, Black);
  const int32_t i = Add(20, 100);
  EXPECT_EQ(ScanLeft(i), 6);
  EXPECT_EQ(ScanRight(i), 8);
  StepParticles();
  EXPECT_EQ(P(i).X, 19);
  EXPECT_EQ(P(i).Y, 100);
}

TEST_F(ParticlesTest, ScanStopsAtObstaclesTheFieldEdgeAndColumnsZeroAnd400) {
  struct Case {
    const char* name;
    int32_t x;
    int32_t left, right;
  } cases[] = {
      // Left neighbour at column 0 is never examined.
      {"x = 1", 1, NoDrop, 1},
      // The right scan examines up to column 399 and stops at 400.
      {"x = 399", 399, 1, NoDrop},
  };
  for (const Case& c : cases) {
    Reset();
    HLine(0, 399, 201, Grey);  // grey floor: a drop right beside the particle
    const int32_t i = Add(c.x, 200);
    EXPECT_EQ(ScanLeft(i), c.left) << c.name;
    EXPECT_EQ(ScanRight(i), c.right) << c.name;
  }
  // On a black floor with a wall, the scan finds no drop.
  Reset();
  HLine(0, 399, 301, Black);
  WritePixel(30, 300, Grey);
  const int32_t i = Add(25, 300);
  EXPECT_EQ(ScanRight(i), NoDrop);
  EXPECT_EQ(ScanLeft(i), NoDrop);  // black all the way to column 1, then x <= 0
}

TEST_F(ParticlesTest, EqualScansChooseStayRightLeftByTheDraws) {
  // Grey floor: both neighbours are drops at distance 1, so L = R = 1.
  int outcomes[3] = {0, 0, 0};  // left, stay, right
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    Reset();
    HLine(0, 399, 201, Grey);
    RandSeed(seed);
    const int32_t i = Add(200, 200);
    // Replay the draws the particle will make to know the expected move.
    RandSeed(seed);
    const int32_t first = Random(3);
    const int32_t expected = first == 2 ? 0 : (Random(2) == 1 ? 1 : -1);
    RandSeed(seed);
    StepParticles();
    EXPECT_EQ(P(i).X, 200 + expected) << "seed " << seed;
    outcomes[expected + 1]++;
  }
  for (int n : outcomes) EXPECT_GT(n, 60);  // each about a third of 300
}

TEST_F(ParticlesTest, FallingParticlePeelsAwayFromAWall) {
  VLine(49, 0, 399, Grey);
  const int32_t i = Add(50, 10);
  StepParticles();
  EXPECT_EQ(P(i).X, 51);
}

TEST_F(ParticlesTest, BlockedOnThreeSidesIsNeitherErasedNorRedrawnButErodes) {
  // A particle boxed in by light terrain: each frame its three probes give the
  // surrounding light pixels their chances, while its own pixel is left alone.
  WritePixel(100, 101, LightGrey);
  WritePixel(99, 100, LightGrey);
  WritePixel(101, 100, LightGrey);
  const int32_t i = Add(100, 100);
  WritePixel(100, 100, 0x123456);  // not the water colour: proves it is not redrawn
  int erosions = 0;
  for (int frame = 0; frame < 200; ++frame) {
    StepParticles();
    if (ReadPixel(100, 101) == EmptyColour || ReadPixel(99, 100) == EmptyColour || ReadPixel(101, 100) == EmptyColour) break;
    erosions++;
  }
  EXPECT_EQ(ReadPixel(100, 100), 0x123456);
  const int32_t below = ReadPixel(100, 101);
  // Light terrain lightens by exactly one step per channel per erosion.
  EXPECT_EQ(below & 0xFF, (below >> 8) & 0xFF);
  EXPECT_GT(below & 0xFF, 230);
  EXPECT_EQ(P(i).X, 100);
}

TEST_F(ParticlesTest, ErosionMakesLightTerrainEmptyButNeverTheBoundary) {
  const int32_t nearlyWhite = 253 + 256 * 253 + 65536 * 253;
  WritePixel(100, 101, nearlyWhite);
  WritePixel(99, 100, LightBoundary);
  WritePixel(101, 100, LightBoundary);
  Add(100, 100);
  int frames = 0;
  while (ReadPixel(100, 101) != EmptyColour && frames < 2000) {
    StepParticles();
    ++frames;
  }
  EXPECT_LT(frames, 2000);
  EXPECT_EQ(ReadPixel(99, 100), LightBoundary);
  EXPECT_EQ(ReadPixel(101, 100), LightBoundary);
}

TEST_F(ParticlesTest, OnePixelShaftKeepsTheCollectedParticleAsAPlug) {
  // A shaft one pixel wide with a goal pixel at its bottom.
  VLine(199, 100, 120, Grey);
  VLine(201, 100, 120, Grey);
  WritePixel(200, 121, GoalColour);
  CurrentLevel.Goal = 100;
  // From row 110 the particle ends frame 10 on row 120, just above the goal, its last
  // fall step taken without a probe below.
  const int32_t first = Add(200, 110);
  for (int frame = 1; frame <= 10; ++frame) StepParticles();
  EXPECT_EQ(P(first).Y, 120);
  EXPECT_TRUE(P(first).Active);
  StepParticles();
  EXPECT_FALSE(P(first).Active);
  EXPECT_EQ(PlayState.Collected, 1);
  // Blocked on all three sides when collected: its pixel stays in the shaft.
  EXPECT_EQ(ReadPixel(200, 120), WaterColour);

  const int32_t second = Add(200, 110);
  for (int frame = 0; frame < 60; ++frame) StepParticles();
  EXPECT_TRUE(P(second).Active);
  EXPECT_EQ(P(second).Y, 119);
  EXPECT_EQ(PlayState.Collected, 1);
}

// A fast particle goes on probing below after it has landed: on light terrain each
// remaining probe of both fall passes is an erosion chance (a random draw), on hard
// terrain the probes change nothing and draw nothing.
TEST_F(ParticlesTest, LandedFastParticleDrawsAnErosionChanceForEachRemainingProbe) {
  struct Case {
    const char* name;
    int32_t ground;
    int draws;
  } cases[] = {
      // Speed 5: the first pass drops one pixel, then 4 probes; the second pass 5.
      {"light", LightGrey, 9},
      {"hard", Grey, 0},
  };
  for (const Case& c : cases) {
    Reset();
    WritePixel(100, 52, c.ground);
    const int32_t i = Add(100, 50);
    Particles[size_t(i)].Speed = TFallSpeed{49};  // grows to 5.0 in this frame
    const uint32_t seed = CurrentRandSeed();
    StepParticles();
    EXPECT_EQ(P(i).Y, 51) << c.name;
    const uint32_t after = CurrentRandSeed();
    RandSeed(seed);
    for (int k = 0; k < c.draws; ++k) Random(10);
    EXPECT_EQ(after, CurrentRandSeed()) << c.name;
  }
}

TEST_F(ParticlesTest, ParticleCollectedInFlightVanishes) {
  HLine(0, 399, 300, GoalColour);
  CurrentLevel.Goal = 100;
  const int32_t i = Add(200, 290);
  for (int frame = 0; frame < 40 && P(i).Active; ++frame) StepParticles();
  EXPECT_FALSE(P(i).Active);
  EXPECT_EQ(PlayState.Collected, 1);
  for (int32_t y = 280; y < 300; ++y) EXPECT_EQ(ReadPixel(200, y), EmptyColour) << y;
}

TEST_F(ParticlesTest, CollectionSoundsEveryTenthAndGoalAfterIt) {
  RecordingAudioDevice audio;
  services->Sound = &audio;
  Settings.SoundOn = true;
  Settings.Volume = 100;
  InitSound();
  CollectSample = 7;
  GoalSample = 8;
  CurrentLevel.Goal = 30;
  ParticlesInCellsOverGoal(35);
  StepParticles();
  EXPECT_EQ(PlayState.Collected, 35);
  std::vector<std::string> plays;
  for (const std::string& c : audio.calls)
    if (c.rfind("PlaySound", 0) == 0) plays.push_back(c);
  EXPECT_EQ(plays, (std::vector<std::string>{"PlaySound -1 7", "PlaySound -1 7", "PlaySound -1 7", "PlaySound -1 8"}));
  // The 30th collection plays the collect sound, then the goal sound; the 31st to
  // 35th play nothing.
  ASSERT_GE(audio.calls.size(), 2u);
  EXPECT_EQ(audio.calls.back(), "PlaySound -1 8");
  CollectSample = GoalSample = 0;
}

TEST_F(ParticlesTest, NoSoundMeansNoRandomDraws) {
  Settings.SoundOn = false;
  CurrentLevel.Goal = 10;
  ParticlesInCellsOverGoal(10);
  RandSeed(99);
  StepParticles();  // every particle is collected by its first probe: no draws at all
  EXPECT_EQ(PlayState.Collected, 10);
  EXPECT_EQ(CurrentRandSeed(), 99u);
}

}  // namespace
