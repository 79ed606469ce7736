/*
 * Routes the world's event reports and picture requests through function pointers held in one
 * file-wide table. ScopedWorldBindings replaces the whole table and later restores it, and a call
 * whose own pointer is null aborts the program.
 */
#include "world/world_bindings.h"

#include <cstdio>
#include <cstdlib>

namespace {
WorldBindings Installed;

[[noreturn]] void NothingInstalled(const char* what) {
  std::fprintf(stderr, "vamo: the world %s, but its host installed no WorldBindings\n", what);
  std::abort();
}
}  // namespace

ScopedWorldBindings::ScopedWorldBindings(const WorldBindings& bindings) : previous_(Installed) {
  Installed = bindings;
}

// Guards must end in the reverse order of their creation: if an outer one ended first, the inner
// one would put the outer's bindings back.
ScopedWorldBindings::~ScopedWorldBindings() { Installed = previous_; }

void ReportWorldEvent(WorldEvent event, int32_t value) {
  if (Installed.Events == nullptr) NothingInstalled("reported an event");
  Installed.Events(event, value);
}

const Bitmap32& CursorPicture(bool facingRight) {
  if (Installed.Pictures.Cursor == nullptr) NothingInstalled("asked for the cursor's picture");
  return Installed.Pictures.Cursor(facingRight);
}

const Bitmap32& CursorEraserPicture() {
  if (Installed.Pictures.CursorEraser == nullptr) NothingInstalled("asked for the eraser's picture");
  return Installed.Pictures.CursorEraser();
}

const Bitmap32* StampPicture(int32_t value) {
  if (Installed.Pictures.Stamp == nullptr) NothingInstalled("asked for a stamp's picture");
  return Installed.Pictures.Stamp(value);
}
