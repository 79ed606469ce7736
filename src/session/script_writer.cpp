/*
 * Turns a session's header, input and length into script text. Input methods build an action such
 * as "down Enter", Action puts the frame number before it, and Line writes and flushes it. Header,
 * AudioOff and Frames go straight to Line, so their lines carry no frame.
 */
#include "session/script_writer.h"

#include <cstdio>

#include "session/script_events.h"

// Named keys are looked up through the reader's own KeyCodeOfName, so writer and reader agree on
// their codes.
std::string ScriptKeyName(uint16_t key) {
  for (const char* name : {"Up", "Down", "Left", "Right", "Space", "Enter", "Esc", "Backspace"})
    if (KeyCodeOfName(name) == key) return name;
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, char(key));
  // Two digits at least: a single digit names the digit key, not the code.
  char buffer[8];
  // Code 9 becomes "09", while 112 stays "112". The longest, "65535", fits the buffer with its
  // terminator.
  std::snprintf(buffer, sizeof buffer, "%02u", unsigned(key));
  return buffer;
}

// A failed write is not reported here: the stream keeps its failed state, which
// SessionRecorder::Finish tests after closing.
void ScriptWriter::Line(const std::string& text) {
  out_ << text << '\n';
  out_.flush();
}

void ScriptWriter::Header(uint32_t seed, uint32_t startTick, int32_t screenWidth, int32_t screenHeight) {
  Line("# Vamo session recorded with vamo --record; play it with vamo-replay --script");
  Line("seed " + std::to_string(seed));
  Line("start-tick " + std::to_string(startTick));
  Line("screen " + std::to_string(screenWidth) + " " + std::to_string(screenHeight));
}

void ScriptWriter::Step(int64_t frame, int64_t step) { Action(frame, "step " + std::to_string(step)); }
void ScriptWriter::KeyDown(int64_t frame, uint16_t key) { Action(frame, "down " + ScriptKeyName(key)); }
void ScriptWriter::KeyUp(int64_t frame, uint16_t key) { Action(frame, "up " + ScriptKeyName(key)); }
void ScriptWriter::Move(int64_t frame, int32_t fieldX, int32_t fieldY) {
  Action(frame, "move " + std::to_string(fieldX) + " " + std::to_string(fieldY));
}
void ScriptWriter::Click(int64_t frame) { Action(frame, "click"); }
void ScriptWriter::Close(int64_t frame) { Action(frame, "close"); }
void ScriptWriter::Activate(int64_t frame) { Action(frame, "activate"); }
void ScriptWriter::Screen(int64_t frame, int32_t width, int32_t height) {
  Action(frame, "screen " + std::to_string(width) + " " + std::to_string(height));
}
void ScriptWriter::Action(int64_t frame, const std::string& action) { Line(std::to_string(frame) + " " + action); }
void ScriptWriter::AudioOff() { Line("audio off"); }

void ScriptWriter::Frames(int64_t count) { Line("frames " + std::to_string(count)); }
