/*
 * Turns the text form of a level pack into a LevelSource and writes one back as text. Parsing goes
 * line by line: a line splits into a key and a value, and a level block collects in a builder
 * until the next `level` line or the end of the text closes it. Mistakes are gathered in a list
 * rather than ending the parse at the first, so one run can report many. The writing half emits
 * the keys the parser knows.
 */
#include "levelpack/level_source.h"

#include <charconv>
#include <map>

#include "levelpack/code_numbers.h"
#include "levels/level_catalogue.h"
#include "platform/sdl/cp1250_text.h"

namespace {

// The keys of a level block that must each appear exactly once.
constexpr const char* NumberKeys[] = {"stage", "number", "flow", "hold", "total", "goal"};

// Blanks around the number and one leading plus are dropped first, as from_chars skips neither.
// The whole remainder must be used: "12x" gives false although value then already holds 12, while
// a number past the int32_t range gives false and leaves value as it was.
bool ParseDecimal(std::string_view text, int32_t& value) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

bool ToolValueOf(std::string_view word, int32_t& value) {
  for (const ToolName& tool : ToolNames) {
    if (word == tool.Name) {
      value = tool.Value;
      return true;
    }
  }
  return ParseDecimal(word, value);
}

// Collects one level block; Finish checks that it is complete.
struct LevelBuilder {
  SourceLevel Level;
  // A known key is counted as soon as it is met, even when its value turns out bad, so FinishLevel
  // does not report a mistyped line as missing too.
  std::map<std::string, int32_t> Seen;  // key -> count
  int32_t TextCount = 0;
};

// Fed by Line and closed by End. inLevel_ tells whether level_ holds an open block; source_ and
// errors_ are references, so both must outlive the parser.
class Parser {
 public:
  Parser(LevelSource& source, std::vector<std::string>& errors) : source_(source), errors_(errors) {}

  void Line(int32_t number, std::string_view line) {
    line_ = number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    if (start == line.size() || line[start] == '#') return;
    line.remove_prefix(start);
    const size_t space = line.find_first_of(" \t");
    const std::string key(line.substr(0, space));
    // One separator is taken off and the rest kept as it stands, so `text` followed by two spaces
    // and A gives " A", and a panel line can begin with blanks.
    const std::string_view value = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    Key(key, value);
  }

  bool Stopped() const { return stopped_; }

  void End() {
    FinishLevel();
    if (!patternSeen_) Error(0, "the pack has no `pattern` line (the picture file name pattern, e.g. level%.2d.bmp)");
    if (source_.Levels.empty() && errors_.empty()) Error(0, "the pack has no `level` block");
  }

 private:
  void Error(int32_t line, const std::string& message) {
    errors_.push_back(line > 0 ? "line " + std::to_string(line) + ": " + message : message);
  }
  void Error(const std::string& message) { Error(line_, message); }

  void Key(const std::string& key, std::string_view value) {
    if (key == "pattern") {
      if (inLevel_) return Error("`pattern` belongs before the first `level`");
      if (patternSeen_) return Error("a second `pattern` line");
      patternSeen_ = true;
      if (value.empty()) return Error("`pattern` needs a file name pattern such as level%.2d.bmp");
      std::string error;
      if (!Utf8ToCp1250(std::string(value), source_.Pattern, error)) Error("pattern: " + error);
      return;
    }
    if (key == "level") {
      if (!Words(value).empty()) Error("`level` takes no value");
      // Stores the block above first, so the count below includes it: the limit trips on the
      // `level` line that follows MaxLevelCount stored levels.
      FinishLevel();
      if (source_.Levels.size() >= size_t(MaxLevelCount)) {
        stopped_ = true;  // nothing after it is read
        return Error("level " + std::to_string(MaxLevelCount + 1) + ": the game reads at most " +
                     std::to_string(MaxLevelCount) + " levels; nothing after this line is read");
      }
      inLevel_ = true;
      level_ = LevelBuilder{};
      level_.Level.Line = line_;
      return;
    }
    if (!inLevel_) return Error("`" + key + "` outside a level block (start one with a `level` line)");
    if (key == "text") return Text(value);
    // `tools` is left out because its own branch counts it and gives a fuller message; counting it
    // in both places would make the first line look like a second.
    if (key != "tools" && ++level_.Seen[key] > 1) return Error("a second `" + key + "` line in this level");
    SourceLevel& l = level_.Level;
    if (key == "code") return Code(value);
    if (key == "numbers") return Numbers(value);
    if (key == "picture") {
      if (value.empty()) return Error("`picture` needs a file name");
      l.Picture = std::string(value);
      return;
    }
    if (key == "tools") {
      if (++level_.Seen[key] > 1) return Error("a second `tools` line in this level (list every tool on one line)");
      for (const std::string_view word : Words(value)) {
        int32_t tool = 0;
        if (!ToolValueOf(word, tool)) {
          Error("unknown tool '" + std::string(word) +
                "' (digger, barrier, chute, football, foot, vtube, ball, htube, collector, tjunction, bowl, dome, "
                "pocket, or a number)");
        } else {
          l.Tools.push_back(tool);
        }
      }
      if (l.Tools.size() > size_t(MaxToolCount)) {
        Error(std::to_string(l.Tools.size()) + " tools; the game reads at most " + std::to_string(MaxToolCount) +
              " for a level");
      }
      return;
    }
    // Same order as NumberKeys: the index of the matching key picks the field, so the two lists
    // have to change together.
    int32_t* const targets[] = {&l.StageNumber, &l.LevelNumber, &l.FlowRate, &l.HoldTime, &l.ParticleTotal, &l.Goal};
    for (size_t k = 0; k < std::size(NumberKeys); ++k) {
      if (key == NumberKeys[k]) {
        if (!ParseDecimal(value, *targets[k])) {
          Error("`" + key + "` needs a whole number from -2147483648 to 2147483647, not '" + std::string(value) + "'");
        }
        return;
      }
    }
    // Forgets the count taken above, so a repeated unknown key is called unknown again rather than
    // a second line.
    level_.Seen.erase(key);
    Error("unknown key `" + key + "`");
  }

  void Text(std::string_view value) {
    // The fifth line is reported and raises the count to 5; later ones then return silently below,
    // which gives one error per level.
    if (level_.TextCount == 4) {
      ++level_.TextCount;
      return Error("a fifth `text` line (a level has exactly four)");
    }
    if (level_.TextCount > 4) return;
    std::string error;
    if (!Utf8ToCp1250(std::string(value), level_.Level.Texts[size_t(level_.TextCount)], error)) Error("text: " + error);
    // A line that failed to convert counts too, so the next text still lands in its own slot.
    ++level_.TextCount;
  }

  void Code(std::string_view value) {
    const std::vector<std::string_view> words = Words(value);
    if (words.size() != 1) return Error("`code` needs one code, e.g. `code START`");
    const std::string code(words[0]);
    SourceLevel& l = level_.Level;
    l.WantedCode = code;
    if (!IsTypeableCode(code)) return Error("the code '" + code + "' is not 1 to 12 characters of A-Z and 0-9");
    // The working split nearest the middle is taken: START becomes ST and ART, while A0B cannot
    // split as A and 0B because of the leading zero and becomes A0 and B.
    if (!CodeNumbersFor(code, l.CodeA, l.CodeB)) {
      Error("the code '" + code +
            "' cannot be made of two code numbers (it needs at least two characters, and no split of it into two "
            "base-36 numbers works); choose another code");
    }
  }

  void Numbers(std::string_view value) {
    const std::vector<std::string_view> words = Words(value);
    SourceLevel& l = level_.Level;
    if (words.size() != 2 || !ParseDecimal(words[0], l.CodeA) || !ParseDecimal(words[1], l.CodeB)) {
      return Error("`numbers` needs two whole numbers, e.g. `numbers 712 42616`");
    }
  }

  // The checks name the block's `level` line, since a missing key has no line of its own. The
  // level is stored even when they fail; the recorded errors make ParseLevelSource return false.
  void FinishLevel() {
    if (!inLevel_) return;
    const int32_t line = level_.Level.Line;
    const bool hasCode = level_.Seen.count("code") > 0;
    const bool hasNumbers = level_.Seen.count("numbers") > 0;
    if (!hasCode && !hasNumbers) Error(line, "the level has neither `code` nor `numbers`");
    if (hasCode && hasNumbers) Error(line, "the level has both `code` and `numbers`; give one of them");
    if (level_.Seen.count("picture") == 0) Error(line, "the level has no `picture`");
    for (const char* key : NumberKeys) {
      if (level_.Seen.count(key) == 0) Error(line, std::string("the level has no `") + key + "` line");
    }
    if (level_.TextCount < 4) {
      Error(line, "the level has " + std::to_string(level_.TextCount) +
                      " `text` lines; it needs exactly four (a `text` line may be empty)");
    }
    source_.Levels.push_back(level_.Level);
    inLevel_ = false;
  }

  LevelSource& source_;
  std::vector<std::string>& errors_;
  int32_t line_ = 0;
  bool patternSeen_ = false;
  bool inLevel_ = false;
  bool stopped_ = false;
  LevelBuilder level_;
};

}  // namespace

// One recorded error is enough for false, yet source keeps the blocks read so far, faulty ones
// included.
bool ParseLevelSource(std::string_view text, LevelSource& source, std::vector<std::string>& errors) {
  source = LevelSource{};
  errors.clear();
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark some editors write
  Parser parser(source, errors);
  int32_t number = 0;
  while (!text.empty() && !parser.Stopped()) {
    const size_t end = text.find('\n');
    parser.Line(++number, text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  parser.End();
  return errors.empty();
}

// The reverse of ToolValueOf: a value without a name is written as its number, which the parser
// accepts, so it survives being written and read again.
std::string ToolNameOf(int32_t value) {
  for (const ToolName& tool : ToolNames) {
    if (tool.Value == value) return tool.Name;
  }
  return std::to_string(value);
}

namespace {
// Appends "key value" and the line break piece by piece.
void PutLine(std::string& out, const char* key, const std::string& value, const std::string& lineEnd) {
  out += key;
  // An empty value leaves no trailing space; a bare `text` line reads back as an empty text.
  if (!value.empty()) {
    out += ' ';
    out += value;
  }
  out += lineEnd;
}
}  // namespace

std::string ToolsValue(const std::vector<int32_t>& tools) {
  std::string value;
  for (const int32_t tool : tools) {
    if (!value.empty()) value += ' ';
    value += ToolNameOf(tool);
  }
  return value;
}

std::string LevelSourceHead(const std::string& patternCp1250) {
  std::string out = "# Vamo level pack: vamo-levels pack this-file -o GAME_DIR (see docs/levels.md)\n";
  PutLine(out, "pattern", Cp1250ToUtf8(patternCp1250), "\n");
  return out;
}

// With byCode the numbers may change on reading, because the parser splits the code anew: 37 and 1
// are written 11 and 1, so 111, which splits nearest the middle as 1 and 11, the numbers 1 and 37.
// Without it the exact pair is written.
std::string WriteLevelBlock(const SourceLevel& l, bool byCode, const std::string& lineEnd) {
  std::string out;
  PutLine(out, "level", "", lineEnd);
  if (byCode) {
    PutLine(out, "code", CodeOfNumbers(l.CodeA, l.CodeB), lineEnd);
  } else {
    PutLine(out, "numbers", std::to_string(l.CodeA).append(" ").append(std::to_string(l.CodeB)), lineEnd);
    // Shows the code to a person while the parser skips it as a comment; a real `code` line beside
    // `numbers` would be refused.
    PutLine(out, "# code", CodeOfNumbers(l.CodeA, l.CodeB), lineEnd);
  }
  PutLine(out, "picture", l.Picture, lineEnd);
  PutLine(out, "stage", std::to_string(l.StageNumber), lineEnd);
  PutLine(out, "number", std::to_string(l.LevelNumber), lineEnd);
  PutLine(out, "flow", std::to_string(l.FlowRate), lineEnd);
  PutLine(out, "hold", std::to_string(l.HoldTime), lineEnd);
  PutLine(out, "total", std::to_string(l.ParticleTotal), lineEnd);
  PutLine(out, "goal", std::to_string(l.Goal), lineEnd);
  PutLine(out, "tools", ToolsValue(l.Tools), lineEnd);
  for (const std::string& text : l.Texts) PutLine(out, "text", Cp1250ToUtf8(text), lineEnd);
  return out;
}

std::string WriteLevelSource(const LevelSource& source) {
  std::string out = LevelSourceHead(source.Pattern);
  for (const SourceLevel& l : source.Levels) {
    out += '\n';
    out += WriteLevelBlock(l, false, "\n");
  }
  return out;
}
