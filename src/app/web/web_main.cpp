// The program in the page: the game folder packaged with it (/game), the player's files
// kept in the browser's storage, the page's address as its command line. The window is
// the page's canvas; the game's frames yield to the browser while they wait (Asyncify),
// so the one host frame runs here as on the desktop.
#include <SDL.h>
#include <emscripten.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "app/core/startup.h"
#include "app/core/world_reactions.h"
#include "app/game_start_options.h"
#include "app/web/frame_bench.h"
#include "app/web/page_options.h"
#include "app/web/page_status.h"
#include "app/web/settings_keeper.h"
#include "app/window/game_window.h"
#include "platform/frame_step_tick_source.h"
#include "platform/regular_file.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/services.h"
#include "platform/web/browser_clock.h"
#include "platform/web/browser_storage.h"
#include "platform/web/page_bridge.h"
#include "presentation/sdl/artwork_loader.h"
#include "session/recorded_script.h"
#include "session/session_player.h"
#include "session/session_recorder.h"
#include "settings/settings_file.h"
#include "settings/web/settings_form_view.h"
#include "sound/sdl/sdl_mixer_device.h"

namespace {
// Where the file packager puts the game folder (web/CMakeLists.txt).
constexpr const char* GameFolder = "/game";
// The session's own files, outside the game folder.
constexpr const char* SessionFolder = "/vamo-session";
const std::string RecordingFile = std::string(SessionFolder) + "/recording.txt";
const std::string PlayedFile = std::string(SessionFolder) + "/played.txt";
const std::string ReportFile = std::string(SessionFolder) + "/report.json";

PageRun Run;
SessionRecorder* ActiveRecorder = nullptr;

int Fail(const std::string& text) {
  std::fprintf(stderr, "Vamo: %s\n", text.c_str());
  Run.startFailed = true;
  PageShowError(text);
  return 1;
}

struct PageSession {
  const PageOptions& options;
  SessionPlayer player;
  SessionRecorder recorder;
  bool Playing() const { return !options.playUrl.empty(); }
  bool Recording() const { return options.record; }
};

// The playback's report, as vamo-replay --script prints it: one line and its newline.
void ShowPlaybackReport(SessionPlayer& player, int64_t framesBegun) {
  std::string error, report;
  if (!player.WriteReport(ReportFile, framesBegun, error) ||
      !ReadRegularFile(ReportFile, MaxRecordingFileSize, report, error)) {
    Fail(error);
    return;
  }
  PageShowReport(report);
}

// Runs the window until the game or the playback ends; the exit status.
int RunWindow(PageSession& session, BrowserMonotonicClock& realTime, FrameStepTickSource& clock) {
  const PageOptions& options = session.options;
  std::string error;
  MainWindow window(clock);
  if (!window.Create(error)) return Fail(error);
  StartSettingsFormView([&window] { window.TakeFocus(); });
  FrameBench bench(realTime);
  const int64_t frameLimit = session.Playing() ? PlaybackFrameLimit(options, session.player.RecordedFrames()) : 0;
  window.SetAfterFrame([&] {
    if (options.bench) bench.FrameEnded();
    const bool goOn = frameLimit == 0 || clock.FramesBegun() < frameLimit;
    realTime.YieldOncePerFrame();
    if (options.bench) bench.NextFrameStarts();
    return goOn;
  });
  if (session.Playing()) {
    window.SetPlayer(&session.player);
    SetSettingsFormViewFollowsModel(true);
  }
  StartChoice choice;
  choice.level = options.level;
  window.SetStartChoice(std::move(choice));
  window.Show();
  if (session.Recording() && !session.recorder.Start(RecordingFile, clock, error)) return Fail(error);
  if (session.Recording()) {
    window.SetRecorder(&session.recorder);
    SetSettingsFormActionObserver([&session](const std::string& action) { session.recorder.DialogAction(action); });
    ActiveRecorder = &session.recorder;
    PageOfferRecording(RecordingFile);
  }
  window.Run();
  Run.ended = true;
  PageShowEnded();
  int status = 0;
  if (session.Recording() && !session.recorder.Finish(error)) status = Fail(error);
  ActiveRecorder = nullptr;
  if (session.Playing()) ShowPlaybackReport(session.player, clock.FramesBegun());
  if (!window.UsageError().empty()) status = Fail(window.UsageError());
  SetSettingsFormActionObserver(nullptr);
  SetSettingsFormViewFollowsModel(false);
  return status;
}

// With the platform and the artwork ready: the program's services, then the window.
int RunWithServices(PageSession& session, BrowserMonotonicClock& realTime, FrameStepTickSource& clock,
                    BrowserStorage& storage) {
  SdlMixerAudioDevice audio;
  PlatformServices services;
  services.Sound = &audio;
  services.ShowSettingsDialog = [] { ShowSettingsFormView(); };
  const bool keep = !session.Playing();
  services.DialogEvents = [&storage, keep] {
    PumpSettingsFormEvents();
    // A page has no closing the game waits for: what the player changed is kept now.
    if (keep) {
      SaveSettingsWhenChanged();
      storage.SaveChanged(GameFolder);
    }
  };
  if (session.Recording()) {
    services.Seed = [&session] { return session.recorder.Seed(); };
  } else if (session.Playing()) {
    services.Seed = [&session] { return session.player.Seed(); };
  }
  ScopedServices programServices(std::move(services));
  ScopedWorldBindings world(GameWorldBindings());
  const int status = RunWindow(session, realTime, clock);
  if (keep) storage.SaveChanged(GameFolder);
  return status;
}

int RunGame(const PageOptions& options, BrowserStorage& storage) {
  std::string error;
  BrowserMonotonicClock realTime(options.playUrl.empty() ? 1 : options.speed);
  PageSession session{options, {}, {}};
  if (session.Playing()) {
    if (!PageFetchFile(options.playUrl, PlayedFile, error)) return Fail(error);
    if (!session.player.Load(PlayedFile, error)) return Fail(error);
  }
  FrameStepTickSource clock(realTime, session.Playing() ? session.player.StartTick() : UptimeTick(realTime));
  Run.framesBegun = [&clock] { return clock.FramesBegun(); };
  Run.playing = session.Playing();
  Run.recording = session.Recording();
  if (session.Playing()) {
    session.player.Attach(clock);
    SetSettingsSavedOnClose(false);
  }
  struct PlatformGuard {
    ~PlatformGuard() { ShutdownSdlPlatform(); }
  } platform;
  if (!InitSdlPlatform(error) || !LoadArtwork(error)) return Fail(error);
  const int status = RunWithServices(session, realTime, clock, storage);
  // The status keeps telling the frames the run began, its clock gone.
  Run.framesBegun = [frames = clock.FramesBegun()] { return frames; };
  return status;
}
}  // namespace

// The recording so far, for the page's download button ("" when not recording).
extern "C" EMSCRIPTEN_KEEPALIVE const char* vamo_recording_so_far() {
  static std::string text;
  text = ActiveRecorder != nullptr ? ActiveRecorder->SoFar() : std::string();
  return text.c_str();
}

int main() {
  // Emscripten's file mask starts at 0777, which makes every new file unreadable (the
  // kept settings, the recording): the usual mask of a desktop session instead.
  umask(022);
  SetPageRun(&Run);
  PageOptions options;
  std::string error;
  if (!ReadPageOptions(options, error)) return Fail(error);
  mkdir(SessionFolder, 0755);
  if (!EnterGameFolder(GameFolder, error)) return Fail(error);
  // A played recording starts from the packaged game folder, as vamo-replay does from a
  // fresh one; otherwise the player's own settings come back.
  BrowserStorage storage({SettingsFileName, FullScreenChoiceFileName});
  if (options.playUrl.empty() && !storage.Restore(GameFolder, error))
    std::fprintf(stderr, "Vamo: the settings will not be kept: %s\n", error.c_str());
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
    return Fail(std::string("Cannot start SDL: ") + SDL_GetError());
  const int status = RunGame(options, storage);
  SDL_Quit();
  return status;
}
