/*
 * Keeps two copies of the same values in step: the dialog's controls and the global Settings.
 * Showing the dialog or choosing a preset copies settings to controls; while the timer runs, each
 * tick copies the controls back.
 */
#include "settings/settings_dialog.h"

#include <algorithm>

#include "platform/tick_counter.h"

void SetPosition(TTrackBar& bar, int64_t position) {
  bar.Position = int32_t(std::clamp<int64_t>(position, bar.Min, bar.Max));
}

void CopySettingsToDialog() {
  SettingsDialog.SoundBox.Checked = Settings.SoundOn;
  // Integer division drops the last digit: volume 75 gives position 7, and the next tick stores
  // 70.
  SetPosition(SettingsDialog.VolumeBar, Settings.Volume / 10);
  SettingsDialog.GameFilterBox.Checked = Settings.GameFilter;
  SettingsDialog.PanelFilterBox.Checked = Settings.PanelFilter;
  SetPosition(SettingsDialog.PanelRateBar, Settings.PanelRate);
}

void CopyDialogToSettings() {
  Settings.SoundOn = SettingsDialog.SoundBox.Checked;
  Settings.Volume = uint8_t(SettingsDialog.VolumeBar.Position * 10);
  Settings.GameFilter = SettingsDialog.GameFilterBox.Checked;
  Settings.PanelFilter = SettingsDialog.PanelFilterBox.Checked;
  Settings.PanelRate = uint8_t(SettingsDialog.PanelRateBar.Position);
  Field.StretchFilter = Settings.GameFilter ? sfLinear : sfNearest;
  PanelBitmap.StretchFilter = Settings.PanelFilter ? sfLinear : sfNearest;
}

void SettingsDialogShow() {
  // Copying again while shown would overwrite control changes that no tick has stored yet.
  if (SettingsDialog.Visible) return;
  SettingsDialog.Visible = true;
  SettingsDialogFormShow();
}

void SettingsDialogFormShow() {
  CopySettingsToDialog();
  SettingsDialog.SyncTimer.Enabled = true;
  // Counting from now makes the first tick wait a full interval.
  SettingsDialog.SyncTimer.LastTick = GetTickCount();
}

namespace {
void ApplyPreset(bool soundOn, bool gameFilter, bool panelFilter, uint8_t panelRate) {
  Settings.SoundOn = soundOn;
  Settings.GameFilter = gameFilter;
  Settings.PanelFilter = panelFilter;
  Settings.PanelRate = panelRate;
  // Without this copy the next tick would write the old controls over the preset.
  CopySettingsToDialog();
}
}  // namespace

void LowPresetClick() { ApplyPreset(false, false, false, 1); }
void NormalPresetClick() { ApplyPreset(true, true, false, 11); }
void HighPresetClick() { ApplyPreset(true, true, true, 20); }

// Copies nothing: the settings stay as the last tick or preset left them.
void OkClick() {
  SettingsDialog.Visible = false;
  SettingsDialog.SyncTimer.Enabled = false;
}

void SettingsDialogFormClose() {
  SettingsDialog.SyncTimer.Enabled = false;
  SettingsDialog.Visible = false;
}

void SyncTimerTick() { CopyDialogToSettings(); }

void RunSettingsDialogTimer(Tick now) {
  TTimer& timer = SettingsDialog.SyncTimer;
  if (!timer.Due(now)) return;
  // Set to now, not advanced by one interval, so a late call ticks once and missed ticks are not
  // made up.
  timer.LastTick = now;
  SyncTimerTick();
}
