// The game loop: each pass releases water from the source (or tests whether the flow
// starts), runs three frames at the frame clock's cadence, then handles every pending
// window event, and ends when QuitRequested is set.
#pragma once

// Frames of the game loop's pass between two event steps.
inline constexpr int FramesPerPass = 3;

// What the loop asks of whatever runs it (the host frame, a test).
class GameLoopHost {
 public:
  virtual ~GameLoopHost() = default;
  // Before each frame's wait for the frame clock: the frame just run goes on screen.
  virtual void PresentFrame() {}
  // After every frame; false ends the loop at once, even inside a pass (tools and
  // tests; the game itself goes on).
  virtual bool ContinueAfterFrame() { return true; }
  // The pass's event step.
  virtual void EventStep() = 0;
};

class TSzal {
 public:
  // Runs passes until QuitRequested is set after a pass's event step.
  void RunGameLoop(GameLoopHost& host);

  // One pass's water step: the source's (world/water_source.h).
  static void WaterStep();
};

// One game frame; its repaint is the installed services' RepaintScreen
// (platform/services.h).
void GameTick();

// Step 3 of a frame, through the installed repaint.
void RepaintGameScreen();
