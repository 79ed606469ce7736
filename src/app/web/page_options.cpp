#include "app/web/page_options.h"

#include <vector>

#include "app/command_line.h"
#include "platform/web/page_bridge.h"

namespace {
// vamo-replay's --frames when neither the option nor the script gives a length.
constexpr int64_t ReplayDefaultFrames = 6400;
constexpr int32_t MaxSpeed = 16;
// ?speed=max: every frame is due at once; the page only yields between them.
constexpr int32_t FastestSpeed = 1 << 20;

bool IsOn(const std::optional<std::string>& value) { return value && (*value == "1" || *value == "true" || value->empty()); }

// A whole number from 1 to max, or a message naming the parameter.
bool ReadCount(const std::string& name, const std::string& text, int64_t max, int64_t& value, std::string& error) {
  value = 0;
  bool digits = !text.empty() && text.size() <= 12;
  for (const char c : text) digits = digits && c >= '0' && c <= '9';
  if (digits) value = std::stoll(text);
  if (digits && value >= 1 && value <= max) return true;
  error = "the page's '" + name + "' needs a number from 1 to " + std::to_string(max) + ", not '" +
          text.substr(0, 200) + "'";
  return false;
}
}  // namespace

bool ReadPageOptions(PageOptions& options, std::string& error) {
  options = PageOptions{};
  if (const auto level = PageParameter("level")) {
    // The same rule and words as the desktop's --level.
    const TCommandLine line = ParseCommandLine({"--level", *level});
    if (line.Action == TCommandLine::TAction::Error) {
      error = line.Error;
      return false;
    }
    options.level = line.Level;
  }
  options.record = IsOn(PageParameter("record"));
  options.bench = IsOn(PageParameter("bench"));
  if (const auto play = PageParameter("play")) {
    options.playUrl = *play;
    if (options.playUrl.empty()) {
      error = "the page's 'play' needs the address of a recording";
      return false;
    }
    if (options.record) {
      error = "a recording is played as it was made: 'play' takes no 'record'";
      return false;
    }
  }
  if (const auto frames = PageParameter("frames")) {
    if (!ReadCount("frames", *frames, int64_t{1} << 40, options.frames, error)) return false;
  }
  if (const auto speed = PageParameter("speed")) {
    int64_t value = 0;
    if (*speed == "max") value = FastestSpeed;
    else if (!ReadCount("speed", *speed, MaxSpeed, value, error)) return false;
    options.speed = int32_t(value);
  }
  return true;
}

int64_t PlaybackFrameLimit(const PageOptions& options, std::optional<int64_t> recordedFrames) {
  if (options.frames > 0) return options.frames;
  return recordedFrames ? *recordedFrames + 1 : ReplayDefaultFrames;
}
