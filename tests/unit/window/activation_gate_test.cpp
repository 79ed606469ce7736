#include <gtest/gtest.h>

#include "app/window/activation_gate.h"

namespace {

TEST(ActivationGate, FocusReturnedByTheErrorBoxIsNoActivation) {
  ActivationGate gate;
  EXPECT_TRUE(gate.FocusGained(1000));  // first activation: the start-up
  gate.ErrorBoxClosed(1200);            // ...which failed and showed its box
  EXPECT_FALSE(gate.FocusGained(1250)); // the box hands the focus back: no second start-up
  EXPECT_TRUE(gate.FocusGained(9000));  // the player comes back later: start-up again
}

TEST(ActivationGate, OnlyTheFirstGainAfterABoxIsSwallowed) {
  ActivationGate gate;
  gate.ErrorBoxClosed(100);
  EXPECT_FALSE(gate.FocusGained(150));
  EXPECT_TRUE(gate.FocusGained(160));
}

TEST(ActivationGate, AFocusGainLongAfterTheBoxIsAnActivation) {
  // Without a window manager no focus comes back from the box at all; the player's
  // own return to the window later must still count.
  ActivationGate gate;
  gate.ErrorBoxClosed(100);
  EXPECT_TRUE(gate.FocusGained(100 + ActivationGate::ReturnedFocusMillis + 1));
}

TEST(ActivationGate, TickWrapBetweenBoxAndFocus) {
  ActivationGate gate;
  gate.ErrorBoxClosed(4294967290u);
  EXPECT_FALSE(gate.FocusGained(20));  // 26 ms later across the wrap
}

}  // namespace
