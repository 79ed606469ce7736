#include "app/web/settings_keeper.h"

#include <cstdio>
#include <exception>
#include <optional>

#include "settings/settings_file.h"
#include "state/uvamo.h"

namespace {
std::optional<TSettings> Kept;

bool Same(const TSettings& a, const TSettings& b) {
  return a.SoundOn == b.SoundOn && a.GameFilter == b.GameFilter && a.PanelFilter == b.PanelFilter &&
         a.Volume == b.Volume && a.PanelRate == b.PanelRate;
}
}  // namespace

void SaveSettingsWhenChanged() {
  // Settings the start-up could not read are not the player's: they are not written.
  if (!Initialised || !SettingsLoaded) return;
  if (!Kept) Kept = Settings;  // as the start-up read them
  if (Same(*Kept, Settings)) return;
  try {
    SaveSettings();
    Kept = Settings;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Vamo: cannot keep the settings: %s\n", error.what());
    Kept = Settings;  // not tried again every step
  }
}
