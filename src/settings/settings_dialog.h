// The settings dialog (uBeallit): a modeless window that edits the five settings live.
// This is its logic only (its controls are in the game state), free of any window
// system, so tests and the replay tool drive it without a display; the GTK view in
// settings/gtk/ mirrors it on screen.
#pragma once

#include <cstdint>

#include "state/uvamo.h"

// The dialog object, TSettingsDialog SettingsDialog, is game state (state/uvamo.h).

// Puts a track bar at position, or at the nearest end when it lies outside [Min, Max].
void SetPosition(TTrackBar& bar, int64_t position);

// Shows the dialog; FormShow runs only when it was hidden (showing it again while shown
// just brings the window to the front, which is the view's business).
void SettingsDialogShow();
// Controls from the settings, then the timer starts.
void SettingsDialogFormShow();
// The presets "Gyenge", "Normál", "Erős": four settings, the volume untouched.
void LowPresetClick();
void NormalPresetClick();
void HighPresetClick();
// "OK": hide, then stop the timer.
void OkClick();
// Closed by its window frame: hidden, not destroyed; the timer stops.
void SettingsDialogFormClose();
// One timer tick: controls into the settings, both filters applied.
void SyncTimerTick();

// Sets the controls from the settings; the track bars clamp out-of-range values.
void CopySettingsToDialog();
// Sets the settings from the controls and gives the field and the panel bitmap
// the stretch filter their settings ask for (the window reads these every frame).
void CopyDialogToSettings();

// Fires SyncTimerTick when the timer runs and at least its interval has passed since
// it started or last fired; the event step of the game loop calls this.
void RunSettingsDialogTimer(Tick now);
