// Recording a session in the window (vamo --record FILE): the seed, the start tick,
// every input event in the frame whose event step handled it, the frames that began
// late, the session's length, and at the end FILE.json, the state as vamo-replay
// prints it. vamo-replay --script FILE reproduces the session to that same state.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/frame_step_tick_source.h"
#include "session/script_writer.h"

class SessionRecorder {
 public:
  // Creates FILE and writes the header, and from here on the clock reports each frame
  // start here. Call before the first FormActivate; false with a message when FILE
  // cannot be written.
  bool Start(const std::string& path, FrameStepTickSource& clock, std::string& error);
  bool Active() const { return out_ != nullptr; }
  // The session's seed, written in the header: every start-up of the recorded program
  // seeds with it (the services' Seed), a start-up that has to run again too, as the
  // replay does.
  uint32_t Seed() const { return seed_; }

  // Every frame start (the clock calls it): a frame that did not begin one step
  // after the previous one is written with its step.
  void FrameBegan(int64_t frame, int64_t step);

  // Input as the game handles it: call each right before the handler runs. The
  // pointer is given in control pixels of the game screen, as the handler takes it.
  void KeyDown(uint16_t key);
  void KeyUp(uint16_t key);
  void PointerMoved(int32_t controlX, int32_t controlY);
  void Click();
  // A player's action on the settings dialog, as its script line ("dialog ok", ...).
  void DialogAction(const std::string& action);
  void Close();      // the window's close request
  void Activated();  // the main window became active (the first, start-up one is implied)
  // The game screen is about to take a new size (before the resize request redraws
  // the visible layers and the new size applies); written only when it changes.
  void GameScreenResizing(int32_t width, int32_t height);
  // The error box showed text (as the game wrote it): part of the state report.
  void ErrorShown(const std::string& text) { errors_.push_back(text); }

  // At program end, once the game loop has returned: the session's length, then
  // FILE.json. False with a message when either could not be written.
  bool Finish(std::string& error);

  int64_t FramesBegun() const { return framesBegun_; }
  // The recording so far as Finish would end it now (its audio line and length), to
  // hand out while the session goes on; "" when nothing is being recorded.
  std::string SoFar() const;

 private:
  int64_t EventFrame() const { return framesBegun_ - 1; }

  std::string path_;
  std::unique_ptr<std::ofstream> out_;
  std::unique_ptr<ScriptWriter> writer_;
  FrameStepTickSource* clock_ = nullptr;
  uint32_t seed_ = 0;
  int64_t framesBegun_ = 0;
  int64_t lastStep_ = -1;
  std::vector<std::string> errors_;
};
