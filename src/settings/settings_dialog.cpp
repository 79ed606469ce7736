#include "settings/settings_dialog.h"

#include <algorithm>

#include "platform/tick_counter.h"

TForm2 Form2;

void TTrackBar::SetPosition(int64_t position) {
  Position = int32_t(std::clamp<int64_t>(position, Min, Max));
}

void CopySettingsToDialog() {
  Form2.CheckBox1.Checked = Form1.SoundOn;
  Form2.TrackBar1.SetPosition(Form1.Volume / 10);
  Form2.CheckBox2.Checked = Form1.GameFilter;
  Form2.CheckBox3.Checked = Form1.PanelFilter;
  Form2.TrackBar2.SetPosition(Form1.PanelRate);
}

void CopyDialogToSettings() {
  Form1.SoundOn = Form2.CheckBox1.Checked;
  Form1.Volume = uint8_t(Form2.TrackBar1.Position * 10);
  Form1.GameFilter = Form2.CheckBox2.Checked;
  Form1.PanelFilter = Form2.CheckBox3.Checked;
  Form1.PanelRate = uint8_t(Form2.TrackBar2.Position);
  Field.StretchFilter = Form1.GameFilter ? sfLinear : sfNearest;
  PanelBitmap.StretchFilter = Form1.PanelFilter ? sfLinear : sfNearest;
}

void TForm2::Show() {
  if (Visible) return;
  Visible = true;
  FormShow();
}

void TForm2::FormShow() {
  CopySettingsToDialog();
  Timer1.Enabled = true;
  Timer1.LastTick = GetTickCount();
}

namespace {
void ApplyPreset(bool soundOn, bool gameFilter, bool panelFilter, uint8_t panelRate) {
  Form1.SoundOn = soundOn;
  Form1.GameFilter = gameFilter;
  Form1.PanelFilter = panelFilter;
  Form1.PanelRate = panelRate;
  CopySettingsToDialog();
}
}  // namespace

void TForm2::Button1Click() { ApplyPreset(false, false, false, 1); }
void TForm2::Button2Click() { ApplyPreset(true, true, false, 11); }
void TForm2::Button3Click() { ApplyPreset(true, true, true, 20); }

void TForm2::Button4Click() {
  Visible = false;
  Timer1.Enabled = false;
}

void TForm2::FormClose() {
  Timer1.Enabled = false;
  Visible = false;
}

void TForm2::Timer1Timer() { CopyDialogToSettings(); }

void RunSettingsDialogTimer(Tick now) {
  if (!Form2.Timer1.Enabled || Tick(now - Form2.Timer1.LastTick) < Form2.Timer1.Interval) return;
  Form2.Timer1.LastTick = now;
  Form2.Timer1Timer();
}
