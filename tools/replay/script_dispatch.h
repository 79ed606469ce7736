// Hands one scripted input event to the game's handlers, as the window would.
#pragma once

#include <cstdint>

#include "replay_script.h"

void DispatchScriptEvent(const ScriptEvent& event);

// The game screen (the control showing the field) changes size: layer locations and
// pointer positions are in its pixels.
void ResizeGameScreen(int32_t width, int32_t height);

// The control pixel that the pointer handler maps back onto field pixel v.
int32_t ControlPixelFor(int32_t v, int32_t fieldSize, int32_t controlSize);
