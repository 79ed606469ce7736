#include "app/core/window_hooks.h"

#include "app/core/startup.h"

namespace {
WindowActionFn CloseWindow;
WindowActionFn SettingsDialog;
WindowActionFn Terminate;
WindowActionFn PanelRepaint;
}  // namespace

void SetCloseMainWindow(WindowActionFn fn) { CloseWindow = std::move(fn); }

void CloseMainWindow() {
  if (CloseWindow) {
    CloseWindow();
  } else {
    FormClose();
  }
}

void SetShowSettingsDialog(WindowActionFn fn) { SettingsDialog = std::move(fn); }

void ShowSettingsDialog() {
  if (SettingsDialog) SettingsDialog();
}

void SetTerminateApplication(WindowActionFn fn) { Terminate = std::move(fn); }

void TerminateApplication() {
  if (Terminate) Terminate();
}

void SetPanelRepaint(WindowActionFn fn) { PanelRepaint = std::move(fn); }

void RepaintPanel() {
  if (PanelRepaint) PanelRepaint();
}
