/*
 * Drives a host from idle passes into the game loop, using one event step for both. HostLoop
 * forwards the loop's calls to the host and sends its event step back to RunEventStep.
 */
#include "app/core/event_step.h"

#include "app/core/game_loop.h"
#include "app/core/startup.h"
#include "state/uvamo.h"
#include "platform/tick_counter.h"
#include "settings/settings_dialog.h"

void RunEventStep(InputSource& input, WindowTimers& timers) {
  input.HandleStepInput();
  RunSettingsDialogTimer(GetTickCount());
  timers.AfterActivation(GetTickCount());
  // Asked after the input was handled, so input that ends the host in this step already keeps the
  // timers from firing.
  if (!input.Ended()) timers.RunDue(GetTickCount());
}

namespace {
// The game loop as the host frame runs it.
class HostLoop final : public GameLoopHost {
 public:
  HostLoop(FrameHost& host, InputSource& input, WindowTimers& timers) : host_(host), input_(input), timers_(timers) {}
  void PresentFrame() override { host_.PresentFrame(); }
  bool ContinueAfterFrame() override { return host_.ContinueAfterFrame(); }
  void EventStep() override { RunEventStep(input_, timers_); }

 private:
  FrameHost& host_;
  InputSource& input_;
  WindowTimers& timers_;
};
}  // namespace

void RunHostFrames(FrameHost& host, InputSource& input, WindowTimers& timers) {
  for (;;) {
    // Checked anew on each pass, because the event step below may have completed the start-up.
    if (TSzal* loop = Initialised ? GameLoop() : nullptr) {
      HostLoop hostLoop(host, input, timers);
      host.LoopStarting();
      loop->RunGameLoop(hostLoop);
      host.LoopEnded();
      return;
    }
    if (!host.IdleWait()) return;
    RunEventStep(input, timers);
    if (QuitRequested || input.Ended()) return;
  }
}
