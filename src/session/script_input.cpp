/*
 * Hands the script's due events to the game at each event step, advancing next_, which Finished
 * reads.
 */
#include "session/script_input.h"

#include "session/script_dispatch.h"

void ScriptInput::HandleStepInput() { DispatchDueEvents(events_, next_, framesBegun_(), resize_); }
