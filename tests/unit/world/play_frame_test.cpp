/*
 * Runs play frames through PlayBranch at chosen clock times and checks what they leave in the
 * layers, the field, the pointer list and the particles. The tests pin down how long the intro
 * lasts, what goes on during it, and that the cursor is drawn before the water moves.
 */
#include "world/play_frame.h"

#include <gtest/gtest.h>

#include "unit/presentation/overlay_layers_test_fixture.h"
#include "world/field.h"

namespace {

class PlayFrameTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Playing = true;
    PlayState.StartTick = 50000;
    PlayState.SourceX = 200;
    PlayState.SourceY = 100;
    ToolCursor.X = 200;
    ToolCursor.Y = 100;
    CurrentLevel.Goal = 10;
    // Both start visible, so a hidden card proves that the frame hid it.
    CardLayer.Visible = MarkerLayer.Visible = true;
  }
  int32_t CursorColour() const { return PackedOf(FixtureScreenColour(0)); }
};

TEST_F(PlayFrameTest, IntroShowsOnlyTheMarkerUpTo7000MsInclusive) {
  SetNow(50000 + 7000);
  PlayBranch();
  EXPECT_TRUE(CardLayer.Visible);
  EXPECT_EQ(MarkerLayer.Image.Pixels, BitmapList[12].Pixels);
  EXPECT_EQ(ReadPixel(200, 100), EmptyColour);  // the cursor is not drawn yet

  SetNow(50000 + 7001);
  PlayBranch();
  EXPECT_FALSE(CardLayer.Visible);
  EXPECT_EQ(MarkerLayer.Image.Pixels, BitmapList[14].Pixels);
  EXPECT_EQ(ReadPixel(200, 100), CursorColour());
}

TEST_F(PlayFrameTest, IntroCountsAcrossTheCounterWrap) {
  PlayState.StartTick = 4294966000u;
  // The clock now reads 5704, less than the start; unsigned 32-bit subtraction still gives 7000
  // elapsed.
  SetNow(4294966000u + 7000u);  // wraps past zero
  PlayBranch();
  EXPECT_EQ(ReadPixel(200, 100), EmptyColour);
  SetNow(4294966000u + 7001u);
  PlayBranch();
  EXPECT_EQ(ReadPixel(200, 100), CursorColour());
}

TEST_F(PlayFrameTest, PointerIsHiddenUntilTheGoalThenAHand) {
  SetNow(50000 + 100);
  PlayBranch();
  PlayState.Collected = 10;
  PlayBranch();
  ASSERT_EQ(pointers.size(), 2u);
  EXPECT_EQ(pointers[0], crNone);
  EXPECT_EQ(pointers[1], crHandPoint);
}

TEST_F(PlayFrameTest, DiggerTimesOutEvenDuringTheIntro) {
  Digging = true;
  // The dig has lasted 10100 ms by the time of the frame, while the intro is only 100 ms old.
  PlayState.DigStartTick = 40000;
  SetNow(50000 + 100);
  PlayBranch();
  EXPECT_FALSE(Digging);
}

TEST_F(PlayFrameTest, WaterMovesAfterTheCursorIsDrawn) {
  // A particle falling onto the spot where the cursor appears in this very frame
  // lands on the cursor instead of passing through.
  Particles.assign(2, TParticle{});
  // At 50 steps the speed is about five rows, so a free fall from row 96 would go past row 100.
  // Column 202 lies within the cursor's five-pixel square, which stops the particle on row 99.
  Particles[1] = TParticle{202, 96, TFallSpeed{50}, true};
  SetNow(50000 + 7001);
  PlayBranch();
  EXPECT_EQ(Particles[1].Y, 99);
  EXPECT_EQ(ReadPixel(202, 99), WaterColour);
  EXPECT_EQ(ReadPixel(202, 100), CursorColour());
}

TEST_F(PlayFrameTest, ParticlesAlsoStepDuringTheIntro) {
  Particles.assign(2, TParticle{});
  Particles[1] = TParticle{50, 50, TFallSpeed{50}, true};
  SetNow(50000 + 10);
  PlayBranch();
  EXPECT_GT(Particles[1].Y, 50);
}

}  // namespace
