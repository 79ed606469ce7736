// What the app core asks of the main window, through the installed services table
// (platform/services.h), so the same start-up, loop and handlers run in the real
// window and headless.
#pragma once

// Closing the main window: the window runs FormClose. Headless, FormClose runs at once.
void CloseMainWindow();

// Showing the settings dialog without waiting for it (brought to the front if shown).
void ShowSettingsDialog();

// Telling the application to terminate once the loop has ended.
void TerminateApplication();
