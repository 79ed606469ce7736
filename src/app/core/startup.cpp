#include "app/core/startup.h"

#include <exception>
#include <filesystem>
#include <memory>

#include "app/core/window_hooks.h"
#include "state/uvamo.h"
#include "levels/level_catalogue.h"
#include "platform/platform_hooks.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/tick_counter.h"
#include "presentation/artwork_lists.h"
#include "presentation/overlay_layers.h"
#include "settings/settings_file.h"
#include "sound/sound.h"
#include "world/particles.h"

namespace {
std::unique_ptr<TSzal> Loop;

void RunStartup() {
  // The game takes its seed from a high-resolution clock; replays and tests fix it.
  RandSeed(Services().Seed ? Services().Seed() : ClockSeed());
  PlayState.SourceX = 200;
  PlayState.SourceY = 50;
  LoadSettings();
  SettingsLoaded = true;

  // The game screen starts linear whatever the setting says; the settings dialog
  // applies the setting once it has been shown.
  Field.StretchFilter = sfLinear;
  Field.SetSize(400, 400);
  // The panel starts as a copy of its 200 × 600 background, shown linear.
  PanelBitmap = ListImage(BitmapList, PanelBackgroundImage);
  PanelBitmap.StretchFilter = sfLinear;

  LoadLevelCatalogue(CatalogueFileName);

  ClearParticles();
  CurrentLevel.FlowRate = 0;
  CreateLayers();
  KeyUpHeld = KeyDownHeld = KeyLeftHeld = KeyRightHeld = false;
  QuitRequested = false;
  FlowOn = true;
  Playing = Digging = CodeEntry = false;
  PlayState.TypedCode.Clear();
  Loop = std::make_unique<TSzal>();
  Initialised = true;
}
bool SettingsSavedOnClose = true;

// The settings go back to the file start-up read them from. A file start-up did not
// read (refused, or the window never came up) holds the player's settings, not these:
// it stays as it is. Where there is none, closing makes it, so the next start finds one.
bool SettingsMayBeWritten() {
  std::error_code error;
  const auto type = std::filesystem::symlink_status(SettingsFileName, error).type();
  return SettingsLoaded || type == std::filesystem::file_type::not_found;
}
}  // namespace

TSzal* GameLoop() { return Loop.get(); }

void FormActivate() {
  if (Initialised) {
    ApplySoundSetting();
    return;
  }
  try {
    RunStartup();
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  }
}

void SetSettingsSavedOnClose(bool save) { SettingsSavedOnClose = save; }

void FormClose() {
  try {
    if (SettingsSavedOnClose && SettingsMayBeWritten()) SaveSettings();
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  }
  MuteAllSound();
  QuitRequested = true;
  CurrentTickSource().Sleep(100);
  TerminateApplication();
}

void EndGame() {
  QuitRequested = true;
  MuteAllSound();
  CloseMainWindow();
}
