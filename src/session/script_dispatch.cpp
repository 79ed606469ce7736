/*
 * Feeds parsed events to the same handlers that serve the player. The due events are taken in list
 * order, so the list must be sorted by frame: the loop stops at the first one whose frame has not
 * begun.
 */
#include "session/script_dispatch.h"

#include "app/core/game_screen_resize.h"
#include "app/core/startup.h"
#include "app/core/window_hooks.h"
#include "state/uvamo.h"
#include "input/input_handlers.h"
#include "presentation/overlay_layers.h"
#include "session/dialog_commands.h"

// The division drops the fraction, so the guess can miss by a little; its neighbours are tried
// through the real mapping and the lowest match wins. For v = 100, field 640 and control 1280 it
// tries 198 to 202. If none maps back, the guess itself is returned.
int32_t ControlPixelFor(int32_t v, int32_t fieldSize, int32_t controlSize) {
  if (fieldSize <= 0) return 0;
  const int64_t guess = int64_t(v) * controlSize / fieldSize;
  for (int64_t c = guess - 2; c <= guess + 2; ++c)
    if (ControlToField(int32_t(c), fieldSize, controlSize) == v) return int32_t(c);
  return int32_t(guess);
}

void DispatchDueEvents(const std::vector<ScriptEvent>& events, size_t& next, int64_t framesBegun,
                       const std::function<void(int32_t, int32_t)>& resize) {
  while (next < events.size() && events[next].frame < framesBegun) {
    const ScriptEvent& event = events[next++];
    DispatchScriptEvent(event);
    if (event.kind == ScriptEvent::Kind::Screen && resize) resize(event.x, event.y);
  }
}

void DispatchScriptEvent(const ScriptEvent& event) {
  switch (event.kind) {
    case ScriptEvent::Kind::KeyDown:
      FormKeyDown(event.key);
      break;
    case ScriptEvent::Kind::KeyUp:
      FormKeyUp(event.key);
      break;
    case ScriptEvent::Kind::Key:
      FormKeyDown(event.key);
      FormKeyUp(event.key);
      break;
    case ScriptEvent::Kind::Move:
      // Scripts give field pixels but the handler takes control pixels, converted with the sizes
      // in force now, after any earlier screen event.
      kepMouseMove(ControlPixelFor(event.x, Field.Width, GameScreenWidth),
                   ControlPixelFor(event.y, Field.Height, GameScreenHeight));
      break;
    case ScriptEvent::Kind::Click:
      kepMouseDown();
      break;
    case ScriptEvent::Kind::Close:
      CloseMainWindow();
      break;
    case ScriptEvent::Kind::Activate:
      FormActivate();
      break;
    case ScriptEvent::Kind::Screen:
      ResizeGameScreen(event.x, event.y);
      break;
    case ScriptEvent::Kind::Dialog:
      RunDialogCommand(event.dialog);
      break;
  }
}
