#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/core/game_loop.h"
#include "state/uvamo.h"
#include "platform/services.h"
#include "platform/tick_counter.h"
#include "world/particles.h"

namespace {

// A host that logs the loop's calls into it and ends it when told.
class TestLoopHost final : public GameLoopHost {
 public:
  std::function<void()> eventStep = [] {};
  std::function<bool()> continueAfterFrame = [] { return true; };
  std::function<void()> presentFrame = [] {};
  void PresentFrame() override { presentFrame(); }
  bool ContinueAfterFrame() override { return continueAfterFrame(); }
  void EventStep() override { eventStep(); }
};

class GameLoopTest : public ::testing::Test {
 protected:
  // Installed for each test, taken away after it.
  ScopedServices services;

  void SetUp() override {
    ResetGameState();
    services->Clock = &clock;
  }
  VirtualTickSource clock{1000};
};

TEST_F(GameLoopTest, EmissionColumnsFollowIModThreeAndStopAtTheTotal) {
  FlowOn = true;
  PlayState.SourceX = 50;
  PlayState.SourceY = 7;
  CurrentLevel.FlowRate = 4;
  CurrentLevel.ParticleTotal = 6;
  TSzal::WaterStep();
  TSzal::WaterStep();
  TSzal::WaterStep();
  ASSERT_EQ(PlayState.ParticleCount(), 6);
  const int32_t expectedX[] = {50, 51, 49, 50, 50, 51};
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(Particles[size_t(i)].X, expectedX[i - 1]) << i;
    EXPECT_EQ(Particles[size_t(i)].Y, 7);
    EXPECT_TRUE(Particles[size_t(i)].Active);
    EXPECT_EQ(Particles[size_t(i)].Speed.Steps, 0u);
  }
}

TEST_F(GameLoopTest, NoEmissionForZeroOrNegativeRateOrAFullCount) {
  FlowOn = true;
  CurrentLevel.ParticleTotal = 100;
  for (int32_t rate : {0, -3}) {
    CurrentLevel.FlowRate = rate;
    TSzal::WaterStep();
    EXPECT_EQ(PlayState.ParticleCount(), 0);
  }
  CurrentLevel.FlowRate = 5;
  CurrentLevel.ParticleTotal = -1;
  TSzal::WaterStep();
  EXPECT_EQ(PlayState.ParticleCount(), 0);
  // The largest flow rate still ends its pass at once when the total is reached.
  CurrentLevel.FlowRate = 2147483647;
  CurrentLevel.ParticleTotal = 7;
  TSzal::WaterStep();
  EXPECT_EQ(PlayState.ParticleCount(), 7);
}

TEST_F(GameLoopTest, EmissionStopsAtTheParticleCapWithoutWakingTheLastParticle) {
  FlowOn = true;
  CurrentLevel.FlowRate = 2147483647;
  CurrentLevel.ParticleTotal = 1679616;  // CPPPP, more than the cap
  TSzal::WaterStep();
  ASSERT_EQ(PlayState.ParticleCount(), MaxParticles);
  EXPECT_EQ(Particles.size(), size_t(MaxParticles) + 1);
  // A collected particle is inactive; a refused emission must not switch it back on.
  Particles[size_t(MaxParticles)].Active = false;
  TSzal::WaterStep();
  EXPECT_EQ(PlayState.ParticleCount(), MaxParticles);
  EXPECT_EQ(Particles.size(), size_t(MaxParticles) + 1);
  EXPECT_FALSE(Particles[size_t(MaxParticles)].Active);
}

TEST_F(GameLoopTest, FlowStartsWhenElapsedExceedsHoldTimePlusIntro) {
  struct Case {
    uint32_t startTick;
    int32_t holdTime;
    uint32_t elapsed;
    bool flowOn;
  } cases[] = {
      {1000, 0, 7000, false},
      {1000, 0, 7001, true},
      {1000, 2000, 9000, false},
      {1000, 2000, 9001, true},
      {1000, -7001, 0, true},          // below −7000: the very first pass
      {1000, -7000, 0, false},
      {4294967000u, 0, 7001, true},    // the counter wraps between start and now
      {4294967000u, 0, 6999, false},
      {1000, 2147483647, 2147490647u, false},  // HoldTime + 7000 does not overflow
      {1000, 2147483647, 2147490648u, true},
  };
  for (const Case& c : cases) {
    VirtualTickSource at(c.startTick + c.elapsed);
    services->Clock = &at;
    FlowOn = false;
    PlayState.StartTick = c.startTick;
    CurrentLevel.HoldTime = c.holdTime;
    CurrentLevel.FlowRate = 3;
    CurrentLevel.ParticleTotal = 10;
    ClearParticles();
    TSzal::WaterStep();
    EXPECT_EQ(FlowOn, c.flowOn) << c.startTick << " " << c.holdTime << " " << c.elapsed;
    EXPECT_EQ(PlayState.ParticleCount(), 0) << "the pass that switches the flow on emits nothing";
  }
  services->Clock = &clock;
}

TEST_F(GameLoopTest, PassRunsThreePacedFramesThenEventsThenTheQuitTest) {
  std::vector<std::string> log;
  services->RepaintScreen = [&] { log.push_back("frame " + std::to_string(GetTickCount())); };
  int passes = 0;
  TestLoopHost host;
  // The frame before goes on screen before each wait, while the clock still reads it.
  host.presentFrame = [&] { log.push_back("present " + std::to_string(GetTickCount())); };
  host.eventStep = [&] {
    log.push_back("events");
    if (++passes == 2) QuitRequested = true;
  };
  TSzal loop;
  loop.RunGameLoop(host);
  const std::vector<std::string> expected = {
      "present 1000", "frame 1000", "present 1000", "frame 1015", "present 1015", "frame 1031", "events",
      "present 1031", "frame 1046", "present 1046", "frame 1062", "present 1062", "frame 1078", "events"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(PlayState.LastFrameTick, 1078u);
}

TEST_F(GameLoopTest, AFrameHookCanEndTheLoopInsideAPass) {
  int frames = 0;
  services->RepaintScreen = [&] { ++frames; };
  bool eventsHandled = false;
  TestLoopHost host;
  host.eventStep = [&] { eventsHandled = true; };
  host.continueAfterFrame = [&] { return frames < 2; };
  TSzal loop;
  loop.RunGameLoop(host);
  EXPECT_EQ(frames, 2);
  EXPECT_FALSE(eventsHandled);
}

TEST_F(GameLoopTest, ElapsedTimesSurviveTheCounterWrappingDuringALevel) {
  VirtualTickSource wrapping(4294967295u - 3000);
  services->Clock = &wrapping;
  PlayState.StartTick = 4294967295u - 3000;
  CurrentLevel.HoldTime = 0;
  CurrentLevel.FlowRate = 1;
  CurrentLevel.ParticleTotal = 1000;
  int frames = 0;
  TestLoopHost host;
  host.continueAfterFrame = [&] { return ++frames < 3 * 160; };  // 7.5 s of passes
  TSzal loop;
  loop.RunGameLoop(host);
  EXPECT_TRUE(FlowOn);
  // A pass's water step sees the tick of the frame before it: pass p (from 0) reads
  // floor((3p − 1) × 15.625) ms, first past 7000 at p = 150. Passes 151 to 159 emit
  // one particle each before the loop stops after 160 passes.
  EXPECT_EQ(PlayState.ParticleCount(), 9);
}

}  // namespace
