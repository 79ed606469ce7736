#include "session/script_events.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "input/key_codes.h"

namespace {
bool ParseInt(const std::string& text, int64_t& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

// Actions without arguments.
const ScriptEvent::Kind* PlainAction(const std::string& action) {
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

uint16_t KeyOfCharacter(char c) {
  if (c >= 'a' && c <= 'z') return uint16_t(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return uint16_t(c);
  return 0;
}
}  // namespace

std::string QuoteForMessage(const std::string& word) {
  constexpr size_t MaxQuoted = 200;
  size_t length = std::min(word.size(), MaxQuoted);
  // Not in the middle of a UTF-8 character.
  if (length < word.size())
    while (length > 0 && (static_cast<unsigned char>(word[length]) & 0xC0) == 0x80) --length;
  std::string quoted = word.substr(0, length);
  for (char& c : quoted)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  if (length < word.size()) quoted += "...";
  return quoted;
}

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

bool ParseReplayScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    if (line.size() > MaxScriptLineLength) {
      error = "script line " + std::to_string(lineNumber) + ": longer than " + std::to_string(MaxScriptLineLength) +
              " bytes";
      return false;
    }
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string frameText, action;
    if (!(words >> frameText)) continue;  // blank or comment-only line
    const std::string where = "script line " + std::to_string(lineNumber) + ": ";
    ScriptEvent event;
    if (!ParseInt(frameText, event.frame) || event.frame < 0 || event.frame > MaxScriptFrames) {
      error = where + "bad frame number '" + QuoteForMessage(frameText) + "'";
      return false;
    }
    if (!(words >> action)) {
      error = where + "no action";
      return false;
    }
    std::string argument;
    if (action == "down" || action == "up" || action == "key") {
      words >> argument;
      event.key = KeyCodeOfName(argument);
      if (event.key == 0) {
        error = where + "unknown key '" + QuoteForMessage(argument) + "'";
        return false;
      }
      event.kind = action == "down" ? ScriptEvent::Kind::KeyDown
                   : action == "up" ? ScriptEvent::Kind::KeyUp
                                    : ScriptEvent::Kind::Key;
      events.push_back(event);
    } else if (action == "type") {
      words >> argument;
      for (char c : argument) {
        event.kind = ScriptEvent::Kind::Key;
        event.key = KeyOfCharacter(c);
        if (event.key == 0) {
          error = where + "cannot type '" + QuoteForMessage(std::string(1, c)) + "'";
          return false;
        }
        events.push_back(event);
      }
    } else if (action == "move") {
      int64_t x = 0, y = 0;
      std::string xs, ys;
      if (!(words >> xs >> ys) || !ParseInt(xs, x) || !ParseInt(ys, y) || x < -100000 || x > 100000 ||
          y < -100000 || y > 100000) {
        error = where + "move needs two whole numbers X Y";
        return false;
      }
      event.kind = ScriptEvent::Kind::Move;
      event.x = int32_t(x);
      event.y = int32_t(y);
      events.push_back(event);
    } else if (const ScriptEvent::Kind* plain = PlainAction(action)) {
      event.kind = *plain;
      events.push_back(event);
    } else if (action == "screen") {
      int64_t w = 0, h = 0;
      std::string ws, hs;
      if (!(words >> ws >> hs) || !ParseInt(ws, w) || !ParseInt(hs, h) || w < 1 || w > MaxScriptScreenSide ||
          h < 1 || h > MaxScriptScreenSide) {
        error = where + "screen needs a width and a height from 1 to " + std::to_string(MaxScriptScreenSide);
        return false;
      }
      event.kind = ScriptEvent::Kind::Screen;
      event.x = int32_t(w);
      event.y = int32_t(h);
      events.push_back(event);
    } else if (action == "activate") {
      event.kind = ScriptEvent::Kind::Activate;
      events.push_back(event);
    } else if (action == "dialog") {
      std::string message;
      if (!ParseDialogCommand(words, event.dialog, message)) {
        error = where + message;
        return false;
      }
      event.kind = ScriptEvent::Kind::Dialog;
      events.push_back(event);
    } else {
      error = where + "unknown action '" + QuoteForMessage(action) + "'";
      return false;
    }
    std::string extra;
    if (words >> extra) {
      error = where + "unexpected '" + QuoteForMessage(extra) + "'";
      return false;
    }
    if (events.size() > MaxScriptEvents) {
      error = where + "more than " + std::to_string(MaxScriptEvents) + " events";
      return false;
    }
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return true;
}
