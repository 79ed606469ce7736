#include "settings/settings_dialog.h"

#include <algorithm>

#include "platform/tick_counter.h"

void TTrackBar::SetPosition(int64_t position) {
  Position = int32_t(std::clamp<int64_t>(position, Min, Max));
}

void CopySettingsToDialog() {
  SettingsDialog.SoundBox.Checked = Settings.SoundOn;
  SettingsDialog.VolumeBar.SetPosition(Settings.Volume / 10);
  SettingsDialog.GameFilterBox.Checked = Settings.GameFilter;
  SettingsDialog.PanelFilterBox.Checked = Settings.PanelFilter;
  SettingsDialog.PanelRateBar.SetPosition(Settings.PanelRate);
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

void TSettingsDialog::Show() {
  if (Visible) return;
  Visible = true;
  FormShow();
}

void TSettingsDialog::FormShow() {
  CopySettingsToDialog();
  SyncTimer.Enabled = true;
  SyncTimer.LastTick = GetTickCount();
}

namespace {
void ApplyPreset(bool soundOn, bool gameFilter, bool panelFilter, uint8_t panelRate) {
  Settings.SoundOn = soundOn;
  Settings.GameFilter = gameFilter;
  Settings.PanelFilter = panelFilter;
  Settings.PanelRate = panelRate;
  CopySettingsToDialog();
}
}  // namespace

void TSettingsDialog::LowPresetClick() { ApplyPreset(false, false, false, 1); }
void TSettingsDialog::NormalPresetClick() { ApplyPreset(true, true, false, 11); }
void TSettingsDialog::HighPresetClick() { ApplyPreset(true, true, true, 20); }

void TSettingsDialog::OkClick() {
  Visible = false;
  SyncTimer.Enabled = false;
}

void TSettingsDialog::FormClose() {
  SyncTimer.Enabled = false;
  Visible = false;
}

void TSettingsDialog::SyncTimerTick() { CopyDialogToSettings(); }

void RunSettingsDialogTimer(Tick now) {
  TTimer& timer = SettingsDialog.SyncTimer;
  if (!timer.Enabled || Tick(now - timer.LastTick) < timer.Interval) return;
  timer.LastTick = now;
  SettingsDialog.SyncTimerTick();
}
