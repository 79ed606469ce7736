#include "app/window/activation_gate.h"

bool ActivationGate::FocusGained(uint32_t now) {
  if (boxClosed_) {
    boxClosed_ = false;
    // Unsigned difference: a tick counter that wrapped in between changes nothing.
    if (uint32_t(now - boxClosedAt_) <= ReturnedFocusMillis) return false;
  }
  return true;
}

void ActivationGate::ErrorBoxClosed(uint32_t now) {
  boxClosed_ = true;
  boxClosedAt_ = now;
}
