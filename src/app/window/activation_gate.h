// Which focus gains of the main window are activations. The first focus gain runs the
// start-up and every later one applies the sound setting, but the focus that our own
// error box hands back when it closes is no new activation: otherwise a start-up that
// fails would show its box again as soon as the box was closed, for ever.
#pragma once

#include <cstdint>

class ActivationGate {
 public:
  // How long after an error box closed a focus gain still counts as the focus the
  // box gave back. Window managers return it within a few frames; a player who
  // leaves and comes back needs far longer than this.
  static constexpr uint32_t ReturnedFocusMillis = 500;

  // The window gained the focus at tick `now`; true when that is an activation.
  bool FocusGained(uint32_t now);
  // Our error box closed at tick `now`.
  void ErrorBoxClosed(uint32_t now);

 private:
  bool boxClosed_ = false;
  uint32_t boxClosedAt_ = 0;
};
