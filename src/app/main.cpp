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
#include "app/window/game_window.h"
#include "platform/frame_step_tick_source.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/services.h"
#include "presentation/sdl/artwork_loader.h"
#include "session/session_player.h"
#include "session/session_recorder.h"
#include "settings/gtk/settings_dialog_view.h"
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

int UsageError(const std::string& error) {
  std::fputs(CommandLineErrorText(error).c_str(), stderr);
  return 2;
}

// The recorded-session side of a run: the recorder or the player the command line asks
// for (neither when it asks for none).
struct RecordedSession {
  const TCommandLine& line;
  SessionPlayer player;
  SessionRecorder recorder;
  bool Playing() const { return !line.PlayFile.empty(); }
  bool Recording() const { return !line.RecordFile.empty(); }
};

// Runs the window until the game ends; the exit status.
int RunWindow(RecordedSession& session, FrameStepTickSource& clock, bool& dialogView) {
  const TCommandLine& line = session.line;
  std::string error;
  MainWindow window(clock);
  if (!window.Create(error)) return Fail(error);
  int status = 0;
  dialogView = StartSettingsDialogView([&window] { window.TakeFocus(); });
  if (session.Playing()) {
    window.SetPlayer(&session.player);
    SetSettingsDialogViewFollowsModel(true);
  }
  window.SetStartChoice(StartChoiceOf(line));
  window.Show();
  if (session.Recording() && !session.recorder.Start(line.RecordFile, clock, error)) {
    status = Fail(error);
  } else {
    if (session.Recording()) {
      window.SetRecorder(&session.recorder);
      SetSettingsDialogActionObserver(
          [&session](const std::string& action) { session.recorder.DialogAction(action); });
    }
    window.Run();
    if (session.Recording() && !session.recorder.Finish(error)) status = Fail(error);
    if (session.Playing() && !line.ReportFile.empty() &&
        !session.player.WriteReport(line.ReportFile, clock.FramesBegun(), error))
      status = Fail(error);
    if (!window.UsageError().empty()) status = UsageError(window.UsageError());
  }
  SetSettingsDialogActionObserver(nullptr);
  SetSettingsDialogViewFollowsModel(false);
  dialogView = false;
  StopSettingsDialogView();
  return status;
}

// With the platform and the artwork ready: the program's services, then the window.
int RunWithServices(RecordedSession& session, FrameStepTickSource& clock) {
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
  if (session.Recording()) {
    services.Seed = [&session] { return session.recorder.Seed(); };
  } else if (session.Playing()) {
    services.Seed = [&session] { return session.player.Seed(); };
  }
  ScopedServices programServices(std::move(services));
  ScopedWorldBindings world(GameWorldBindings());
  return RunWindow(session, clock, dialogView);
}

// With SDL started: the clock, the recording to play, the platform and the artwork.
int RunGame(const TCommandLine& line) {
  std::string error;
  SteadyMonotonicClock realTime;
  RecordedSession session{line, {}, {}};
  if (session.Playing() && !session.player.Load(line.PlayFile, error)) return Fail(error);
  FrameStepTickSource clock(realTime, session.Playing() ? session.player.StartTick() : UptimeTick(realTime));
  if (session.Playing()) {
    session.player.Attach(clock);
    SetSettingsSavedOnClose(false);
  }
  // The fonts and pictures are closed again however the run ends.
  struct PlatformGuard {
    ~PlatformGuard() { ShutdownSdlPlatform(); }
  } platform;
  if (!InitSdlPlatform(error) || !LoadArtwork(error)) return Fail(error);
  return RunWithServices(session, clock);
}
}  // namespace

int main(int argc, char* argv[]) {
  const TCommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.Action) {
    case TCommandLine::TAction::Help: return PrintAndExit(UsageText());
    case TCommandLine::TAction::Version: return PrintAndExit(VersionText());
    case TCommandLine::TAction::Error: return UsageError(line.Error);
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
  const int status = RunGame(line);
  SDL_Quit();
  return status;
}
