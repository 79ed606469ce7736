// Shows the settings dialog on its own, with the settings of a beallit.dat, and writes
// the settings back to that file when the dialog is closed (as the game does when its
// window closes). Prints every change of the settings as the dialog's timer makes it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "state/uvamo.h"
#include "platform/text_file.h"
#include "platform/tick_counter.h"
#include "settings/gtk/settings_dialog_view.h"
#include "settings/settings_dialog.h"
#include "settings/settings_file.h"

namespace {
// Besides the stored settings, the line holds the stretch filters in force on the two bitmaps. The
// main loop detects a change by comparing this text with the one printed last, so a value left out
// here would change unnoticed.
std::string SettingsLine() {
  return std::to_string(Settings.SoundOn) + " " + std::to_string(Settings.Volume) + " " +
         std::to_string(Settings.GameFilter) + " " + std::to_string(Settings.PanelFilter) + " " +
         std::to_string(Settings.PanelRate) + " field " + (Field.StretchFilter == sfLinear ? "linear" : "nearest") +
         " panel " + (PanelBitmap.StretchFilter == sfLinear ? "linear" : "nearest");
}
}  // namespace

int main(int argc, char** argv) {
  std::string file;
  double seconds = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // A trailing --seconds without a value fails this test and ends in the usage message. A value
    // that is no number becomes 0, which means no time limit.
    if (arg == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (arg.rfind("--", 0) == 0 || !file.empty()) {
      std::fprintf(stderr, "usage: vamo-dialog-preview [--seconds N] [beallit.dat]\n"
                           "Shows the settings dialog; closing it writes the settings to the file.\n"
                           "With --seconds it gives up after N seconds without writing.\n");
      return 2;
    } else {
      file = arg;
    }
  }
  if (!file.empty()) {
    try {
      LoadSettings(file);
    } catch (const InOutError& e) {
      std::fprintf(stderr, "vamo-dialog-preview: %s: %s\n", file.c_str(), e.what());
      return 1;
    }
  }
  // The view's callback holds a reference to this local and only sets it; the loop below does the
  // shutting down.
  bool closed = false;
  if (!StartSettingsDialogView([&] { closed = true; })) {
    std::fprintf(stderr, "vamo-dialog-preview: no display\n");
    return 1;
  }
  ShowSettingsDialogView();
  std::string last;
  const auto start = std::chrono::steady_clock::now();
  // Each pass handles window events first and then runs the dialog's timer, so a change made by
  // either shows in the comparison that follows. As last starts empty, the first pass prints the
  // starting settings.
  while (!closed) {
    PumpSettingsDialogEvents();
    RunSettingsDialogTimer(GetTickCount());
    if (const std::string now = SettingsLine(); now != last) {
      std::printf("settings %s\n", now.c_str());
      std::fflush(stdout);
      last = now;
    }
    if (seconds > 0 && std::chrono::steady_clock::now() - start > std::chrono::duration<double>(seconds)) {
      std::fprintf(stderr, "vamo-dialog-preview: gave up after %g s\n", seconds);
      StopSettingsDialogView();
      // Leaves before the save below; status 3 tells a time-out from a usage error (2) and a
      // failed load, display or save (1).
      return 3;
    }
    // Without this pause the loop would keep a processor core busy.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::printf("closed %s\n", SettingsLine().c_str());
  StopSettingsDialogView();
  if (!file.empty()) {
    try {
      SaveSettings(file);
    } catch (const InOutError& e) {
      std::fprintf(stderr, "vamo-dialog-preview: %s: %s\n", file.c_str(), e.what());
      return 1;
    }
  }
  return 0;
}
