// The program entry: starts SDL and the platform services, fills the artwork lists,
// creates the main window and runs the application in the current working directory,
// which holds the game's files.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/core/startup.h"
#include "app/game_start_options.h"
#include "app/core/window_hooks.h"
#include "app/session/session_player.h"
#include "app/session/session_recorder.h"
#include "app/window/game_window.h"
#include "platform/frame_step_tick_source.h"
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

// ---- Recorded sessions: the command line, the recorder and the player ----

constexpr const char* Usage =
    "usage: vamo                 play\n"
    "       vamo --record FILE   play and record the session into FILE (and FILE.json)\n"
    "       vamo --play FILE     watch a recorded session (Esc ends it)\n"
    "       vamo --game-dir DIR --level N [--record FILE]   play level N of the game folder DIR\n";

struct CommandLine {
  std::string recordFile;
  std::string playFile;
};

bool ParseCommandLine(int argc, char* argv[], CommandLine& line) {
  if (argc == 1) return true;
  if (argc != 3 || argv[2][0] == '\0') return false;
  if (std::strcmp(argv[1], "--record") == 0) {
    line.recordFile = argv[2];
  } else if (std::strcmp(argv[1], "--play") == 0) {
    line.playFile = argv[2];
  } else {
    return false;
  }
  return true;
}

// The game's millisecond counter starts where an uptime counter would be.
uint32_t UptimeTick(MonotonicClock& clock) { return uint32_t(clock.Micros() / 1000); }
// ---- end of recorded sessions ----
}  // namespace

int main(int argc, char* argv[]) {
  CommandLine line;
  GameStartOptions start;
  std::string startError;
  if (!TakeGameStartOptions(argc, argv, start, startError)) {
    std::fprintf(stderr, "vamo: %s\n", startError.c_str());
    std::fputs(Usage, stderr);
    return 2;
  }
  if (!EnterGameFolder(start, startError)) return Fail(startError);
  if (!ParseCommandLine(argc, argv, line)) {
    std::fputs(Usage, stderr);
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
    return Fail(std::string("Cannot start SDL: ") + SDL_GetError());
  int status = 0;
  {
    std::string error;
    // ---- Recorded sessions: the clock and the player ----
    SteadyMonotonicClock realTime;
    SessionPlayer player;
    SessionRecorder recorder;
    const bool playing = !line.playFile.empty(), recording = !line.recordFile.empty();
    if (playing && !player.Load(line.playFile, error)) {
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
      SetAudioDevice(&audio);
      MainWindow window(clock);
      if (window.Create(error)) {
        // Without a display for GTK the settings button does nothing visible.
        if (StartSettingsDialogView([&window] { window.TakeFocus(); })) {
          SetShowSettingsDialog([] { ShowSettingsDialogView(); });
          SetForeignEventPump([] { PumpSettingsDialogEvents(); });
        }
        // ---- Recorded sessions: start and end ----
        if (playing) window.SetPlayer(&player);
        window.SetAfterStartUp([&start] { StartChosenLevel(start); });
        window.Show();
        if (recording && !recorder.Start(line.recordFile, clock, error)) {
          status = Fail(error);
        } else {
          if (recording) {
            window.SetRecorder(&recorder);
            SetSettingsDialogActionObserver([&recorder](const std::string& action) { recorder.DialogAction(action); });
          }
          window.Run();
          if (recording && !recorder.Finish(error)) status = Fail(error);
        }
        // ---- end of recorded sessions ----
        SetSettingsDialogActionObserver(nullptr);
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
