// `vamo-editor --batch FILE`: one editor action a line, driving the same pack model
// as the window (see docs/editor.md for the actions).
#pragma once

#include <ostream>
#include <string>

#include "editor/companion_programs.h"

// Runs the actions of `script` (named `name` in messages). Stops at the first action
// that fails and returns 1 (the message names its line), 0 when all succeeded.
int RunBatch(const std::string& script, const std::string& name, const CompanionPrograms& programs, std::ostream& out,
             std::ostream& err);
