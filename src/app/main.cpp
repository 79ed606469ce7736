// The program entry: starts SDL and the platform services, fills the artwork lists,
// creates the main window and runs the application in the current working directory,
// which holds the game's files.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/core/startup.h"
#include "app/core/world_reactions.h"
#include "app/game_start_options.h"
#include "app/core/window_hooks.h"
#include "session/session_player.h"
#include "session/session_recorder.h"
#include "app/window/game_window.h"
#include "platform/frame_step_tick_source.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/services.h"
#include "presentation/sdl/artwork_loader.h"
#include "settings/gtk/settings_dialog_view.h"
#include "sound/audio_device.h"
#include "sound/sdl/sdl_mixer_device.h"

namespace {
int Fail(const std::string& text) {
  std::fprintf(stderr, "Vamo: %s\n", text.c_str());
  // A player who started the game from a desktop entry sees no terminal.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vamo", text.c_str(), nullptr);
  return 1;
}

// --help and --version answer on stdout; a full disk or closed pipe is a failure.
int PrintAndExit(const std::string& text) {
  return std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
}

// ---- Recorded sessions: the clock ----

// The game's millisecond counter starts where an uptime counter would be.
uint32_t UptimeTick(MonotonicClock& clock) { return uint32_t(clock.Micros() / 1000); }
// ---- end of recorded sessions ----
}  // namespace

int main(int argc, char* argv[]) {
  const TCommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.Action) {
    case TCommandLine::TAction::Help: return PrintAndExit(UsageText());
    case TCommandLine::TAction::Version: return PrintAndExit(VersionText());
    case TCommandLine::TAction::Error: std::fputs(CommandLineErrorText(line.Error).c_str(), stderr); return 2;
    case TCommandLine::TAction::Play: break;
  }
  // The installed launcher could not prepare the game folder: say so where the player
  // looks, in the game's own error box.
  if (const char* launchError = std::getenv("VAMO_LAUNCH_ERROR"); launchError != nullptr && *launchError != '\0')
    return Fail(launchError);
  std::string startError;
  if (!EnterGameFolder(line.GameDir, startError)) return Fail(startError);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
    return Fail(std::string("Cannot start SDL: ") + SDL_GetError());
  int status = 0;
  {
    std::string error;
    // ---- Recorded sessions: the clock and the player ----
    SteadyMonotonicClock realTime;
    SessionPlayer player;
    SessionRecorder recorder;
    const bool playing = !line.PlayFile.empty(), recording = !line.RecordFile.empty();
    if (playing && !player.Load(line.PlayFile, error)) {
      status = Fail(error);
      error.clear();
    }
    FrameStepTickSource clock(realTime, playing ? player.StartTick() : UptimeTick(realTime));
    if (playing) {
      player.Attach(clock);
      SetSettingsSavedOnClose(false);
    }
    // ---- end of recorded sessions ----
    if (status != 0) {
      // the recording could not be read: reported above
    } else if (!InitSdlPlatform(error) || !LoadArtwork(error)) {
      status = Fail(error);
    } else {
      // The sound starts later, from the start-up timer; without a sound device the
      // game simply stays silent.
      SdlMixerAudioDevice audio;
      // The program's services; the window adds its own over them. The dialog's view
      // opens once the window exists; without a display for GTK the settings button
      // does nothing visible.
      bool dialogView = false;
      PlatformServices services;
      services.Sound = &audio;
      services.ShowSettingsDialog = [&dialogView] {
        if (dialogView) ShowSettingsDialogView();
      };
      services.DialogEvents = [&dialogView] {
        if (dialogView) PumpSettingsDialogEvents();
      };
      // ---- Recorded sessions: the seed ----
      if (recording) {
        services.Seed = [&recorder] { return recorder.Seed(); };
      } else if (playing) {
        services.Seed = [&player] { return player.Seed(); };
      }
      // ---- end of recorded sessions ----
      ScopedServices programServices(std::move(services));
      ScopedWorldBindings world(GameWorldBindings());
      MainWindow window(clock);
      if (window.Create(error)) {
        dialogView = StartSettingsDialogView([&window] { window.TakeFocus(); });
        // ---- Recorded sessions: start and end ----
        if (playing) {
          window.SetPlayer(&player);
          SetSettingsDialogViewFollowsModel(true);
        }
        window.SetAfterStartUp([&line] { StartChosenLevel(line.Level); });
        window.Show();
        if (recording && !recorder.Start(line.RecordFile, clock, error)) {
          status = Fail(error);
        } else {
          if (recording) {
            window.SetRecorder(&recorder);
            SetSettingsDialogActionObserver([&recorder](const std::string& action) { recorder.DialogAction(action); });
          }
          window.Run();
          if (recording && !recorder.Finish(error)) status = Fail(error);
          if (playing && !line.ReportFile.empty() && !player.WriteReport(line.ReportFile, clock.FramesBegun(), error))
            status = Fail(error);
        }
        // ---- end of recorded sessions ----
        SetSettingsDialogActionObserver(nullptr);
        SetSettingsDialogViewFollowsModel(false);
        dialogView = false;
        StopSettingsDialogView();
      } else {
        status = Fail(error);
      }
    }
    ShutdownSdlPlatform();
  }
  SDL_Quit();
  return status;
}
