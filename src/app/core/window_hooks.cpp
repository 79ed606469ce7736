/*
 * Forwards window requests to the installed services; with no entry, closing runs FormClose
 * directly and the other two do nothing.
 */
#include "app/core/window_hooks.h"

#include "app/core/startup.h"
#include "platform/services.h"

void CloseMainWindow() {
  if (Services().CloseMainWindow) {
    Services().CloseMainWindow();
  } else {
    FormClose();
  }
}

void ShowSettingsDialog() {
  if (Services().ShowSettingsDialog) Services().ShowSettingsDialog();
}

void TerminateApplication() {
  if (Services().TerminateApplication) Services().TerminateApplication();
}
