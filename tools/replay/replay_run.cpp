#include "replay_run.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/core/game_loop.h"
#include "app/core/startup.h"
#include "app/core/window_hooks.h"
#include "app/uvamo.h"
#include "input/input_handlers.h"
#include "levels/level_operations.h"
#include "platform/bmp_writer.h"
#include "platform/platform_hooks.h"
#include "platform/random.h"
#include "platform/sdl/picture_files.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/tick_counter.h"
#include "presentation/artwork_loader.h"
#include "presentation/game_screen.h"
#include "presentation/overlay_layers.h"
#include "replay_report.h"
#include "replay_script.h"
#include "replay_sound.h"
#include "replay_timers.h"

namespace {

bool ReadWholeFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return bool(in) || in.eof();
}

// The control pixel that the pointer handler maps back onto field pixel v.
int32_t ControlPixelFor(int32_t v, int32_t fieldSize, int32_t controlSize) {
  if (fieldSize <= 0) return 0;
  const int64_t guess = int64_t(v) * controlSize / fieldSize;
  for (int64_t c = guess - 2; c <= guess + 2; ++c)
    if (ControlToField(int32_t(c), fieldSize, controlSize) == v) return int32_t(c);
  return int32_t(guess);
}

void Dispatch(const ScriptEvent& event) {
  switch (event.kind) {
    case ScriptEvent::Kind::KeyDown:
      FormKeyDown(event.key);
      break;
    case ScriptEvent::Kind::KeyUp:
      FormKeyUp(event.key);
      break;
    case ScriptEvent::Kind::Key:
      FormKeyDown(event.key);
      FormKeyUp(event.key);
      break;
    case ScriptEvent::Kind::Move:
      kepMouseMove(ControlPixelFor(event.x, Field.Width, GameScreenWidth),
                   ControlPixelFor(event.y, Field.Height, GameScreenHeight));
      break;
    case ScriptEvent::Kind::Click:
      kepMouseDown();
      break;
    case ScriptEvent::Kind::Close:
      CloseMainWindow();
      break;
  }
}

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

}  // namespace

int RunReplay(const ReplayOptions& options, std::string& json, std::string& error) {
  std::vector<ScriptEvent> events;
  if (!options.scriptFile.empty()) {
    std::string text;
    if (!ReadWholeFile(options.scriptFile, text)) {
      error = "cannot read script '" + options.scriptFile + "'";
      return ReplayUsageError;
    }
    if (!ParseReplayScript(text, events, error)) return ReplayUsageError;
  }
  const std::filesystem::path here = std::filesystem::current_path();
  auto absolute = [&](const std::string& file) { return file.empty() ? file : (here / file).string(); };
  const std::string fieldFile = absolute(options.fieldFile);
  const std::string screenFile = absolute(options.screenFile);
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
  // The hooks installed below point into this function's locals; they are all put
  // back, and the SDL services closed, however the run ends.
  struct RunGuard {
    ~RunGuard() {
      SetEventPump(nullptr);
      SetErrorBox(nullptr);
      SetSeedSource(nullptr);
      SetTickSource(nullptr);
      ShutdownSdlPlatform();
    }
  } guard;
  if (!LoadArtwork(error)) return ReplayGameDirUnusable;

  std::vector<std::string> errorBoxes;
  SetErrorBox([&](const std::string& text) { errorBoxes.push_back(ErrorBoxText(text)); });
  VirtualTickSource clock(options.startTick);
  SetTickSource(&clock);
  SetSeedSource([&] { return options.seed; });
  GameScreenWidth = GameScreenHeight = DesignScreenSize;
  ReplaySound sound;
  ReplayTimers timers;

  FormActivate();
  timers.AfterActivation(GetTickCount());
  if (!Initialised) {
    error = "start-up failed in '" + options.gameDir + "': " + (errorBoxes.empty() ? "" : errorBoxes.back());
    return ReplayGameDirUnusable;
  }
  if (options.level && (*options.level < 0 || *options.level > CurrentLevel.LevelCount)) {
    error = "--level " + std::to_string(*options.level) + " is not an entry of the catalogue (0.." +
            std::to_string(CurrentLevel.LevelCount) + ")";
    return ReplayUsageError;
  }
  if (options.code) {
    CurrentLevel.Code = *options.code;
    StartLevel(*options.code);
  } else if (options.level) {
    CurrentLevel.LevelIndex = *options.level;
    StartLevel("");
  }

  int64_t framesRun = 0;
  size_t nextEvent = 0;
  SetEventPump([&] {
    while (nextEvent < events.size() && events[nextEvent].frame < framesRun) Dispatch(events[nextEvent++]);
    timers.RunDue(GetTickCount());
  });
  if (options.frames > 0) {
    TSzal& loop = *GameLoop();
    loop.ContinueAfterFrame = [&] {
      ++framesRun;
      return framesRun < options.frames && !UntilHolds(options.until);
    };
    loop.RunGameLoop();
  }

  for (const std::string& text : errorBoxes) std::fprintf(stderr, "Vamo: %s\n", text.c_str());
  if (!fieldFile.empty() && !SaveBmp24(Field, fieldFile, error)) return ReplayGameDirUnusable;
  if (!soundLogFile.empty() && !sound.WriteLog(soundLogFile, error)) return ReplayGameDirUnusable;
  if (!screenFile.empty()) {
    Bitmap32 screen;
    ComposeGameScreen(screen);
    if (!SavePng(screen, screenFile, error)) return ReplayGameDirUnusable;
  }
  json = ReplayReportJson(framesRun, GetTickCount());
  return ReplayOk;
}
