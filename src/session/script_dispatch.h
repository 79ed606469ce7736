// Hands one scripted input event to the game's handlers, as the window would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/core/game_screen_resize.h"
#include "session/script_events.h"

void DispatchScriptEvent(const ScriptEvent& event);

// Hands over events[next...] of the frames begun so far (frame < framesBegun), in
// their order, moving next past them. A "screen" event also goes to resize, if any:
// the window takes the recorded game screen's size.
void DispatchDueEvents(const std::vector<ScriptEvent>& events, size_t& next, int64_t framesBegun,
                       const std::function<void(int32_t width, int32_t height)>& resize = nullptr);

// The control pixel that the pointer handler maps back onto field pixel v.
int32_t ControlPixelFor(int32_t v, int32_t fieldSize, int32_t controlSize);
