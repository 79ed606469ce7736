#include "app/core/startup.h"

#include <exception>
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
    if (SettingsSavedOnClose) SaveSettings();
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
