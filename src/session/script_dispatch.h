// Hands one scripted input event to the game's handlers, as the window would.
#pragma once

#include <cstdint>

#include "app/core/game_screen_resize.h"
#include "session/script_events.h"

void DispatchScriptEvent(const ScriptEvent& event);

// The control pixel that the pointer handler maps back onto field pixel v.
int32_t ControlPixelFor(int32_t v, int32_t fieldSize, int32_t controlSize);
