// Scripted input for vamo-replay: one event per line, "FRAME ACTION [ARGS]".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ScriptEvent {
  enum class Kind { KeyDown, KeyUp, Key, Move, Click, Close, Activate };
  int64_t frame = 0;
  Kind kind = Kind::Key;
  uint16_t key = 0;      // KeyDown, KeyUp, Key
  int32_t x = 0, y = 0;  // Move, in field pixels
};

// Parses the script text; `type TEXT` becomes one Key event per character. Events
// keep their order within a frame and are sorted by frame. False with a message
// naming the line for anything it does not understand.
bool ParseReplayScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);

// A key name (Up, Enter, a letter, a digit, or a decimal code of two or more digits)
// to its key code; 0 when unknown.
uint16_t KeyCodeOfName(const std::string& name);
