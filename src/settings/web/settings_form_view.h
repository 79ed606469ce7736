// The settings dialog in the browser: an HTML form over the page (#vamo-settings in
// web/index.html) that mirrors the dialog model (settings/settings_dialog.h), as the GTK
// view does on the desktop. The form's clicks and moves wait in the page until the
// game's event step takes them, where the GTK view pumps its events.
#pragma once

#include <functional>
#include <string>

// Connects the form. `onClosed` runs after "OK" or the close button hid it.
void StartSettingsFormView(std::function<void()> onClosed);

// Shows the form (FormShow: controls from the settings, timer on); shown already, it
// only stays.
void ShowSettingsFormView();

// Takes the form's pending actions into the model and shows the model's controls.
// Called from the event step.
void PumpSettingsFormEvents();

// Playing a recording back: the form shows, hides and sets its controls as the
// recorded actions leave the model, and the viewer's own input changes nothing.
void SetSettingsFormViewFollowsModel(bool follows);

// Told of every action the player takes on the form before it is carried out, as a
// replay script line ("dialog check N on|off", "dialog track N POS", "dialog preset
// N", "dialog ok", "dialog close"; recorded sessions use it).
void SetSettingsFormActionObserver(std::function<void(const std::string&)> observer);
