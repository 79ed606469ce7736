/*
 * Turns the words after "dialog" into a command, carries it out on the settings dialog and reports
 * the dialog's state as JSON. Parsing only fills the command and touches no dialog state, so a
 * script can be checked whole before anything runs. Running then relies on the index ranges that
 * parsing enforced. Words left over after a valid command stay in the stream for the caller to
 * judge.
 */
#include "session/dialog_commands.h"

#include <charconv>

#include "app/core/startup.h"
#include "state/uvamo.h"
#include "session/script_events.h"
#include "settings/settings_dialog.h"

namespace {
// Takes exactly one digit from 1 to `last`, so `last` can be at most 9. With last = 3, "3" gives
// 3, while "0", "4" and "03" are refused and leave index unchanged.
bool ReadIndex(std::istringstream& words, int32_t last, int32_t& index) {
  std::string text;
  if (!(words >> text) || text.size() != 1 || text[0] < '1' || text[0] > char('0' + last)) return false;
  index = text[0] - '0';
  return true;
}

// The whole word must be the number: "12x" stops at the x and fails, "+5" fails because from_chars
// takes no plus sign, and a value beyond 64 bits fails through ec.
bool ReadInteger(std::istringstream& words, int64_t& value) {
  std::string text;
  if (!(words >> text)) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

const char* Bool(bool b) { return b ? "true" : "false"; }
}  // namespace

bool ParseDialogCommand(std::istringstream& words, DialogCommand& command, std::string& error) {
  std::string action;
  words >> action;
  using A = DialogCommand::Action;
  if (action == "show" || action == "ok" || action == "close") {
    command.action = action == "show" ? A::Show : action == "ok" ? A::Ok : A::Close;
    return true;
  }
  if (action == "preset") {
    command.action = A::Preset;
    if (ReadIndex(words, 3, command.index)) return true;
    error = "dialog preset needs 1, 2 or 3";
    return false;
  }
  if (action == "check") {
    command.action = A::Check;
    std::string state;
    if (ReadIndex(words, 3, command.index) && (words >> state) && (state == "on" || state == "off")) {
      command.value = state == "on";
      return true;
    }
    error = "dialog check needs 1, 2 or 3 and on or off";
    return false;
  }
  if (action == "track") {
    command.action = A::Track;
    if (ReadIndex(words, 2, command.index) && ReadInteger(words, command.value)) return true;
    error = "dialog track needs 1 or 2 and a whole number";
    return false;
  }
  error = "unknown dialog action '" + QuoteForMessage(action) + "' (show, ok, close, preset, check, track)";
  return false;
}

void RunDialogCommand(const DialogCommand& command) {
  using A = DialogCommand::Action;
  switch (command.action) {
    case A::Show:
      SettingsDialogShow();
      break;
    case A::Ok:
    case A::Close: {
      // Read before the handler runs, because afterwards the flag no longer tells whether there
      // was a dialog to hide. Without it, "close" on a hidden dialog would activate the main
      // window too.
      const bool wasShown = SettingsDialog.Visible;
      command.action == A::Ok ? OkClick() : SettingsDialogFormClose();
      if (wasShown) FormActivate();  // the main window is active again
      break;
    }
    case A::Preset:
      if (command.index == 1) LowPresetClick();
      else if (command.index == 2) NormalPresetClick();
      else HighPresetClick();
      break;
    case A::Check: {
      TCheckBox* boxes[] = {&SettingsDialog.SoundBox, &SettingsDialog.GameFilterBox, &SettingsDialog.PanelFilterBox};
      // Script numbers start at 1 and the array at 0, so check 3 reaches boxes[2]. An index
      // outside 1..3 would leave the array.
      boxes[command.index - 1]->Checked = command.value != 0;
      break;
    }
    case A::Track:
      SetPosition(command.index == 1 ? SettingsDialog.VolumeBar : SettingsDialog.PanelRateBar, command.value);
      break;
  }
}

// Returns one member without enclosing braces, so the caller must place it inside a JSON object
// and add the commas around it.
std::string DialogReportJson() {
  std::ostringstream o;
  const TSettingsDialog& d = SettingsDialog;
  o << "\"dialog\":{\"shown\":" << Bool(d.Visible) << ",\"timerOn\":" << Bool(d.SyncTimer.Enabled)
    << ",\"checks\":[" << Bool(d.SoundBox.Checked) << "," << Bool(d.GameFilterBox.Checked) << ","
    << Bool(d.PanelFilterBox.Checked) << "],\"tracks\":[" << d.VolumeBar.Position << "," << d.PanelRateBar.Position
    << "]}";
  return o.str();
}
