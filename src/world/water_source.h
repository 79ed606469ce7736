// The level's water source: once the intro and the level's hold time have passed, the
// flow starts, and from then on every pass of the game loop releases FlowRate
// particles beside the source until the level's total is out.
#pragma once

#include <cstdint>

// Milliseconds of the level intro (7000 inclusive is still intro): the source marker
// blinks meanwhile, and the water starts HoldTime after it.
inline constexpr uint32_t LevelIntroMillis = 7000;

// One pass's water: emission while FlowOn, else the flow-start test.
void ReleaseWater();
