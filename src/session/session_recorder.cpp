#include "session/session_recorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>

#include "app/core/startup.h"
#include "state/uvamo.h"
#include "input/input_handlers.h"
#include "levels/level_catalogue.h"
#include "levels/level_file_name.h"
#include "platform/random.h"
#include "platform/regular_file.h"
#include "settings/settings_file.h"
#include "platform/tick_counter.h"
#include "sound/sound.h"
#include "presentation/overlay_layers.h"
#include "session/recorded_script.h"
#include "session/state_report.h"

namespace {
// The files the game keeps in its folder (the working directory): the catalogue, the
// player's settings and full-screen choice, the sounds and the level pictures the
// catalogue names.
std::vector<std::string> GameFilesRead() {
  std::vector<std::string> files = {CatalogueFileName, SettingsFileName, FullScreenChoiceFileName,
                                    MusicFile,         CollectSoundFile, GoalSoundFile};
  // The catalogue is read here only for its picture names; the start-up reads it
  // again, and what it held before is put back.
  const std::vector<TLevelEntry> catalogue = LevelCatalogue;
  const std::string format = LevelFileFormat;
  try {
    LoadLevelCatalogue(CatalogueFileName);
  } catch (const InOutError&) {
    // A broken catalogue still names the pictures of the levels read before the fault.
  }
  for (int32_t k = 1; k <= CurrentLevel.LevelCount(); ++k) {
    std::string name, ignored;
    if (FormatLevelFileName(LevelFileFormat, k, name, ignored)) files.push_back(name);
  }
  LevelCatalogue = catalogue;
  LevelFileFormat = format;
  return files;
}

// The game file that `path` is (after links), if it is one.
std::optional<std::string> GameFileAt(const std::string& path, const std::vector<std::string>& gameFiles) {
  struct stat target {};
  if (::stat(path.c_str(), &target) != 0) return std::nullopt;
  for (const std::string& file : gameFiles) {
    struct stat game {};
    if (::stat(file.c_str(), &game) == 0 && game.st_dev == target.st_dev && game.st_ino == target.st_ino) return file;
  }
  return std::nullopt;
}

// Creates (or empties) the recording: a regular file only, so that a pipe in its
// place cannot block the game before its window shows.
bool OpenRecordingFile(const std::string& path, std::ofstream& out, std::string& error) {
  const FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666));
  struct stat info {};
  // A pipe without a reader answers ENXIO to a non-blocking open.
  if (!file.IsOpen() && errno == ENXIO) {
    error = "cannot write the recording '" + path + "': not a regular file";
    return false;
  }
  if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0) {
    error = "cannot write the recording '" + path + "': " + std::strerror(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    error = "cannot write the recording '" + path + "': not a regular file";
    return false;
  }
  out.open(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write the recording '" + path + "'";
    return false;
  }
  return true;
}
}  // namespace

bool SessionRecorder::Start(const std::string& path, FrameStepTickSource& clock, std::string& error) {
  std::error_code ec;
  // The JSON goes beside the script even if the working directory changes later.
  path_ = std::filesystem::absolute(path, ec).string();
  if (ec) path_ = path;
  const std::vector<std::string> gameFiles = GameFilesRead();
  for (const std::string& written : {path_, path_ + ".json"}) {
    if (const std::optional<std::string> file = GameFileAt(written, gameFiles)) {
      error = "will not record into '" + written + "': it is the game's own file " + *file;
      return false;
    }
  }
  // The report's name is made, not chosen: what stands there must be a plain file.
  if (struct stat report {}; ::lstat((path_ + ".json").c_str(), &report) == 0 && !S_ISREG(report.st_mode)) {
    error = "will not write the report '" + path_ + ".json': it is " +
            (S_ISLNK(report.st_mode) ? "a link" : "not a regular file");
    return false;
  }
  auto out = std::make_unique<std::ofstream>();
  if (!OpenRecordingFile(path_, *out, error)) return false;
  out_ = std::move(out);
  writer_ = std::make_unique<ScriptWriter>(*out_);
  clock_ = &clock;
  seed_ = ClockSeed();
  writer_->Header(seed_, clock.StartTick(), GameScreenWidth, GameScreenHeight);
  clock.SetFrameObserver([this](int64_t frame, int64_t step) { FrameBegan(frame, step); });
  return true;
}

void SessionRecorder::FrameBegan(int64_t frame, int64_t step) {
  if (!Active()) return;
  framesBegun_ = frame + 1;
  if (step != lastStep_ + 1) writer_->Step(frame, step);
  lastStep_ = step;
}

// Input before the first frame would be handled before the replay's first event step
// could reproduce it, so the window hands input to the game only from the loop on;
// it is written as frame 0's should it come anyway.
void SessionRecorder::KeyDown(uint16_t key) {
  // Key code 0 has no row in the key table: nothing to reproduce.
  if (Active() && key != 0) writer_->KeyDown(std::max<int64_t>(EventFrame(), 0), key);
}

void SessionRecorder::KeyUp(uint16_t key) {
  if (Active() && key != 0) writer_->KeyUp(std::max<int64_t>(EventFrame(), 0), key);
}

void SessionRecorder::PointerMoved(int32_t controlX, int32_t controlY) {
  if (!Active()) return;
  // The field pixel the handler is about to compute: the replay moves to the same one
  // whatever size its game screen has.
  writer_->Move(std::max<int64_t>(EventFrame(), 0), ControlToField(controlX, Field.Width, GameScreenWidth),
                ControlToField(controlY, Field.Height, GameScreenHeight));
}

void SessionRecorder::Click() {
  if (Active()) writer_->Click(std::max<int64_t>(EventFrame(), 0));
}

void SessionRecorder::DialogAction(const std::string& action) {
  if (Active()) writer_->Action(std::max<int64_t>(EventFrame(), 0), action);
}

void SessionRecorder::Close() {
  if (Active()) writer_->Close(std::max<int64_t>(EventFrame(), 0));
}

void SessionRecorder::Activated() {
  // The first activation runs the start-up, which the replay runs by itself before
  // its first frame; only later ones are events.
  if (Active() && framesBegun_ > 0) writer_->Activate(EventFrame());
}

void SessionRecorder::GameScreenResizing(int32_t width, int32_t height) {
  if (Active() && (width != GameScreenWidth || height != GameScreenHeight))
    writer_->Screen(std::max<int64_t>(EventFrame(), 0), width, height);
}

std::string SessionRecorder::SoFar() const {
  if (!Active()) return {};
  // Every line is already flushed to the file (session/script_writer.h).
  std::string contents, ignored;
  if (!ReadRegularFile(path_, MaxRecordingFileSize, contents, ignored)) return {};
  std::ostringstream ending;
  ScriptWriter writer(ending);
  if (!SoundDeviceStarted()) writer.AudioOff();
  writer.Frames(framesBegun_);
  return contents + ending.str();
}

bool SessionRecorder::Finish(std::string& error) {
  if (!Active()) return true;
  // Without a started device the music flag never turns on; the replay's device must
  // then fail to start as well, whether there was no device or it could not open the
  // sound card.
  if (!SoundDeviceStarted()) writer_->AudioOff();
  writer_->Frames(framesBegun_);
  out_->close();
  const bool scriptWritten = !out_->fail();
  clock_->SetFrameObserver(nullptr);
  writer_.reset();
  out_.reset();
  if (!scriptWritten) {
    error = "could not write the whole recording '" + path_ + "'";
    return false;
  }
  return WriteReplayReport(path_ + ".json", framesBegun_, errors_, error);
}
