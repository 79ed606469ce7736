// The frame every host of the game runs (the window, the playback of a recording in
// it and the headless replay) and its event step, written once here: the hosts differ
// only in where a step's input comes from, in how they wait before the start-up and in
// how a frame goes on screen.
#pragma once

#include "app/core/window_timers.h"

// Where the input of an event step comes from: the window's own events, a recording
// being played, a replay script.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Hands the game every input event of this step, in the order they came.
  virtual void HandleStepInput() = 0;
  // The host is shutting down: the window's timers no longer fire.
  virtual bool Ended() const { return false; }
};

// One event step: the step's input, then the settings dialog's timer (after the
// input, the dialog's own actions included), then the window's timers, as a window
// system delivers timer messages last. An activation in this step may have completed
// the start-up; the clock stands still within the step.
void RunEventStep(InputSource& input, WindowTimers& timers);

// What a host adds to the frame.
class FrameHost {
 public:
  virtual ~FrameHost() = default;
  // Before a completed start-up (no game loop yet) each idle pass waits as the host
  // waits, then runs one event step. False: the run is to stop without that step.
  virtual bool IdleWait() = 0;
  // Around the game loop, which runs once, from the first completed start-up on.
  virtual void LoopStarting() {}
  virtual void LoopEnded() {}
  // Before each frame's wait for the frame clock: the frame just run goes on screen.
  virtual void PresentFrame() {}
  // After every frame of the loop; false ends the loop at once (tools and tests).
  virtual bool ContinueAfterFrame() { return true; }
};

// Runs the host: idle passes until a start-up completes, then the game loop, whose
// event step is RunEventStep over input, until the game quits or the host stops.
void RunHostFrames(FrameHost& host, InputSource& input, WindowTimers& timers);
