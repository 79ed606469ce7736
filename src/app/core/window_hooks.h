// What the app core asks of the main window, reached through replaceable functions so
// the same start-up, loop and handlers run in the real window and headless.
#pragma once

#include <functional>

using WindowActionFn = std::function<void()>;

// Closing the main window: the window runs FormClose. Headless, FormClose runs at once.
void SetCloseMainWindow(WindowActionFn fn);
void CloseMainWindow();

// Showing the settings dialog without waiting for it (brought to the front if shown).
void SetShowSettingsDialog(WindowActionFn fn);
void ShowSettingsDialog();

// Telling the application to terminate once the loop has ended.
void SetTerminateApplication(WindowActionFn fn);
void TerminateApplication();

// The data panel was redrawn in this frame: the window uploads the panel bitmap again.
void SetPanelRepaint(WindowActionFn fn);
void RepaintPanel();
