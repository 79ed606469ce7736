// The game loop: each pass releases water from the source (or tests whether the flow
// starts), runs three frames at the frame clock's cadence, then handles every pending
// window event, and ends when QuitRequested is set.
#pragma once

#include <functional>

// A pass's event step and a frame's repaint are the installed services' EventStep and
// RepaintScreen (platform/services.h).

class TSzal {
 public:
  // Runs passes until QuitRequested is set after a pass's event step.
  void RunGameLoop();

  // Tools and tests only: called after every frame; returning false ends the loop
  // at once, even inside a pass. The game itself leaves it empty.
  std::function<bool()> ContinueAfterFrame;

  // One pass's water step: the source's (world/water_source.h).
  static void WaterStep();
};

// One game frame.
void GameTick();

// Step 3 of a frame, through the installed repaint.
void RepaintGameScreen();
