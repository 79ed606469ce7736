/*
 * Keeps a single process-wide table that each guard replaces with its own and later restores, so
 * guards must end in reverse order of creation.
 */
#include "platform/services.h"

namespace {
PlatformServices& Installed() {
  static PlatformServices table;
  return table;
}
}  // namespace

const PlatformServices& Services() { return Installed(); }

ScopedServices::ScopedServices(PlatformServices table) : previous_(std::move(Installed())) {
  Installed() = std::move(table);
}

ScopedServices::~ScopedServices() { Installed() = std::move(previous_); }

PlatformServices* ScopedServices::operator->() { return &Installed(); }
