/*
 * Parses script text into a list of events ordered by frame. Each line is cut at '#', its frame
 * number and action are read, and the action's own parser takes its arguments from the same word
 * stream; whatever remains in the stream afterwards is an error. Messages are built without a
 * position deep down, and the outermost loop adds the line number. Events are appended as they are
 * parsed, so after false the list can hold those of earlier lines and must not be replayed.
 */
#include "session/script_events.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "input/key_codes.h"

namespace {
// Accepts a word only if all of it is a number that fits 64 bits; callers check their own narrower
// range before they convert to a smaller type.
bool ParseInt(const std::string& text, int64_t& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

// Actions without arguments.
const ScriptEvent::Kind* PlainAction(const std::string& action) {
  // Static, because the function returns a pointer into this table that must outlive the call.
  static const struct {
    const char* name;
    ScriptEvent::Kind kind;
  } plain[] = {{"click", ScriptEvent::Kind::Click},
               {"close", ScriptEvent::Kind::Close},
               {"activate", ScriptEvent::Kind::Activate}};
  for (const auto& p : plain)
    if (action == p.name) return &p.kind;
  return nullptr;
}

// Letter and digit keys have the codes of their upper-case ASCII characters, so 'a' and 'A' both
// give 65. 0 means there is no such key.
uint16_t KeyOfCharacter(char c) {
  if (c >= 'a' && c <= 'z') return uint16_t(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return uint16_t(c);
  return 0;
}
}  // namespace

std::string QuoteForMessage(const std::string& word) {
  constexpr size_t MaxQuoted = 200;
  // If a two-byte character fills bytes 199 and 200, the cut at 200 would split it; byte 200 is a
  // continuation byte, so length drops to 199 and the character is left out whole.
  size_t length = std::min(word.size(), MaxQuoted);
  // Not in the middle of a UTF-8 character.
  if (length < word.size())
    while (length > 0 && (static_cast<unsigned char>(word[length]) & 0xC0) == 0x80) --length;
  std::string quoted = word.substr(0, length);
  // Control characters, line breaks among them, would disturb the message. Bytes from 128 up stay,
  // as they belong to UTF-8 characters.
  for (char& c : quoted)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  if (length < word.size()) quoted += "...";
  return quoted;
}

// The order matters: a single character is taken as a key before numbers are tried, so "7" is the
// digit key with code 55, while "13" is the key code 13. Names must match in upper and lower case.
uint16_t KeyCodeOfName(const std::string& name) {
  static const struct {
    const char* name;
    uint16_t code;
  } named[] = {{"Up", VK_UP}, {"Down", VK_DOWN}, {"Left", VK_LEFT}, {"Right", VK_RIGHT},
               {"Space", VK_SPACE}, {"Enter", VK_RETURN}, {"Esc", VK_ESCAPE}, {"Backspace", VK_BACK}};
  for (const auto& n : named)
    if (name == n.name) return n.code;
  if (name.size() == 1) return KeyOfCharacter(name[0]);
  int64_t code = 0;
  if (ParseInt(name, code) && code > 0 && code <= 0xFFFF) return uint16_t(code);
  return 0;
}

namespace {
// The keys of down, up, key and type.
bool ParseKeyAction(const std::string& action, std::istringstream& words, ScriptEvent event,
                    std::vector<ScriptEvent>& events, std::string& message) {
  std::string argument;
  words >> argument;
  // Each character becomes a full key press in the same frame: "3 type ab" adds the keys 65 and
  // 66, both at frame 3, in that order.
  if (action == "type") {
    for (char c : argument) {
      event.kind = ScriptEvent::Kind::Key;
      event.key = KeyOfCharacter(c);
      if (event.key == 0) {
        message = "cannot type '" + QuoteForMessage(std::string(1, c)) + "'";
        return false;
      }
      events.push_back(event);
    }
    return true;
  }
  // A missing argument leaves the name empty, which also yields 0 and so the error below.
  event.key = KeyCodeOfName(argument);
  if (event.key == 0) {
    message = "unknown key '" + QuoteForMessage(argument) + "'";
    return false;
  }
  event.kind = action == "down" ? ScriptEvent::Kind::KeyDown
               : action == "up" ? ScriptEvent::Kind::KeyUp
                                : ScriptEvent::Kind::Key;
  events.push_back(event);
  return true;
}

// Two whole numbers from lowest to highest, for move and screen.
bool ParsePair(std::istringstream& words, int64_t lowest, int64_t highest, int32_t& a, int32_t& b) {
  int64_t x = 0, y = 0;
  std::string xs, ys;
  // The range is checked in 64 bits, before the conversion to int32_t could cut a large number
  // down to a valid one.
  if (!(words >> xs >> ys) || !ParseInt(xs, x) || !ParseInt(ys, y) || x < lowest || x > highest || y < lowest ||
      y > highest)
    return false;
  a = int32_t(x);
  b = int32_t(y);
  return true;
}

// One action with its arguments, appended to events; false with the message otherwise.
bool ParseAction(const std::string& action, std::istringstream& words, ScriptEvent event,
                 std::vector<ScriptEvent>& events, std::string& message) {
  // These add their events themselves, as "type" can add several; the other actions share the
  // single push_back at the end.
  if (action == "down" || action == "up" || action == "key" || action == "type")
    return ParseKeyAction(action, words, event, events, message);
  if (const ScriptEvent::Kind* plain = PlainAction(action)) {
    event.kind = *plain;
  } else if (action == "move") {
    event.kind = ScriptEvent::Kind::Move;
    // Negative positions are allowed, so a move can lie outside the field.
    if (!ParsePair(words, -100000, 100000, event.x, event.y)) {
      message = "move needs two whole numbers X Y";
      return false;
    }
  } else if (action == "screen") {
    event.kind = ScriptEvent::Kind::Screen;
    if (!ParsePair(words, 1, MaxScriptScreenSide, event.x, event.y)) {
      message = "screen needs a width and a height from 1 to " + std::to_string(MaxScriptScreenSide);
      return false;
    }
  } else if (action == "dialog") {
    event.kind = ScriptEvent::Kind::Dialog;
    if (!ParseDialogCommand(words, event.dialog, message)) return false;
  } else {
    message = "unknown action '" + QuoteForMessage(action) + "'";
    return false;
  }
  events.push_back(event);
  return true;
}

// One line of the script (its comment already cut off); false with the message.
bool ParseScriptLine(const std::string& line, std::vector<ScriptEvent>& events, std::string& message) {
  std::istringstream words(line);
  std::string frameText, action;
  if (!(words >> frameText)) return true;  // blank or comment-only line
  // Carries the frame number; it is passed on by value, so each event made from this line starts
  // as a copy with that frame.
  ScriptEvent event;
  if (!ParseInt(frameText, event.frame) || event.frame < 0 || event.frame > MaxScriptFrames) {
    message = "bad frame number '" + QuoteForMessage(frameText) + "'";
    return false;
  }
  if (!(words >> action)) {
    message = "no action";
    return false;
  }
  if (!ParseAction(action, words, event, events, message)) return false;
  std::string extra;
  // Shared check for every action, so the argument parsers need not look for surplus words
  // themselves.
  if (words >> extra) {
    message = "unexpected '" + QuoteForMessage(extra) + "'";
    return false;
  }
  // Tested after the line's events were added: exactly MaxScriptEvents pass, and a long "type"
  // word can exceed the limit only by its own length before it is refused.
  if (events.size() > MaxScriptEvents) {
    message = "more than " + std::to_string(MaxScriptEvents) + " events";
    return false;
  }
  return true;
}
}  // namespace

bool ParseReplayScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    const std::string where = "script line " + std::to_string(lineNumber) + ": ";
    if (line.size() > MaxScriptLineLength) {
      error = where + "longer than " + std::to_string(MaxScriptLineLength) + " bytes";
      return false;
    }
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::string message;
    if (!ParseScriptLine(line, events, message)) {
      error = where + message;
      return false;
    }
  }
  // Lines may come in any frame order, but dispatch needs them sorted. Stable, so events of one
  // frame keep their script order; otherwise a "down" and "up" in the same frame could change
  // places.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return true;
}
