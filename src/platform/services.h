// The services the game asks of whatever hosts it: the window, the replay, a test.
// Each host fills one table and installs it for as long as it runs; an entry left
// empty keeps the default named beside it, so a test installs only what it watches.
// Where each backend lives: the SDL window (app/window/game_window.cpp), the SDL_mixer
// sound device (sound/sdl/), the GTK settings dialog (settings/gtk/), the replay
// (session/ and tools/replay/); pictures and text are the SDL backend's
// (platform/sdl/), registered once by InitSdlPlatform for every host.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/platform_hooks.h"
#include "platform/tick_counter.h"

class AudioDevice;

struct PlatformServices {
  // The millisecond counter and frame clock. Null: the real clock.
  TickSource* Clock = nullptr;
  // The random generator's seed at start-up. Empty: a high-resolution clock.
  std::function<uint32_t()> Seed;
  // The settings dialog's own toolkit events, handled in every event step.
  std::function<void()> DialogEvents;
  // Showing the settings dialog without waiting for it. Empty: only its model shows.
  std::function<void()> ShowSettingsDialog;
  // Step 3 of a frame: the game screen from the field and its overlay layers.
  std::function<void()> RepaintScreen;
  // The data panel was redrawn: upload the panel bitmap again.
  std::function<void()> RepaintPanel;
  // The whole window, now (a level start does, before play begins).
  std::function<void()> RepaintWindow;
  // The mouse pointer over the game screen changed.
  std::function<void(TPointerShape)> PointerShape;
  // The standard error box. Empty: the text goes to stderr.
  std::function<void(const std::string& text)> ErrorBox;
  // Closing the main window. Empty: its FormClose runs at once.
  std::function<void()> CloseMainWindow;
  // Telling the application to end once the loop has ended.
  std::function<void()> TerminateApplication;
  // The audio library. Null: every sound operation does nothing.
  AudioDevice* Sound = nullptr;
};

// The table installed now (all defaults before any host installs one).
const PlatformServices& Services();

// Installs a table until the end of the scope, then puts back the one installed
// before. A host that learns an entry later (a dialog view opened after its window)
// fills it in through the guard while it is the innermost one.
class ScopedServices {
 public:
  explicit ScopedServices(PlatformServices table = {});
  ~ScopedServices();
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;
  PlatformServices* operator->();

 private:
  PlatformServices previous_;
};
