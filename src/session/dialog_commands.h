// The settings dialog in a recorded session: script lines "FRAME dialog ..." and its
// part of the state report.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>

struct DialogCommand {
  enum class Action { Show, Ok, Close, Preset, Check, Track };
  Action action = Action::Show;
  int32_t index = 0;  // preset 1..3, check box 1..3, track bar 1..2
  int64_t value = 0;  // check: 1 on, 0 off; track: the position asked for (the bar clamps it)
};

// Reads what follows "dialog" on a script line:
//   show | ok | close | preset 1|2|3 | check 1|2|3 on|off | track 1|2 POS
// False with a message for anything else.
bool ParseDialogCommand(std::istringstream& words, DialogCommand& command, std::string& error);

// Carries the command out as the player's action on the dialog would. Hiding it ("ok",
// "close") makes the main window active again, which applies the sound setting.
void RunDialogCommand(const DialogCommand& command);

// `"dialog":{...}` for the JSON report.
std::string DialogReportJson();
