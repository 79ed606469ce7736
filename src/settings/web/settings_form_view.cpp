#include "settings/web/settings_form_view.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "platform/sdl/cp1250_text.h"
#include "settings/settings_dialog.h"
#include "settings/settings_dialog_form.h"

namespace {

struct View {
  std::function<void()> onClosed;
  std::function<void(const std::string&)> observer;
  bool followsModel = false;
  bool shown = false;
};
View view;

TCheckBox& CheckBoxModel(int i) {
  TCheckBox* boxes[] = {&SettingsDialog.SoundBox, &SettingsDialog.GameFilterBox, &SettingsDialog.PanelFilterBox};
  return *boxes[i];
}

TTrackBar& TrackBarModel(int i) { return i == 0 ? SettingsDialog.VolumeBar : SettingsDialog.PanelRateBar; }

// The form's controls in the page; vamo-page.js keeps the list of what the player did.
EM_JS(void, JsShowForm, (int shown), { Module.vamoPage.settings.show(shown != 0); });
EM_JS(void, JsSetChecks, (int sound, int gameFilter, int panelFilter), {
  Module.vamoPage.settings.setChecks([sound, gameFilter, panelFilter]);
});
EM_JS(void, JsSetTrack, (int index, int min, int max, int position), {
  Module.vamoPage.settings.setTrack(index, min, max, position);
});
// The actions since the last call, one a line ("check 1 on", "track 2 7", "preset 3",
// "ok", "close"), in a string allocated with malloc.
EM_JS(char*, JsTakeActions, (), { return stringToNewUTF8(Module.vamoPage.settings.takeActions()); });

// One control of the form, at its place in the dialog's client area. number: the
// control's number in the script lines (check box, track bar, preset), else 0.
EM_JS(void, JsAddControl,
      (const char* kind, const char* id, const char* caption, int left, int top, int width, int height, int number,
       int min, int max),
      {
        Module.vamoPage.settings.add(UTF8ToString(kind), UTF8ToString(id), UTF8ToString(caption),
                                     {left: left, top: top, width: width, height: height}, number, min, max);
      });

void Add(const char* kind, const char* id, const char* caption, const TControlPlace& place, int number = 0,
         int min = 0, int max = 0) {
  JsAddControl(kind, id, Cp1250ToUtf8(caption).c_str(), place.Left, place.Top, place.Width, place.Height, number, min,
               max);
}

// The GTK dialog's controls, texts and places; the ids are the page's (docs/web.md).
void BuildForm() {
  namespace f = settings_form;
  JsAddControl("dialog", "vamo-settings", Cp1250ToUtf8(f::Caption).c_str(), f::Left, f::Top, f::ClientWidth,
               f::ClientHeight, 0, 0, 0);
  Add("group", "vamo-preset-group", f::PresetGroupCaption, f::PresetGroup);
  Add("preset", "vamo-preset-low", f::LowPresetCaption, f::LowPresetButton, 1);
  Add("preset", "vamo-preset-normal", f::NormalPresetCaption, f::NormalPresetButton, 2);
  Add("preset", "vamo-preset-high", f::HighPresetCaption, f::HighPresetButton, 3);
  Add("check", "vamo-sound", f::SoundBoxCaption, f::SoundBox, 1);
  Add("label", "vamo-volume-label", f::VolumeLabelCaption, f::VolumeLabel);
  Add("track", "vamo-volume", "", f::VolumeBar, 1, SettingsDialog.VolumeBar.Min, SettingsDialog.VolumeBar.Max);
  Add("check", "vamo-game-filter", f::GameFilterBoxCaption, f::GameFilterBox, 2);
  Add("check", "vamo-panel-filter", f::PanelFilterBoxCaption, f::PanelFilterBox, 3);
  Add("label", "vamo-panel-rate-label", f::PanelRateLabelCaption, f::PanelRateLabel);
  Add("track", "vamo-panel-rate", "", f::PanelRateBar, 2, SettingsDialog.PanelRateBar.Min,
      SettingsDialog.PanelRateBar.Max);
  Add("label", "vamo-rare-label", f::RareLabelCaption, f::RareLabel);
  Add("label", "vamo-often-label", f::OftenLabelCaption, f::OftenLabel);
  Add("ok", "vamo-settings-ok", f::OkCaption, f::OkButton);
}

void SyncFromModel() {
  JsSetChecks(CheckBoxModel(0).Checked, CheckBoxModel(1).Checked, CheckBoxModel(2).Checked);
  for (int i = 0; i < 2; ++i) {
    const TTrackBar& bar = TrackBarModel(i);
    JsSetTrack(i, bar.Min, bar.Max, bar.Position);
  }
}

void Show(bool shown) {
  if (shown) SyncFromModel();
  if (shown != view.shown) JsShowForm(shown);
  view.shown = shown;
}

void Tell(const std::string& action) {
  if (view.observer) view.observer(action);
}

void HideAfterClose() {
  Show(false);
  if (view.onClosed) view.onClosed();
}

// One action as the GTK view's handler of the same control carries it out. Numbers
// count from 1, as in the script lines; anything else the page sends is ignored.
void Apply(const std::string& line) {
  std::istringstream words(line);
  std::string what, state;
  int number = 0;
  words >> what;
  if (what == "check" && words >> number >> state && number >= 1 && number <= 3 && (state == "on" || state == "off")) {
    Tell("dialog " + line);
    CheckBoxModel(number - 1).Checked = state == "on";
  } else if (what == "track" && words >> number && number >= 1 && number <= 2) {
    long position = 0;
    if (!(words >> position)) return;
    Tell("dialog track " + std::to_string(number) + " " + std::to_string(position));
    SetPosition(TrackBarModel(number - 1), position);
  } else if (what == "preset" && words >> number && number >= 1 && number <= 3) {
    Tell("dialog preset " + std::to_string(number));
    if (number == 1) LowPresetClick();
    else if (number == 2) NormalPresetClick();
    else HighPresetClick();
  } else if (what == "ok") {
    Tell("dialog ok");
    OkClick();
    HideAfterClose();
  } else if (what == "close") {
    Tell("dialog close");
    SettingsDialogFormClose();
    HideAfterClose();
  }
}

std::string TakeActions() {
  std::unique_ptr<char, decltype(&std::free)> text(JsTakeActions(), &std::free);
  return text ? std::string(text.get()) : std::string();
}

}  // namespace

void StartSettingsFormView(std::function<void()> onClosed) {
  view.onClosed = std::move(onClosed);
  BuildForm();
}

void ShowSettingsFormView() {
  SettingsDialogShow();  // FormShow only when it was hidden
  Show(true);
}

void PumpSettingsFormEvents() {
  std::istringstream lines(TakeActions());
  for (std::string line; std::getline(lines, line);) {
    // Playing back, the viewer's input is refused: the model says what shows.
    if (!view.followsModel && view.shown) Apply(line);
  }
  if (view.followsModel) Show(SettingsDialog.Visible);
  else if (view.shown) SyncFromModel();
}

void SetSettingsFormViewFollowsModel(bool follows) { view.followsModel = follows; }

void SetSettingsFormActionObserver(std::function<void(const std::string&)> observer) {
  view.observer = std::move(observer);
}
