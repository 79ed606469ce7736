// Readable gamepad actions in test failures.
#pragma once

#include <ostream>

#include "app/window/gamepad_mapping.h"

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TPadAction.
inline void PrintTo(const TPadAction& action, std::ostream* out) {
  // Indexed by the action's kind, so the order must match TKind's values.
  static const char* const Kinds[] = {"down", "up", "click", "point"};
  *out << Kinds[int(action.Kind)];
  if (action.Kind == TPadAction::TKind::KeyDown || action.Kind == TPadAction::TKind::KeyUp) *out << ' ' << action.Key;
  if (action.Kind == TPadAction::TKind::PointAt) *out << ' ' << action.FieldX << ',' << action.FieldY;
}
