// The settings dialog (uBeallit): a modeless window that edits the five settings live.
// This is its logic only, free of any window system, so tests and the replay tool
// drive it without a display; the GTK view in settings/gtk/ mirrors it on screen.
#pragma once

#include <cstdint>

#include "app/uvamo.h"

struct TCheckBox {
  bool Checked = false;
};

// An integer position kept inside [Min, Max]: a position set outside becomes the
// nearest end.
struct TTrackBar {
  int32_t Min = 0;
  int32_t Max = 10;
  int32_t Position = 0;
  void SetPosition(int64_t position);
};

struct TTimer {
  bool Enabled = false;
  uint32_t Interval = 10;  // ms
  Tick LastTick = 0;       // when it was started or last fired
};

class TSettingsDialog {
 public:
  // Design-time states; every show replaces them from the settings.
  TCheckBox SoundBox{true};           // "Hang": SoundOn
  TCheckBox GameFilterBox{true};      // game screen linear filter: GameFilter
  TCheckBox PanelFilterBox{true};     // data panel linear filter: PanelFilter
  TTrackBar VolumeBar{1, 10, 2};      // Volume in tens of percent
  TTrackBar PanelRateBar{1, 20, 11};  // PanelRate
  TTimer SyncTimer;
  bool Visible = false;

  // Shows the dialog; FormShow runs only when it was hidden (showing it again while
  // shown just brings the window to the front, which is the view's business).
  void Show();
  // Controls from the settings, then the timer starts.
  void FormShow();
  // The presets "Gyenge", "Normál", "Erős": four settings, the volume untouched.
  void LowPresetClick();
  void NormalPresetClick();
  void HighPresetClick();
  // "OK": hide, then stop the timer.
  void OkClick();
  // Closed by its window frame: hidden, not destroyed; the timer stops.
  void FormClose();
  // One timer tick: controls into the settings, both filters applied.
  void SyncTimerTick();
};

extern TSettingsDialog SettingsDialog;

// Sets the controls from the settings; the track bars clamp out-of-range values.
void CopySettingsToDialog();
// Sets the settings from the controls and gives the field and the panel bitmap
// the stretch filter their settings ask for (the window reads these every frame).
void CopyDialogToSettings();

// Fires SyncTimerTick when the timer runs and at least its interval has passed since
// it started or last fired; the event step of the game loop calls this.
void RunSettingsDialogTimer(Tick now);
