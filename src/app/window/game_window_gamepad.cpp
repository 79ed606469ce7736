// Gamepads in the main window: their actions go through the same handlers (and the
// same recorder) as the keyboard and the mouse, so a recording keeps gamepad play.
#include "state/uvamo.h"
#include "session/session_recorder.h"
#include "app/window/gamepad_mapping.h"
#include "app/window/game_window.h"
#include "input/input_handlers.h"
#include "platform/rounding.h"

TPadContext MainWindow::PadContext() const {
  TPadContext context;
  context.MenuButtons = Initialised && !Playing && !CodeEntry;
  context.HighlightedButton = HighlightedMenuButton(PlayState.MouseX, PlayState.MouseY);
  context.LevelWon = Initialised && Playing && PlayState.Collected >= CurrentLevel.Goal;
  return context;
}

void MainWindow::HandlePadAction(const TPadAction& action) {
  switch (action.Kind) {
    case TPadAction::TKind::KeyDown:
    case TPadAction::TKind::KeyUp:
      DeliverKey(action.Kind == TPadAction::TKind::KeyDown, action.Key);
      return;
    case TPadAction::TKind::Click:
      if (player_ != nullptr) return;
      if (recorder_ != nullptr) recorder_->Click();
      kepMouseDown();
      return;
    case TPadAction::TKind::PointAt: {
      if (player_ != nullptr || Field.Width <= 0 || Field.Height <= 0) return;
      // The game screen's own pixel over that field pixel, as the mouse would report it.
      const auto toControl = [](int32_t v, int32_t field, int32_t control) {
        return int32_t(RoundHalfEven(double(int64_t(v) * control) / field));
      };
      const int32_t x = toControl(action.FieldX, Field.Width, layout_.Kep.Width);
      const int32_t y = toControl(action.FieldY, Field.Height, layout_.Kep.Height);
      if (recorder_ != nullptr) recorder_->PointerMoved(x, y);
      kepMouseMove(x, y);
      return;
    }
  }
}
