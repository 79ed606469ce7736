// Scripted input of a recorded session or a replay: one event per line, "FRAME ACTION [ARGS]".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "session/dialog_commands.h"

struct ScriptEvent {
  enum class Kind { KeyDown, KeyUp, Key, Move, Click, Close, Activate, Screen, Dialog };
  int64_t frame = 0;
  Kind kind = Kind::Key;
  uint16_t key = 0;      // KeyDown, KeyUp, Key
  int32_t x = 0, y = 0;  // Move, in field pixels; Screen, its width and height
  DialogCommand dialog;  // Dialog
};

// What a script may say, bounded so that a shared recording cannot ask for more than
// a display shows, a session lasts or memory holds:
// - a game screen side up to 8192 pixels: an 8K display's longest side fits;
inline constexpr int32_t MaxScriptScreenSide = 8192;
// - frames and clock steps up to where the game's 32-bit millisecond counter wraps
//   (2^32 ms of 15.625 ms steps, some 49 days);
inline constexpr int64_t MaxScriptFrames = 274'877'906;
// - at most a million events and late frames together (hours of constant input);
inline constexpr size_t MaxScriptEvents = 1'000'000;
// - lines of at most 1024 bytes (a recorded line is a few dozen).
inline constexpr size_t MaxScriptLineLength = 1024;

// A word of the script as an error message quotes it: at most 200 bytes (then "..."),
// control bytes as '?'.
std::string QuoteForMessage(const std::string& word);

// Parses the script text; `type TEXT` becomes one Key event per character. Events
// keep their order within a frame and are sorted by frame. False with a message
// naming the line for anything it does not understand or past the bounds above.
bool ParseReplayScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);

// A key name (Up, Enter, a letter, a digit, or a decimal code of two or more digits)
// to its key code; 0 when unknown.
uint16_t KeyCodeOfName(const std::string& name);
