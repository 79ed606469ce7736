#include "levelpack/source_layout.h"

#include <iterator>

#include "levelpack/code_numbers.h"
#include "platform/sdl/cp1250_text.h"

namespace {

// One line of the text with its line break ("", "\n" or "\r\n"), read the way the
// source reader reads it.
struct SourceLine {
  std::string_view Whole;  // with the break
  std::string_view Key;    // empty for a blank or comment line
  size_t KeyEnd = 0;       // one past the key in Whole
  size_t ValueAt = 0;      // where the value starts in Whole (after one space or tab)
  bool Comment = false;
  bool Blank = false;
};

// `start` skips a byte-order mark in front of the first line, as the reader does.
SourceLine ReadLine(std::string_view whole, size_t start) {
  SourceLine line;
  line.Whole = whole;
  std::string_view body = whole;
  if (!body.empty() && body.back() == '\n') body.remove_suffix(1);
  if (!body.empty() && body.back() == '\r') body.remove_suffix(1);
  while (start < body.size() && (body[start] == ' ' || body[start] == '\t')) ++start;
  if (start == body.size()) {
    line.Blank = true;
    return line;
  }
  if (body[start] == '#') {
    line.Comment = true;
    return line;
  }
  const size_t space = body.find_first_of(" \t", start);
  line.Key = body.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start);
  line.KeyEnd = space == std::string_view::npos ? body.size() : space;
  line.ValueAt = space == std::string_view::npos ? body.size() : space + 1;
  return line;
}

std::vector<SourceLine> Lines(std::string_view text) {
  std::vector<SourceLine> lines;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    const size_t mark = at == 0 && text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    lines.push_back(ReadLine(text.substr(at, next - at), mark));
    at = next;
  }
  return lines;
}

std::string Join(const std::vector<SourceLine>& lines, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to; ++i) out += lines[i].Whole;
  return out;
}

std::string_view BreakOf(std::string_view whole) {
  if (whole.size() >= 2 && whole.substr(whole.size() - 2) == "\r\n") return whole.substr(whole.size() - 2);
  if (!whole.empty() && whole.back() == '\n') return whole.substr(whole.size() - 1);
  return {};
}

std::string_view BodyOf(const SourceLine& line) {
  return line.Whole.substr(0, line.Whole.size() - BreakOf(line.Whole).size());
}

// The line with a new value behind its own indentation, key and separator. A text
// keeps everything after its one separator, so only that one is kept; the other keys
// keep their run of blanks too. `key` replaces the line's key when given.
std::string WithValue(const SourceLine& line, const std::string& value, bool text, std::string_view key = {}) {
  const std::string_view body = BodyOf(line);
  size_t keep = line.ValueAt;
  if (!text) {
    while (keep < body.size() && (body[keep] == ' ' || body[keep] == '\t')) ++keep;
  }
  std::string out(body.substr(0, keep));
  if (!key.empty()) out.replace(line.KeyEnd - line.Key.size(), line.Key.size(), key);
  if (keep == line.KeyEnd && !value.empty()) out += ' ';  // the key stood alone
  if (value.empty()) {
    while (!out.empty() && (out.back() == ' ' || out.back() == '\t')) out.pop_back();
  }
  return out + value + std::string(BreakOf(line.Whole));
}

std::string NumbersValue(const SourceLevel& l) { return std::to_string(l.CodeA) + " " + std::to_string(l.CodeB); }

// The code written as `code X` when X gives exactly these numbers.
bool WritableAsCode(const SourceLevel& l, std::string& code) {
  code = CodeOfNumbers(l.CodeA, l.CodeB);
  int32_t a = 0, b = 0;
  return IsTypeableCode(code) && CodeNumbersFor(code, a, b) && a == l.CodeA && b == l.CodeB;
}

}  // namespace

SourceLayout LayoutOfSource(std::string_view text) {
  const std::vector<SourceLine> lines = Lines(text);
  SourceLayout layout;
  for (const SourceLine& l : lines) {
    const std::string_view br = BreakOf(l.Whole);
    if (!br.empty()) {
      layout.LineEnd = std::string(br);
      break;
    }
  }
  std::vector<size_t> levelLines;
  size_t headEnd = 0;  // one past the `pattern` line
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].Key == "level") levelLines.push_back(i);
    if (lines[i].Key == "pattern" && levelLines.empty()) headEnd = i + 1;
  }
  layout.Head = Join(lines, 0, headEnd);
  size_t pieceEnd = headEnd;  // one past the last line given to a piece
  for (size_t k = 0; k < levelLines.size(); ++k) {
    // The comment lines right above the `level` line belong to the level.
    size_t start = levelLines[k];
    while (start > pieceEnd && lines[start - 1].Comment) --start;
    // The block runs to its last key line before the next level's lines.
    const size_t limit = k + 1 < levelLines.size() ? levelLines[k + 1] : lines.size();
    size_t end = levelLines[k] + 1;
    for (size_t i = end; i < limit; ++i) {
      if (!lines[i].Key.empty()) end = i + 1;
    }
    layout.Gaps.push_back(Join(lines, pieceEnd, start));
    layout.Blocks.push_back(Join(lines, start, end));
    pieceEnd = end;
  }
  layout.Tail = Join(lines, pieceEnd, lines.size());
  return layout;
}

std::string SourceText(const SourceLayout& layout) {
  std::string out;
  const auto put = [&](const std::string& piece) {
    if (piece.empty()) return;
    if (!out.empty() && out.back() != '\n') out += layout.LineEnd;
    out += piece;
  };
  put(layout.Head);
  for (size_t k = 0; k < layout.Blocks.size(); ++k) {
    if (k < layout.Gaps.size()) put(layout.Gaps[k]);
    put(layout.Blocks[k]);
  }
  put(layout.Tail);
  return out;
}

SourceLayout NewSourceLayout(const std::string& patternCp1250) {
  SourceLayout layout;
  layout.Head = LevelSourceHead(patternCp1250);
  return layout;
}

bool SameWrittenLevel(const SourceLevel& a, const SourceLevel& b) {
  return a.CodeA == b.CodeA && a.CodeB == b.CodeB && a.Picture == b.Picture && a.StageNumber == b.StageNumber &&
         a.LevelNumber == b.LevelNumber && a.FlowRate == b.FlowRate && a.HoldTime == b.HoldTime &&
         a.ParticleTotal == b.ParticleTotal && a.Goal == b.Goal && a.Tools == b.Tools && a.Texts == b.Texts;
}

bool IsBlankGap(const std::string& gap) { return gap.find_first_not_of(" \t\r\n") == std::string::npos; }

std::string NewLevelBlock(const SourceLevel& level, const std::string& lineEnd) {
  std::string code;
  return WriteLevelBlock(level, WritableAsCode(level, code), lineEnd);
}

std::string RewriteLevelBlock(const std::string& block, const SourceLevel& was, const SourceLevel& now,
                              const std::string& lineEnd) {
  if (SameWrittenLevel(was, now)) return block;
  const std::vector<SourceLine> lines = Lines(block);
  const bool codeChanged = was.CodeA != now.CodeA || was.CodeB != now.CodeB;
  const int32_t SourceLevel::*const numbers[] = {&SourceLevel::StageNumber, &SourceLevel::LevelNumber,
                                                 &SourceLevel::FlowRate,    &SourceLevel::HoldTime,
                                                 &SourceLevel::ParticleTotal, &SourceLevel::Goal};
  const char* const numberKeys[] = {"stage", "number", "flow", "hold", "total", "goal"};
  const std::string oldCodeComment = "# code " + CodeOfNumbers(was.CodeA, was.CodeB);
  bool hasTools = false;
  for (const SourceLine& line : lines) hasTools = hasTools || line.Key == "tools";
  const bool gainsTools = !hasTools && !now.Tools.empty();
  std::string out;
  size_t text = 0;
  bool afterNumbers = false;
  for (const SourceLine& line : lines) {
    const std::string_view key = line.Key;
    std::string written(line.Whole);
    // The comment that names the code of a `numbers` line follows the code.
    if (afterNumbers && codeChanged && line.Comment && BodyOf(line) == oldCodeComment)
      written = "# code " + CodeOfNumbers(now.CodeA, now.CodeB) + std::string(BreakOf(line.Whole));
    afterNumbers = key == "numbers";
    if (key == "text" && text == 0 && gainsTools) out += "tools " + ToolsValue(now.Tools) + lineEnd;
    std::string code;
    if (key == "code" && codeChanged) {
      written = WritableAsCode(now, code) ? WithValue(line, code, false)
                                          : WithValue(line, NumbersValue(now), false, "numbers");
    } else if (key == "numbers" && codeChanged) {
      written = WithValue(line, NumbersValue(now), false);
    } else if (key == "picture" && was.Picture != now.Picture) {
      written = WithValue(line, now.Picture, false);
    } else if (key == "tools" && was.Tools != now.Tools) {
      written = WithValue(line, ToolsValue(now.Tools), false);
    } else if (key == "text") {
      if (text < TLevelTexts::Count && was.Texts[text] != now.Texts[text])
        written = WithValue(line, Cp1250ToUtf8(now.Texts[text]), true);
      ++text;
    } else {
      for (size_t n = 0; n < std::size(numberKeys); ++n) {
        if (key == numberKeys[n] && was.*numbers[n] != now.*numbers[n])
          written = WithValue(line, std::to_string(now.*numbers[n]), false);
      }
    }
    out += written;
  }
  if (gainsTools && text == 0) {
    if (!out.empty() && BreakOf(out).empty()) out += lineEnd;
    out += "tools " + ToolsValue(now.Tools) + lineEnd;
  }
  return out;
}
