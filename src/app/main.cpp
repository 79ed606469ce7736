// The program entry: starts SDL and the platform services, fills the artwork lists,
// creates the main window and runs the application in the current working directory,
// which holds the game's files.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "app/core/window_hooks.h"
#include "app/window/game_window.h"
#include "platform/sdl/sdl_platform.h"
#include "presentation/artwork_loader.h"
#include "settings/gtk/settings_dialog_view.h"
#include "sound/audio_device.h"
#include "sound/sdl_mixer_device.h"

namespace {
int Fail(const std::string& text) {
  std::fprintf(stderr, "Vamo: %s\n", text.c_str());
  // A player who started the game from a desktop entry sees no terminal.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vamo", text.c_str(), nullptr);
  return 1;
}
}  // namespace

int main(int /*argc*/, char* /*argv*/[]) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
    return Fail(std::string("Cannot start SDL: ") + SDL_GetError());
  int status = 0;
  {
    std::string error;
    if (!InitSdlPlatform(error) || !LoadArtwork(error)) {
      status = Fail(error);
    } else {
      // The sound starts later, from the start-up timer; without a sound device the
      // game simply stays silent.
      SdlMixerAudioDevice audio;
      SetAudioDevice(&audio);
      MainWindow window;
      if (window.Create(error)) {
        // Without a display for GTK the settings button does nothing visible.
        if (StartSettingsDialogView([&window] { window.TakeFocus(); })) {
          SetShowSettingsDialog([] { ShowSettingsDialogView(); });
          SetForeignEventPump([] { PumpSettingsDialogEvents(); });
        }
        window.Run();
        SetForeignEventPump(nullptr);
        SetShowSettingsDialog(nullptr);
        StopSettingsDialogView();
      } else {
        status = Fail(error);
      }
      SetAudioDevice(nullptr);
    }
    ShutdownSdlPlatform();
  }
  SDL_Quit();
  return status;
}
