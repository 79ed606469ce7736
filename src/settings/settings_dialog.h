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

class TForm2 {
 public:
  // Design-time states; every show replaces them from the settings.
  TCheckBox CheckBox1{true};  // "Hang": SoundOn
  TCheckBox CheckBox2{true};  // game screen linear filter: GameFilter
  TCheckBox CheckBox3{true};  // data panel linear filter: PanelFilter
  TTrackBar TrackBar1{1, 10, 2};   // Volume in tens of percent
  TTrackBar TrackBar2{1, 20, 11};  // PanelRate
  TTimer Timer1;
  bool Visible = false;

  // Shows the dialog; FormShow runs only when it was hidden (showing it again while
  // shown just brings the window to the front, which is the view's business).
  void Show();
  // Controls from the settings, then the timer starts.
  void FormShow();
  // The presets "Gyenge", "Normál", "Erős": four settings, the volume untouched.
  void Button1Click();
  void Button2Click();
  void Button3Click();
  // "OK": hide, then stop the timer.
  void Button4Click();
  // Closed by its window frame: hidden, not destroyed; the timer stops.
  void FormClose();
  // One timer tick: controls into the settings, both filters applied.
  void Timer1Timer();
};

extern TForm2 Form2;

// Sets the controls from Form1's settings; the track bars clamp out-of-range values.
void CopySettingsToDialog();
// Sets Form1's settings from the controls and gives the field and the panel bitmap
// the stretch filter their settings ask for (the window reads these every frame).
void CopyDialogToSettings();

// Fires Timer1Timer when the timer runs and at least its interval has passed since
// it started or last fired; the event step of the game loop calls this.
void RunSettingsDialogTimer(Tick now);
