#include "replay_run.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <tuple>
#include <vector>

#include "app/core/activation.h"
#include "app/core/event_step.h"
#include "app/core/game_loop.h"
#include "app/core/startup.h"
#include "app/core/window_hooks.h"
#include "app/core/window_timers.h"
#include "app/core/world_reactions.h"
#include "state/uvamo.h"
#include "input/input_handlers.h"
#include "levels/level_operations.h"
#include "platform/bmp_writer.h"
#include "platform/platform_hooks.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/sdl/picture_files.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/stretch_draw.h"
#include "platform/tick_counter.h"
#include "presentation/sdl/artwork_loader.h"
#include "presentation/game_screen.h"
#include "presentation/overlay_layers.h"
#include "settings/settings_dialog.h"
#include "session/state_report.h"
#include "session/recorded_script.h"
#include "session/script_events.h"
#include "session/script_input.h"
#include "replay_sound.h"

namespace {

bool UntilHolds(UntilCondition until) {
  switch (until) {
    case UntilCondition::Won:
      return Playing && PlayState.Collected >= CurrentLevel.Goal;
    case UntilCondition::Menu:
      return !Playing;
    case UntilCondition::Quit:
      return QuitRequested;
    case UntilCondition::None:
      break;
  }
  return false;
}

// The replay as a host of the game's frame: a virtual clock, frames counted, and the
// run stopped at its frame limit or condition.
class ReplayHost final : public FrameHost {
 public:
  // framesRun: counts every frame run and every idle clock step.
  ReplayHost(TickSource& clock, int64_t& framesRun, std::function<bool()> goOn,
             std::function<bool(int64_t)> afterFrame)
      : clock_(clock), framesRun_(framesRun), goOn_(std::move(goOn)), afterFrame_(std::move(afterFrame)) {}

  // Three steps of the frame clock without a game loop: no frame runs, but time goes
  // on so scripted events arrive at their frames.
  bool IdleWait() override {
    for (int step = 0; step < FramesPerPass; ++step) {
      PlayState.LastFrameTick = clock_.WaitForFrameChange(PlayState.LastFrameTick);
      ++framesRun_;
      if (!goOn_()) return false;
    }
    return true;
  }

  bool ContinueAfterFrame() override {
    ++framesRun_;
    if (afterFrame_ && !afterFrame_(framesRun_)) return false;
    return goOn_();
  }

 private:
  TickSource& clock_;
  int64_t& framesRun_;
  std::function<bool()> goOn_;
  std::function<bool(int64_t)> afterFrame_;
};

// The recording named on the command line with the events a tool adds, in frame order.
bool ReadRunScript(const ReplayOptions& options, RecordedScript& script, std::string& error) {
  if (!options.scriptFile.empty() && !ReadRecordedScript(options.scriptFile, script, error)) return false;
  if (!options.events.empty()) {
    script.events.insert(script.events.end(), options.events.begin(), options.events.end());
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  }
  return true;
}

// The files the run writes at its end, named from the folder the run began in.
struct RunOutputs {
  std::string field, screen, panel, soundLog;
};

RunOutputs OutputsFrom(const ReplayOptions& options) {
  const std::filesystem::path here = std::filesystem::current_path();
  auto absolute = [&](const std::string& file) { return file.empty() ? file : (here / file).string(); };
  return {absolute(options.fieldFile), absolute(options.screenFile), absolute(options.panelFile),
          absolute(options.soundLogFile)};
}

bool WriteOutputs(const RunOutputs& files, const ReplaySound& sound, std::string& error) {
  if (!files.field.empty() && !SaveBmp24(Field, files.field, error)) return false;
  if (!files.soundLog.empty() && !sound.WriteLog(files.soundLog, error)) return false;
  if (!files.screen.empty()) {
    Bitmap32 screen;
    ComposeGameScreen(screen);
    if (!SavePng(screen, files.screen, error)) return false;
  }
  if (!files.panel.empty()) {
    Bitmap32 panel;
    ComposePanel(panel);
    if (!SavePng(panel, files.panel, error)) return false;
  }
  return true;
}

// The game reads and writes its files relative to the working directory: the game
// folder during the run, the folder the run began in again after it.
class WorkingDirectoryGuard {
 public:
  WorkingDirectoryGuard() : saved_(std::filesystem::current_path()) {}
  ~WorkingDirectoryGuard() {
    std::error_code ignored;
    std::filesystem::current_path(saved_, ignored);
  }
  WorkingDirectoryGuard(const WorkingDirectoryGuard&) = delete;
  WorkingDirectoryGuard& operator=(const WorkingDirectoryGuard&) = delete;

 private:
  std::filesystem::path saved_;
};

// Fonts and libraries are closed again however the run ends.
struct SdlPlatformGuard {
  ~SdlPlatformGuard() { ShutdownSdlPlatform(); }
};

}  // namespace

int RunHeadlessReplay(const ReplayOptions& options, std::string& json, std::string& error) {
  RecordedScript script;
  if (!ReadRunScript(options, script, error)) return ReplayUsageError;
  // A recording's own seed, start tick and length stand where the options are silent.
  const uint32_t seed = options.seedGiven ? options.seed : script.seed.value_or(options.seed);
  const uint32_t startTick = options.startTickGiven ? options.startTick : script.startTick.value_or(options.startTick);
  const int64_t frameLimit = options.framesGiven || !script.frames ? options.frames : *script.frames + 1;
  const RunOutputs outputs = OutputsFrom(options);

  WorkingDirectoryGuard workingDirectory;
  std::error_code ec;
  std::filesystem::current_path(options.gameDir, ec);
  if (ec) {
    error = "cannot use game folder '" + options.gameDir + "': " + ec.message();
    return ReplayGameDirUnusable;
  }

  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (!InitSdlPlatform(error)) return ReplayGameDirUnusable;
  SdlPlatformGuard platform;
  if (!LoadArtwork(error)) return ReplayGameDirUnusable;

  std::vector<std::string> errorBoxes;
  VirtualTickSource clock(startTick);
  clock.FollowSteps(script.steps);
  // Each run starts from the program-start state, also when a process runs several.
  ResetGameState();
  if (script.screen) std::tie(GameScreenWidth, GameScreenHeight) = *script.screen;
  ReplaySound sound;
  sound.SetDeviceStarts(!script.audioOff);
  // The replay's services point into this function's locals; the table installed
  // before comes back however the run ends. Nothing is drawn on a screen: the
  // repaints and the pointer keep their defaults.
  PlatformServices table;
  table.Clock = &clock;
  table.Seed = [&] { return seed; };
  table.ErrorBox = [&](const std::string& text) { errorBoxes.push_back(ErrorBoxText(text)); };
  table.ShowSettingsDialog = [] { SettingsDialogShow(); };
  table.Sound = &sound.Device();
  ScopedServices services(std::move(table));
  ScopedWorldBindings world(GameWorldBindings());
  WindowTimers timers;  // headless there is no layout to redo

  // A start-up that fails leaves the program as the window would: no loop, no frames,
  // only Esc, closing and a new activation act. Its error is in the report.
  StartChoice choice{options.code, options.level, options.afterStartup};
  if (!CompleteActivation(choice, timers, error)) return ReplayUsageError;

  // The frames and event steps are the window's; only the input and the clock differ.
  int64_t framesRun = 0;
  ScriptInput input(script.events, [&] { return framesRun; });
  ReplayHost host(clock, framesRun, [&] { return framesRun < frameLimit && !UntilHolds(options.until); },
                  options.afterFrame);
  if (frameLimit > 0) RunHostFrames(host, input, timers);

  for (const std::string& text : errorBoxes) std::fprintf(stderr, "Vamo: %s\n", text.c_str());
  if (!WriteOutputs(outputs, sound, error)) return ReplayGameDirUnusable;
  json = ReplayReportJson(framesRun, GetTickCount(), errorBoxes);
  return ReplayOk;
}
