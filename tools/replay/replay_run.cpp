#include "replay_run.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <tuple>
#include <vector>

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
  ReplayHost(TickSource& clock, InputSource& input, WindowTimers& timers, int64_t& framesRun,
             std::function<bool()> goOn, std::function<bool(int64_t)> afterFrame)
      : clock_(clock),
        input_(input),
        timers_(timers),
        framesRun_(framesRun),
        goOn_(std::move(goOn)),
        afterFrame_(std::move(afterFrame)) {}

  // Three steps of the frame clock without a game loop: no frame runs, but time goes
  // on so scripted events arrive at their frames; then an event step.
  bool IdlePass() override {
    for (int step = 0; step < 3; ++step) {
      PlayState.LastFrameTick = clock_.WaitForFrameChange(PlayState.LastFrameTick);
      ++framesRun_;
      if (!goOn_()) return false;
    }
    RunEventStep(input_, timers_);
    return !QuitRequested;
  }

  bool ContinueAfterFrame() override {
    ++framesRun_;
    if (afterFrame_ && !afterFrame_(framesRun_)) return false;
    return goOn_();
  }

 private:
  TickSource& clock_;
  InputSource& input_;
  WindowTimers& timers_;
  int64_t& framesRun_;
  std::function<bool()> goOn_;
  std::function<bool(int64_t)> afterFrame_;
};

}  // namespace

int RunReplay(const ReplayOptions& options, std::string& json, std::string& error) {
  RecordedScript script;
  if (!options.scriptFile.empty() && !ReadRecordedScript(options.scriptFile, script, error)) return ReplayUsageError;
  if (!options.events.empty()) {
    script.events.insert(script.events.end(), options.events.begin(), options.events.end());
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  }
  const std::vector<ScriptEvent>& events = script.events;
  // A recording's own seed, start tick and length stand where the options are silent.
  const uint32_t seed = options.seedGiven ? options.seed : script.seed.value_or(options.seed);
  const uint32_t startTick = options.startTickGiven ? options.startTick : script.startTick.value_or(options.startTick);
  const int64_t frameLimit = options.framesGiven || !script.frames ? options.frames : *script.frames + 1;
  const std::filesystem::path here = std::filesystem::current_path();
  auto absolute = [&](const std::string& file) { return file.empty() ? file : (here / file).string(); };
  const std::string fieldFile = absolute(options.fieldFile);
  const std::string screenFile = absolute(options.screenFile);
  const std::string panelFile = absolute(options.panelFile);
  const std::string soundLogFile = absolute(options.soundLogFile);

  std::error_code ec;
  std::filesystem::current_path(options.gameDir, ec);
  if (ec) {
    error = "cannot use game folder '" + options.gameDir + "': " + ec.message();
    return ReplayGameDirUnusable;
  }
  // The game reads and writes its files relative to the working directory.
  struct WorkingDirectoryGuard {
    std::filesystem::path saved;
    ~WorkingDirectoryGuard() {
      std::error_code ignored;
      std::filesystem::current_path(saved, ignored);
    }
  } workingDirectory{here};

  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (!InitSdlPlatform(error)) return ReplayGameDirUnusable;
  // Fonts and libraries are closed again however the run ends.
  struct RunGuard {
    ~RunGuard() { ShutdownSdlPlatform(); }
  } guard;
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
  FormActivate();
  timers.AfterActivation(GetTickCount());
  if (Initialised) {
    if (options.afterStartup) options.afterStartup();
    if (options.level && (*options.level < 0 || *options.level > CurrentLevel.LevelCount())) {
      error = "--level " + std::to_string(*options.level) + " is not an entry of the catalogue (0.." +
              std::to_string(CurrentLevel.LevelCount()) + ")";
      return ReplayUsageError;
    }
    if (options.code) {
      CurrentLevel.Code = *options.code;
      StartLevel(*options.code);
    } else if (options.level) {
      CurrentLevel.LevelIndex = *options.level;
      StartLevel("");
    }
  }

  // The frames and event steps are the window's; only the input and the clock differ.
  int64_t framesRun = 0;
  ScriptInput input(events, [&] { return framesRun; });
  ReplayHost host(clock, input, timers, framesRun,
                  [&] { return framesRun < frameLimit && !UntilHolds(options.until); }, options.afterFrame);
  if (frameLimit > 0) RunHostFrames(host, input, timers);

  for (const std::string& text : errorBoxes) std::fprintf(stderr, "Vamo: %s\n", text.c_str());
  if (!fieldFile.empty() && !SaveBmp24(Field, fieldFile, error)) return ReplayGameDirUnusable;
  if (!soundLogFile.empty() && !sound.WriteLog(soundLogFile, error)) return ReplayGameDirUnusable;
  if (!screenFile.empty()) {
    Bitmap32 screen;
    ComposeGameScreen(screen);
    if (!SavePng(screen, screenFile, error)) return ReplayGameDirUnusable;
  }
  if (!panelFile.empty()) {
    Bitmap32 panel;
    ComposePanel(panel);
    if (!SavePng(panel, panelFile, error)) return ReplayGameDirUnusable;
  }
  json = ReplayReportJson(framesRun, GetTickCount(), errorBoxes);
  return ReplayOk;
}
