/*
 * Shows the settings dialog as a GTK window over the SettingsDialog model. A player's action first
 * goes to the observer as a script line, then changes the model, and the widgets are set again
 * where the model may differ. In playback the direction turns round: handlers undo the viewer's
 * input and each pump copies the model to the window. StartSettingsDialogView must succeed before
 * showing or pumping does anything, and PumpSettingsDialogEvents has to be called regularly, since
 * GTK's own main loop is not run here.
 */
#include "settings/gtk/settings_dialog_view.h"

#include <gtk/gtk.h>

#include <cmath>
#include <string>

#include "platform/sdl/cp1250_text.h"
#include "settings/settings_dialog.h"
#include "settings/settings_dialog_form.h"

namespace {

// The widget pointers are borrowed: GTK owns the widgets and frees them when the window is
// destroyed. The array indexes are those of CheckBoxModel and TrackBarModel.
struct View {
  GtkWidget* window = nullptr;
  GtkWidget* checkBox[3] = {};
  GtkWidget* trackBar[2] = {};
  std::function<void()> onClosed;
  bool syncing = false;  // widgets being set from the model: their signals are ours
  bool placed = false;
  bool followsModel = false;  // playing a recording back: the viewer's input is refused
};
View view;
bool started = false;

// Game texts are Windows-1250; GTK takes UTF-8.
std::string Utf8(const char* cp1250) { return Cp1250ToUtf8(cp1250); }

// Index 0 to 2, unchecked. The order must match the indexes BuildWindow gives the boxes, and it
// also fixes the script's numbers: "dialog check 1" is the sound box.
TCheckBox& CheckBoxModel(int i) {
  TCheckBox* boxes[] = {&SettingsDialog.SoundBox, &SettingsDialog.GameFilterBox, &SettingsDialog.PanelFilterBox};
  return *boxes[i];
}

TTrackBar& TrackBarModel(int i) { return i == 0 ? SettingsDialog.VolumeBar : SettingsDialog.PanelRateBar; }

// The widgets show the model's controls.
void SyncFromModel() {
  // GTK emits "toggled" and "value-changed" during these calls when a value changes. Without the
  // flag, each would be reported as a player's action and written back to the model.
  view.syncing = true;
  for (int i = 0; i < 3; ++i)
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(view.checkBox[i]), CheckBoxModel(i).Checked);
  for (int i = 0; i < 2; ++i) gtk_range_set_value(GTK_RANGE(view.trackBar[i]), TrackBarModel(i).Position);
  view.syncing = false;
}

// Only a player's OK or close comes through here; FollowModel hides the window without calling
// onClosed.
void HideAfterClose() {
  gtk_widget_hide(view.window);
  if (view.onClosed) view.onClosed();
}

std::function<void(const std::string&)> ActionObserver;

void Tell(const std::string& action) {
  if (ActionObserver) ActionObserver(action);
}

// Playing back, what the viewer does to a control is undone: the model says what shows.
bool RefusedInPlayback() {
  // True tells the handler to stop before it reports or changes anything.
  if (!view.followsModel) return false;
  SyncFromModel();
  return true;
}

void OnCheckToggled(GtkToggleButton* button, gpointer index) {
  // syncing is tested first because RefusedInPlayback itself sets the widgets, which calls this
  // handler again; in the other order that inner call would start another sync.
  if (view.syncing || RefusedInPlayback()) return;
  // Widgets count from 0, script lines from 1.
  Tell("dialog check " + std::to_string(GPOINTER_TO_INT(index) + 1) +
       (gtk_toggle_button_get_active(button) ? " on" : " off"));
  CheckBoxModel(GPOINTER_TO_INT(index)).Checked = gtk_toggle_button_get_active(button);
}

void OnTrackMoved(GtkRange* range, gpointer index) {
  if (view.syncing || RefusedInPlayback()) return;
  TTrackBar& bar = TrackBarModel(GPOINTER_TO_INT(index));
  // The slider's value is a double: 3.4 is reported and set as 3, and the test below then moves
  // the thumb from 3.4 to 3.
  const long position = std::lround(gtk_range_get_value(range));
  Tell("dialog track " + std::to_string(GPOINTER_TO_INT(index) + 1) + " " + std::to_string(position));
  SetPosition(bar, position);
  if (gtk_range_get_value(range) != bar.Position) SyncFromModel();  // the thumb snaps to whole steps
}

// No syncing test is needed, as SyncFromModel never touches the buttons.
void OnPreset(GtkButton*, gpointer preset) {
  if (RefusedInPlayback()) return;
  Tell("dialog preset " + std::to_string(GPOINTER_TO_INT(preset)));
  switch (GPOINTER_TO_INT(preset)) {
    case 1: LowPresetClick(); break;
    case 2: NormalPresetClick(); break;
    default: HighPresetClick(); break;
  }
  SyncFromModel();
}

void OnOk(GtkButton*, gpointer) {
  if (RefusedInPlayback()) return;
  // The line is told before the model changes, so a recorder places it ahead of the action's
  // effects.
  Tell("dialog ok");
  OkClick();
  HideAfterClose();
}

gboolean OnFrameClose(GtkWidget*, GdkEvent*, gpointer) {
  // TRUE stops GTK's default answer to a close request, which would destroy the window and leave
  // view with dangling pointers. In playback the window therefore simply stays open.
  if (RefusedInPlayback()) return TRUE;
  Tell("dialog close");
  SettingsDialogFormClose();
  HideAfterClose();
  return TRUE;  // hidden, never destroyed
}

void Place(GtkWidget* fixed, GtkWidget* widget, const TControlPlace& p) {
  // GTK treats this size as a minimum: a widget that needs more room grows past its place, which
  // is why the style below cuts the default paddings and minimum sizes.
  gtk_widget_set_size_request(widget, p.Width, p.Height);
  gtk_fixed_put(GTK_FIXED(fixed), widget, p.Left, p.Top);
}

GtkWidget* Button(GtkWidget* fixed, const char* caption, const TControlPlace& p) {
  GtkWidget* button = gtk_button_new_with_label(Utf8(caption).c_str());
  Place(fixed, button, p);
  return button;
}

GtkWidget* Label(GtkWidget* fixed, const char* caption, const TControlPlace& p) {
  GtkWidget* label = gtk_label_new(Utf8(caption).c_str());
  // GTK centres a label's text by default, which would shift it within its requested width.
  gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
  Place(fixed, label, p);
  return label;
}

GtkWidget* CheckBox(GtkWidget* fixed, int index, const char* caption, const TControlPlace& p) {
  GtkWidget* box = gtk_check_button_new_with_label(Utf8(caption).c_str());
  Place(fixed, box, p);
  // The index travels inside the pointer argument itself, so there is no data to keep alive or
  // free.
  g_signal_connect(box, "toggled", G_CALLBACK(OnCheckToggled), GINT_TO_POINTER(index));
  view.checkBox[index] = box;
  return box;
}

GtkWidget* TrackBar(GtkWidget* fixed, int index, const TControlPlace& p) {
  const TTrackBar& model = TrackBarModel(index);
  GtkWidget* scale = gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, model.Min, model.Max, 1);
  gtk_scale_set_draw_value(GTK_SCALE(scale), FALSE);
  gtk_range_set_round_digits(GTK_RANGE(scale), 0);
  gtk_range_set_increments(GTK_RANGE(scale), 1, 1);
  // One mark for each position, both ends included: a range of 0 to 4 gets five.
  for (int32_t v = model.Min; v <= model.Max; ++v)
    gtk_scale_add_mark(GTK_SCALE(scale), v, GTK_POS_BOTTOM, nullptr);
  Place(fixed, scale, p);
  // Connected last, so nothing done while the slider is set up can reach the model.
  g_signal_connect(scale, "value-changed", G_CALLBACK(OnTrackMoved), GINT_TO_POINTER(index));
  view.trackBar[index] = scale;
  return scale;
}

// A compact classic look: 8-point text and controls that fit the dialog's places.
constexpr const char* DialogStyle = R"css(
.vamo-settings, .vamo-settings * { font-family: "DejaVu Sans Condensed", "DejaVu Sans", sans-serif; font-size: 8pt; }
.vamo-settings button { min-height: 0; min-width: 0; padding: 0 4px; }
.vamo-settings checkbutton { padding: 0; min-height: 0; }
.vamo-settings check { min-width: 13px; min-height: 13px; margin: 0 4px 0 0; -gtk-icon-transform: scale(0.8); }
.vamo-settings frame > border { border-radius: 2px; }
.vamo-settings scale { padding: 0 5px; min-height: 0; }
.vamo-settings scale trough { min-height: 4px; margin: 0; }
.vamo-settings scale slider { min-width: 10px; min-height: 16px; margin: -7px -2px; border-radius: 2px;
  background-image: none; background-color: #e0e0df; border: 1px solid #77797a; }
.vamo-settings scale marks indicator { min-height: 4px; }
.vamo-settings scale marks { margin-top: 0; }
)css";

void BuildWindow() {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  view.window = window;
  gtk_window_set_title(GTK_WINDOW(window), Utf8(settings_form::Caption).c_str());
  gtk_window_set_default_size(GTK_WINDOW(window), settings_form::ClientWidth, settings_form::ClientHeight);
  gtk_widget_set_size_request(window, settings_form::ClientWidth, settings_form::ClientHeight);
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  gtk_window_set_type_hint(GTK_WINDOW(window), GDK_WINDOW_TYPE_HINT_DIALOG);
  gtk_style_context_add_class(gtk_widget_get_style_context(window), "vamo-settings");
  GtkCssProvider* css = gtk_css_provider_new();
  gtk_css_provider_load_from_data(css, DialogStyle, -1, nullptr);
  // The provider applies to the whole screen; the vamo-settings class in each selector keeps the
  // rules to this window.
  gtk_style_context_add_provider_for_screen(gtk_widget_get_screen(window), GTK_STYLE_PROVIDER(css),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  // The screen holds its own reference, so this one can be dropped.
  g_object_unref(css);
  g_signal_connect(window, "delete-event", G_CALLBACK(OnFrameClose), nullptr);

  namespace f = settings_form;
  GtkWidget* fixed = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(window), fixed);
  // The group frame is a sibling of the buttons, not their parent: their places count from the
  // window's corner, and the frame is added first so that they are drawn over it.
  GtkWidget* group = gtk_frame_new(Utf8(f::PresetGroupCaption).c_str());
  Place(fixed, group, f::PresetGroup);
  g_signal_connect(Button(fixed, f::LowPresetCaption, f::LowPresetButton), "clicked", G_CALLBACK(OnPreset),
                   GINT_TO_POINTER(1));
  g_signal_connect(Button(fixed, f::NormalPresetCaption, f::NormalPresetButton), "clicked", G_CALLBACK(OnPreset),
                   GINT_TO_POINTER(2));
  g_signal_connect(Button(fixed, f::HighPresetCaption, f::HighPresetButton), "clicked", G_CALLBACK(OnPreset),
                   GINT_TO_POINTER(3));
  CheckBox(fixed, 0, f::SoundBoxCaption, f::SoundBox);
  Label(fixed, f::VolumeLabelCaption, f::VolumeLabel);
  TrackBar(fixed, 0, f::VolumeBar);
  CheckBox(fixed, 1, f::GameFilterBoxCaption, f::GameFilterBox);
  CheckBox(fixed, 2, f::PanelFilterBoxCaption, f::PanelFilterBox);
  Label(fixed, f::PanelRateLabelCaption, f::PanelRateLabel);
  TrackBar(fixed, 1, f::PanelRateBar);
  Label(fixed, f::RareLabelCaption, f::RareLabel);
  Label(fixed, f::OftenLabelCaption, f::OftenLabel);
  g_signal_connect(Button(fixed, f::OkCaption, f::OkButton), "clicked", G_CALLBACK(OnOk), nullptr);
  // Shows the contents but not the window, which stays hidden until Present.
  gtk_widget_show_all(fixed);
}

}  // namespace

// A repeated start succeeds but keeps the first onClosed. Without a display gtk_init_check returns
// false instead of ending the program, and nothing is built.
bool StartSettingsDialogView(std::function<void()> onClosed) {
  if (started) return true;
  if (!gtk_init_check(nullptr, nullptr)) return false;
  view.onClosed = std::move(onClosed);
  BuildWindow();
  started = true;
  return true;
}

bool SettingsDialogViewStarted() { return started; }

namespace {
void Present() {
  SyncFromModel();
  // Only the first showing sets the position; later ones do not force the window back there.
  if (!view.placed) {
    gtk_window_move(GTK_WINDOW(view.window), settings_form::Left, settings_form::Top);
    view.placed = true;
  }
  gtk_window_present(GTK_WINDOW(view.window));
}

// Playing back: shown, hidden and set as the recorded actions left the model.
void FollowModel() {
  // The visibility is compared first, so the window is presented once when the model opens it, not
  // raised again at every pump.
  const bool shown = gtk_widget_get_visible(view.window);
  if (SettingsDialog.Visible && !shown) Present();
  else if (SettingsDialog.Visible) SyncFromModel();
  else if (shown) gtk_widget_hide(view.window);
}
}  // namespace

void ShowSettingsDialogView() {
  if (!started) return;
  // The model is shown before Present copies its controls, so what the form sets on showing
  // reaches the widgets.
  SettingsDialogShow();  // FormShow only when it was hidden
  Present();
}

void PumpSettingsDialogEvents() {
  if (!started) return;
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  // Runs after the viewer's events, so the model has the last word in each pump.
  if (view.followsModel) FollowModel();
}

// The flag lives in view, so StopSettingsDialogView clears it; the action observer is kept apart
// and survives a stop.
void SetSettingsDialogViewFollowsModel(bool follows) { view.followsModel = follows; }

void SetSettingsDialogActionObserver(std::function<void(const std::string&)> observer) {
  ActionObserver = std::move(observer);
}

void StopSettingsDialogView() {
  if (!started) return;
  // The events left over are handled before view is cleared, since handlers read it. Clearing it
  // also lets a later start build and place a new window.
  gtk_widget_destroy(view.window);
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  view = View{};
  started = false;
}
