// The settings dialog (uBeallit): a modeless window that edits the five settings live.
// This is its logic only (its controls are in the game state), free of any window
// system, so tests and the replay tool drive it without a display; the GTK view in
// settings/gtk/ mirrors it on screen.
#pragma once

#include <cstdint>

#include "app/uvamo.h"

// The dialog object, TSettingsDialog SettingsDialog, is game state (app/uvamo.h).

// Sets the controls from the settings; the track bars clamp out-of-range values.
void CopySettingsToDialog();
// Sets the settings from the controls and gives the field and the panel bitmap
// the stretch filter their settings ask for (the window reads these every frame).
void CopyDialogToSettings();

// Fires SyncTimerTick when the timer runs and at least its interval has passed since
// it started or last fired; the event step of the game loop calls this.
void RunSettingsDialogTimer(Tick now);
