// Writes a script that vamo-replay reads back: the header of a recorded session, its
// input events by frame, its late frames and its length. Every line is flushed as it
// is written, so a session that ends abruptly still leaves the input up to that point.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

class ScriptWriter {
 public:
  explicit ScriptWriter(std::ostream& out) : out_(out) {}

  // The seed, the start tick and the game screen's size at start-up.
  void Header(uint32_t seed, uint32_t startTick, int32_t screenWidth, int32_t screenHeight);
  void Step(int64_t frame, int64_t step);
  void KeyDown(int64_t frame, uint16_t key);
  void KeyUp(int64_t frame, uint16_t key);
  void Move(int64_t frame, int32_t fieldX, int32_t fieldY);
  void Click(int64_t frame);
  void Close(int64_t frame);
  void Activate(int64_t frame);
  void Screen(int64_t frame, int32_t width, int32_t height);
  // An action the reader knows that has no method here yet (e.g. "dialog ...").
  void Action(int64_t frame, const std::string& action);
  // The session's audio device never started (no sound device on that machine).
  void AudioOff();
  void Frames(int64_t count);

 private:
  void Line(const std::string& text);
  std::ostream& out_;
};

// The name a script uses for a key code (1..65535): Up, Enter, a letter, a digit,
// or the decimal code written with at least two digits.
std::string ScriptKeyName(uint16_t key);
