// What the host plugs into the world: the sink for its events and the source of the
// pictures it paints. A host installs both for as long as it runs the world; the guard
// puts back what was there before, so a test can install its own inside a host's.
#pragma once

#include "world/world_events.h"
#include "world/world_pictures.h"

struct WorldBindings {
  WorldEventSink Events = nullptr;
  WorldPictureSource Pictures;
};

class ScopedWorldBindings {
 public:
  explicit ScopedWorldBindings(const WorldBindings& bindings);
  ~ScopedWorldBindings();
  ScopedWorldBindings(const ScopedWorldBindings&) = delete;
  ScopedWorldBindings& operator=(const ScopedWorldBindings&) = delete;

 private:
  WorldBindings previous_;
};
