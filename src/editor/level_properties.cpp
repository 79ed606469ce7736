/*
 * Checks what the user typed for a level's code, panel texts, tools and numbers, and stores it in
 * the level's properties. Each setter parses into local values first and writes only when
 * everything is valid, so a false return leaves the level unchanged and the error says why. A code
 * is not stored as text but as two numbers, from which LevelCode builds it again.
 */
#include "editor/level_properties.h"

#include <cctype>
#include <charconv>
#include <unordered_set>

#include "levelpack/code_numbers.h"
#include "levelpack/panel_text.h"
#include "platform/sdl/cp1250_text.h"

std::string LevelCode(const EditorLevel& level) { return CodeOfNumbers(level.Props.CodeA, level.Props.CodeB); }

bool SetLevelCode(std::vector<EditorLevel>& levels, size_t index, const std::string& typed, std::string& error) {
  std::string code;
  // The cast is needed because toupper is undefined for negative char values, which non-ASCII
  // bytes can be.
  for (const char c : typed) code += char(std::toupper(static_cast<unsigned char>(c)));
  if (!IsTypeableCode(code)) {
    error = "a code is 1 to 12 letters A-Z and digits 0-9";
    return false;
  }
  for (size_t k = 0; k < levels.size(); ++k) {
    // The level's own code is skipped, so typing it again is not reported as a duplicate.
    if (k != index && LevelCode(levels[k]) == code) {
      error = "level " + std::to_string(k + 1) + " already has the code " + code;
      return false;
    }
  }
  int32_t a = 0, b = 0;
  if (!CodeNumbersFor(code, a, b)) {
    error = "the catalogue cannot store the code " + code +
            " (one character, or every split starts with the zero digit); try another";
    return false;
  }
  levels[index].Props.CodeA = a;
  levels[index].Props.CodeB = b;
  levels[index].Props.WantedCode.clear();
  return true;
}

std::string SuggestLevelCode(const std::vector<EditorLevel>& levels) {
  // The codes are gathered once: a pack of thousands of levels tries thousands of names.
  std::unordered_set<std::string> taken;
  for (const EditorLevel& l : levels) taken.insert(LevelCode(l));
  // "UJ" is "new"; the number makes it unique.
  for (int32_t n = 1;; ++n) {
    const std::string code = "UJ" + std::to_string(n) + "X";
    int32_t a = 0, b = 0;
    // The first number that is both free and storable wins: with UJ1X taken, UJ2X is tried next.
    if (!taken.count(code) && CodeNumbersFor(code, a, b)) return code;
  }
}

PanelLineFit MeasurePanelLine(const std::string& cp1250) {
  PanelLineFit fit;
  // A text that cannot be measured counts as not fitting, with the reason in Error.
  if (!PanelTextInkWidth(cp1250, fit.Width, fit.Error)) {
    fit.Fits = false;
    return fit;
  }
  fit.Fits = fit.Width <= PanelTextRoom;
  return fit;
}

namespace {
bool Decimal(const std::string& text, int32_t& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12a", "+5" and " 5" fail, as does a number too large for
  // 32 bits; "-5" passes.
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Names are compared exactly, including case. A word that is no name may still be a plain number.
bool ToolValue(const std::string& word, int32_t& value) {
  for (const ToolName& tool : ToolNames) {
    if (word == tool.Name) {
      value = tool.Value;
      return true;
    }
  }
  return Decimal(word, value);
}
}  // namespace

bool SetLevelProperty(EditorLevel& level, const std::string& key, const std::string& value, std::string& error) {
  SourceLevel& p = level.Props;
  if (key.size() == 5 && key.compare(0, 4, "text") == 0 && key[4] >= '1' && key[4] <= '4') {
    std::string cp1250;
    if (!Utf8ToCp1250(value, cp1250, error)) return false;
    // The digits 1 to 4 in the key become the indexes 0 to 3, so "text1" sets the first line.
    p.Texts[size_t(key[4] - '1')] = cp1250;
    return true;
  }
  if (key == "tools") {
    std::vector<int32_t> tools;
    size_t i = 0;
    while (i < value.size()) {
      while (i < value.size() && value[i] == ' ') ++i;
      const size_t start = i;
      while (i < value.size() && value[i] != ' ') ++i;
      if (i == start) break;
      int32_t v = 0;
      if (!ToolValue(value.substr(start, i - start), v)) {
        error = "'" + value.substr(start, i - start) + "' is not a tool (digger, barrier, chute, ...)";
        return false;
      }
      tools.push_back(v);
    }
    // Replaces the whole list, and only after every word was understood; an empty or blank value
    // clears it.
    p.Tools = tools;
    return true;
  }
  for (const NumberProperty& n : NumberProperties) {
    if (key != n.Key) continue;
    int32_t v = 0;
    if (!Decimal(value, v)) {
      error = key + " needs a whole number, not '" + value + "'";
      return false;
    }
    if (v < n.Min || v > n.Max) {
      error = key + " needs " + std::to_string(n.Min) + " to " + std::to_string(n.Max) + ", not " + value;
      return false;
    }
    p.*n.Member = v;
    return true;
  }
  error = "'" + key + "' is not a level property";
  return false;
}
