/*
 * Reads a whole script in two passes. The first goes line by line, takes the header and step lines
 * into the script and copies the rest to a second text, which the replay parser then turns into
 * events. Step lines are collected first and checked together at the end, because their rule
 * compares neighbouring frames and the file may list them in any order. Each failure ends the
 * parse with a message, and the script may then be partly filled, so it is usable only after true.
 */
#include "session/recorded_script.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <new>
#include <sstream>

#include "platform/regular_file.h"

namespace {
// The type sets the range: for uint32_t both "-1" and "5000000000" fail here, before a caller
// compares anything. Trailing characters fail as well, since ptr must reach the end.
template <typename T>
bool ParseNumber(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

// Keeps its line number because the lines are sorted by frame before they are checked, and a
// message must still name the line in the file.
struct StepLine {
  int lineNumber;
  int64_t frame, step;
};

std::string Where(int lineNumber) { return "script line " + std::to_string(lineNumber) + ": "; }

// One header line "NAME VALUE" into `slot`; false with a message.
template <typename T>
bool ReadHeader(std::istringstream& words, const std::string& name, int64_t max, std::optional<T>& slot,
                const std::string& where, std::string& error) {
  std::string value, extra;
  T number{};
  // Compared as int64_t because max can be 4294967295, which does not fit a signed 32-bit number.
  if (!(words >> value) || !ParseNumber(value, number) || int64_t(number) < 0 || int64_t(number) > max) {
    error = where + name + " needs a whole number from 0 to " + std::to_string(max);
    return false;
  }
  if (words >> extra) {
    error = where + "unexpected '" + QuoteForMessage(extra) + "'";
    return false;
  }
  // A filled slot is the mark of an earlier line, so a repeat is refused even when it gives the
  // same value.
  if (slot) {
    error = where + name + " given twice";
    return false;
  }
  slot = number;
  return true;
}

// "screen W H": the game screen's size when the recording began.
bool ReadScreenLine(const std::string& words, RecordedScript& script, const std::string& where, std::string& error) {
  // The text still begins with the keyword, which is read into `name` and dropped.
  std::istringstream values(words);
  std::string name, w, h, extra;
  int32_t width = 0, height = 0;
  values >> name >> w >> h;
  if (!ParseNumber(w, width) || !ParseNumber(h, height) || width < 1 || width > MaxScriptScreenSide || height < 1 ||
      height > MaxScriptScreenSide) {
    error = where + "screen needs a width and a height from 1 to " + std::to_string(MaxScriptScreenSide);
    return false;
  }
  if (values >> extra) {
    error = where + "unexpected '" + QuoteForMessage(extra) + "'";
    return false;
  }
  if (script.screen) {
    error = where + "screen given twice";
    return false;
  }
  script.screen = std::pair(width, height);
  return true;
}

// "FRAME step S" after its first two words: the frame began late, at step S.
bool ReadStepLine(const std::string& frameText, std::istringstream& in, int lineNumber,
                  std::vector<StepLine>& stepLines, std::string& error) {
  const std::string where = Where(lineNumber);
  StepLine step{lineNumber, 0, 0};
  std::string value, extra;
  if (!ParseNumber(frameText, step.frame) || step.frame < 0 || step.frame > MaxScriptFrames) {
    error = where + "bad frame number '" + QuoteForMessage(frameText) + "'";
    return false;
  }
  if (!(in >> value) || !ParseNumber(value, step.step) || step.step < 0 || step.step > MaxScriptFrames) {
    error = where + "step needs a whole number from 0 to " + std::to_string(MaxScriptFrames);
    return false;
  }
  if (in >> extra) {
    error = where + "unexpected '" + QuoteForMessage(extra) + "'";
    return false;
  }
  // Step lines never reach the event parser, so its limit on events does not cover them and they
  // need their own.
  if (stepLines.size() >= MaxScriptEvents) {
    error = where + "more than " + std::to_string(MaxScriptEvents) + " late frames";
    return false;
  }
  stepLines.push_back(step);
  return true;
}

// One line that is a header or a step line; taken false for an event line.
bool ReadNonEventLine(const std::string& line, int lineNumber, RecordedScript& script,
                      std::vector<StepLine>& stepLines, bool& taken, std::string& error) {
  // Without a '#', find gives npos and substr takes the whole line.
  const std::string words = line.substr(0, line.find('#'));
  std::istringstream in(words);
  std::string first, second;
  in >> first >> second;
  const std::string where = Where(lineNumber);
  taken = true;
  if (first == "seed" || first == "start-tick" || first == "frames") {
    // `in` has already consumed the value as its second word, so the line is read again from the
    // start and only the name is skipped.
    std::istringstream values(words);
    values >> first;
    return first == "seed"         ? ReadHeader(values, first, UINT32_MAX, script.seed, where, error)
           : first == "start-tick" ? ReadHeader(values, first, UINT32_MAX, script.startTick, where, error)
                                   : ReadHeader(values, first, MaxScriptFrames, script.frames, where, error);
  }
  if (first == "audio") {
    std::string extra;
    if (second != "off" || (in >> extra)) {
      error = where + "the only audio line is 'audio off'";
      return false;
    }
    script.audioOff = true;
    return true;
  }
  if (first == "screen") return ReadScreenLine(words, script, where, error);
  // Here the keyword comes second, after the frame number, and `in` stands just behind it, ready
  // for the step value.
  if (second == "step") return ReadStepLine(first, in, lineNumber, stepLines, error);
  taken = false;
  return true;
}

// The clock never runs backwards: each frame begins at least one step after the
// previous one.
bool SetSteps(std::vector<StepLine>& stepLines, RecordedScript& script, std::string& error) {
  // Stable, so of two lines for the same frame the later one in the file is reported as the
  // second.
  std::stable_sort(stepLines.begin(), stepLines.end(),
                   [](const StepLine& a, const StepLine& b) { return a.frame < b.frame; });
  // Acts as a frame -1 that began at step -1, which makes the first line obey the same rule: frame
  // 3 at step 2 gives 3 < 4 and is refused, while step 3 gives 4 < 4 and passes.
  int64_t previousFrame = -1, previousStep = -1;
  for (const StepLine& s : stepLines) {
    if (s.frame == previousFrame) {
      error = Where(s.lineNumber) + "a second step for frame " + std::to_string(s.frame);
      return false;
    }
    // Frames without a line in between need a step each. After frame 10 at step 15, frame 12 at
    // step 16 gives 1 < 2 and is refused; step 17 is the earliest allowed.
    if (s.step - previousStep < s.frame - previousFrame) {
      error = Where(s.lineNumber) + "step " + std::to_string(s.step) + " of frame " + std::to_string(s.frame) +
              " comes before the frames ahead of it could begin";
      return false;
    }
    script.steps.Set(s.frame, s.step);
    previousFrame = s.frame;
    previousStep = s.step;
  }
  return true;
}
}  // namespace

bool ParseRecordedScript(const std::string& text, RecordedScript& script, std::string& error) {
  // Header and step lines are taken out here and left blank, so the event parser still
  // names every other line by its own number.
  std::istringstream lines(text);
  std::string line, events;
  std::vector<StepLine> stepLines;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    // Measured on the raw line, comment included, before any of it is parsed.
    if (line.size() > MaxScriptLineLength) {
      error = Where(lineNumber) + "longer than " + std::to_string(MaxScriptLineLength) + " bytes";
      return false;
    }
    bool taken = false;
    if (!ReadNonEventLine(line, lineNumber, script, stepLines, taken, error)) return false;
    events += taken ? "\n" : line + "\n";
  }
  return SetSteps(stepLines, script, error) && ParseReplayScript(events, script.events, error);
}

bool ReadRecordedScript(const std::string& path, RecordedScript& script, std::string& error) {
  std::string text;
  // This error is returned as it stands, since the reader was given the file's description; only
  // errors from parsing get the path put in front below.
  if (!ReadNamedFile(path, MaxRecordingFileSize, "the recording '" + QuoteForMessage(path) + "'", text, error))
    return false;
  // A large script can exhaust memory while its lines and events are built; that becomes an
  // ordinary error message instead of ending the program.
  try {
    if (ParseRecordedScript(text, script, error)) return true;
  } catch (const std::bad_alloc&) {
    error = "not enough memory";
  }
  error = QuoteForMessage(path) + ": " + error;
  return false;
}
