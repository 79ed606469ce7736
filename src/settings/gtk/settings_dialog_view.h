// The settings dialog on screen: a second top-level window of GTK 3 widgets that
// mirrors the dialog model (settings/settings_dialog.h). Everything runs on the game's
// one thread: the game loop pumps GTK's pending events in its event step.
#pragma once

#include <functional>
#include <string>

// Opens the connection to the display. False when GTK cannot start (no display):
// then the other calls do nothing and the game goes on without the dialog.
// `onClosed` runs after "OK" or the window frame has hidden the dialog; the main
// window uses it to become active again (its activation applies the sound setting).
bool StartSettingsDialogView(std::function<void()> onClosed);
bool SettingsDialogViewStarted();

// Shows the dialog (FormShow: controls from the settings, timer on); when it is shown
// already, only brings it to the front.
void ShowSettingsDialogView();

// Handles every pending event of the dialog (its 10 ms timer runs in the game's event
// step). Called from the game loop's event step, between passes.
void PumpSettingsDialogEvents();

// Playing a recording back: the dialog shows, hides and sets its controls as the
// recorded actions leave the model (followed in each pump), and the viewer's own
// clicks and its close button change nothing.
void SetSettingsDialogViewFollowsModel(bool follows);

// Told of every action the player takes on the dialog, before the dialog carries it
// out, as a replay script line: "dialog check N on|off", "dialog track N POS",
// "dialog preset N", "dialog ok", "dialog close" (recorded sessions use it).
void SetSettingsDialogActionObserver(std::function<void(const std::string&)> observer);

// Destroys the window (at shut-down; safe to call when never started).
void StopSettingsDialogView();
