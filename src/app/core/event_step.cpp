#include "app/core/event_step.h"

#include "app/core/game_loop.h"
#include "app/core/startup.h"
#include "state/uvamo.h"
#include "platform/services.h"
#include "platform/tick_counter.h"
#include "settings/settings_dialog.h"

void RunEventStep(InputSource& input, WindowTimers& timers) {
  input.HandleStepInput();
  RunSettingsDialogTimer(GetTickCount());
  timers.AfterActivation(GetTickCount());
  if (!input.Ended()) timers.RunDue(GetTickCount());
}

void RunHostFrames(FrameHost& host, InputSource& input, WindowTimers& timers) {
  PlatformServices table = Services();
  table.EventStep = [&] { RunEventStep(input, timers); };
  ScopedServices frame(std::move(table));
  for (;;) {
    if (TSzal* loop = Initialised ? GameLoop() : nullptr) {
      loop->ContinueAfterFrame = [&] { return host.ContinueAfterFrame(); };
      host.LoopStarting();
      loop->RunGameLoop();
      loop->ContinueAfterFrame = nullptr;
      host.LoopEnded();
      break;
    }
    if (!host.IdlePass()) break;
  }
}
