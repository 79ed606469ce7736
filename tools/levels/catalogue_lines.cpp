/*
 * Walks a catalogue in block order and gathers the code numbers of its levels and messages about
 * odd lines. LineWalker splits the bytes and keeps the position; Scanner takes the level count,
 * the name pattern and then level after level from it. An odd text or base-36 line is reported and
 * the walk goes on, while a bad decimal, an early end or a count out of range stops it. The result
 * can therefore hold fewer levels than the catalogue announces.
 */
#include "catalogue_lines.h"

#include <charconv>

#include "levels/level_catalogue.h"
#include "levels/level_codes.h"
#include "platform/sdl/cp1250_text.h"

namespace {

// next_ is the index of the line to take next, which is also the 1-based number of the line last
// taken: after the first Take it is 1.
class LineWalker {
 public:
  explicit LineWalker(const std::string& bytes) {
    size_t start = 0;
    // A line break at the very end adds no empty line. Only one '\r' is dropped per line, so in
    // "a\r\r\n" the other stays in the text and gets reported.
    while (start < bytes.size()) {
      size_t end = bytes.find('\n', start);
      if (end == std::string::npos) end = bytes.size();
      std::string line = bytes.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(line);
      start = end + 1;
    }
  }
  bool AtEnd() const { return next_ >= lines_.size(); }
  // There must be a line left, as nothing is checked here. The reference stays valid because
  // lines_ does not change after construction.
  const std::string& Take() { return lines_[next_++]; }
  int32_t LineNumber() const { return int32_t(next_); }  // of the line last taken
  void SkipBlankLines() {
    while (!AtEnd() && IsBlank(lines_[next_])) ++next_;
  }
  size_t Remaining() const { return lines_.size() - next_; }
  static bool IsBlank(const std::string& line) {
    for (const char c : line) {
      // The cast matters where char is signed: Windows-1250 letters from 128 up would be negative
      // and pass for blanks.
      if (static_cast<unsigned char>(c) > 32) return false;
    }
    return true;
  }
  // firstLine is set only when the result is not empty.
  std::vector<std::string> RestNonBlank(int32_t& firstLine) const {
    std::vector<std::string> rest;
    for (size_t i = next_; i < lines_.size(); ++i) {
      if (IsBlank(lines_[i])) continue;
      if (rest.empty()) firstLine = int32_t(i + 1);
      rest.push_back(lines_[i]);
    }
    return rest;
  }

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

class Scanner {
 public:
  Scanner(const std::string& bytes, CatalogueScan& scan) : lines_(bytes), scan_(scan) {}

  void Run() {
    if (lines_.AtEnd()) return Problem(1, "the catalogue is empty");
    const int32_t levelCount = Base36("the level count");
    if (lines_.AtEnd()) return Problem(2, "the catalogue ends before the picture name pattern");
    Text("the picture name pattern");
    if (levelCount < 0 || levelCount > MaxLevelCount) return;  // the game's reader refuses it
    for (int32_t k = 1; k <= levelCount; ++k) {
      if (!Level(k)) return;
    }
    int32_t first = 0;
    const std::vector<std::string> rest = lines_.RestNonBlank(first);
    if (!rest.empty()) {
      Problem(first, std::to_string(rest.size()) +
                         " line(s) after the last level are ignored by the game; is the level count (" +
                         std::to_string(levelCount) + ") right?");
    }
  }

 private:
  void Problem(int32_t line, const std::string& message) {
    scan_.Problems.push_back("line " + std::to_string(line) + ": " + message);
  }

  // Reads one block: two decimals, four texts, seven base-36 numbers and the tools. False ends the
  // whole scan. The code numbers are stored only at the end, so a block cut short leaves no entry.
  bool Level(int32_t k) {
    const std::string level = "level " + std::to_string(k) + "'s ";
    CatalogueScan::Numbers numbers;
    if (!Decimal(level + "first code number", k, numbers.A)) return false;
    if (!Decimal(level + "second code number", k, numbers.B)) return false;
    for (int t = 1; t <= 4; ++t) {
      if (!Present(level + "text " + std::to_string(t), k)) return false;
      Text(level + "text " + std::to_string(t));
    }
    const char* fields[] = {"flow rate", "hold time", "particle total", "goal", "stage number", "level number",
                            "tool count"};
    // Each field overwrites this value and the last one stays, so "tool count" must remain the
    // last name in the list.
    int32_t toolCount = 0;
    for (const char* field : fields) {
      if (!Present(level + field, k)) return false;
      toolCount = Base36(level + field);
    }
    if (toolCount < 0 || toolCount > MaxToolCount) return false;  // the game's reader refuses it
    for (int32_t t = 1; t <= toolCount; ++t) {
      if (!Present(level + "tool " + std::to_string(t), k)) return false;
      Base36(level + "tool " + std::to_string(t));
    }
    scan_.CodeNumbers.push_back(numbers);
    return true;
  }

  bool Present(const std::string& what, int32_t k) {
    if (!lines_.AtEnd()) return true;
    Problem(lines_.LineNumber() + 1, "the catalogue ends before " + what + "; the game reads the missing lines of level " +
                                         std::to_string(k) + " and after it as empty or 0");
    return false;
  }

  // A decimal line: the game skips blank bytes and lines before it, reads one word and
  // ignores the rest of the line.
  bool Decimal(const std::string& what, int32_t k, int32_t& value) {
    // After this skip the line taken has at least one byte above 32. The search for start below
    // has no bound of its own and relies on that, as does the use of word[0].
    lines_.SkipBlankLines();
    if (!Present(what, k)) return false;
    const std::string& line = lines_.Take();
    size_t start = 0;
    while (static_cast<unsigned char>(line[start]) <= 32) ++start;
    size_t end = start;
    while (end < line.size() && static_cast<unsigned char>(line[end]) > 32) ++end;
    const std::string word = line.substr(start, end - start);
    // from_chars accepts a minus but no plus, so a plus is stepped over. That alone would let
    // "+-5" through as -5, hence the last part of the test below. "12x" fails because parsing
    // stops before the end of the word.
    const char* first = word.data() + (word[0] == '+' ? 1 : 0);
    const auto [stop, ec] = std::from_chars(first, word.data() + word.size(), value);
    if (ec != std::errc() || stop != word.data() + word.size() || (word[0] == '+' && word.size() > 1 && word[1] == '-')) {
      Problem(lines_.LineNumber(), what + " '" + word +
                                       "' is not a whole number from -2147483648 to 2147483647; the game stops reading "
                                       "the catalogue here");
      return false;
    }
    if (!LineWalker::IsBlank(line.substr(end))) {
      Problem(lines_.LineNumber(), "the game reads only '" + word + "' as " + what + " and ignores the rest of the line");
    }
    return true;
  }

  // The caller has made sure that a line is left. The break below limits undefined bytes to one
  // message per line.
  void Text(const std::string& what) {
    const std::string& line = lines_.Take();
    if (line.find('\r') != std::string::npos) {
      Problem(lines_.LineNumber(), what + " holds a carriage return that is not part of a line break");
    }
    for (const char c : line) {
      if (IsUndefinedCp1250Byte(static_cast<unsigned char>(c))) {
        Problem(lines_.LineNumber(), what + " holds a byte that Windows-1250 leaves undefined; it shows as '?'");
        break;
      }
    }
  }

  // A base-36 line: every character must be a digit of the game's alphabet (after an
  // optional "-"), else the game counts it as -1 and reads another value.
  int32_t Base36(const std::string& what) {
    const std::string& line = lines_.Take();
    // The value comes from the game's own conversion and is returned even after a problem, so a
    // faulty tool count still leads the scan over as many lines as that value says.
    const int32_t value = Code36ToInt(line);
    // A lone "-" leaves no digits and is reported as empty.
    const std::string digits = !line.empty() && line[0] == '-' ? line.substr(1) : line;
    const std::string read = " (the game reads " + std::to_string(value) + ")";
    if (digits.empty()) {
      Problem(lines_.LineNumber(), what + " is empty" + read);
    } else if (digits.find_first_not_of(Code36Alphabet) != std::string::npos) {
      // This check has to come before the size check, which looks up each character's place in the
      // alphabet and needs all of them to be there.
      Problem(lines_.LineNumber(), what + " '" + line +
                                       "' holds characters outside the game's digit alphabet (a space, a small letter?)" +
                                       read);
    } else if (TooLarge(digits)) {
      Problem(lines_.LineNumber(), what + " '" + line + "' is too large for 32 bits" + read);
    }
    return value;
  }

  // More than 2147483647 (leading zero digits aside); the game's sum wraps then.
  static bool TooLarge(const std::string& digits) {
    const size_t first = digits.find_first_not_of(Code36Alphabet[0]);
    if (first == std::string::npos) return false;
    // The smallest number with seven significant digits is 36^6 = 2176782336, already above the
    // limit. Six digits reach 2176782335, so they need the exact sum, which 64 bits hold easily.
    if (digits.size() - first > 6) return true;
    int64_t exact = 0;
    for (size_t i = first; i < digits.size(); ++i) exact = exact * 36 + int64_t(Code36Alphabet.find(digits[i]));
    return exact > 2147483647;
  }

  LineWalker lines_;
  CatalogueScan& scan_;
};

}  // namespace

CatalogueScan ScanCatalogueLines(const std::string& bytes) {
  CatalogueScan scan;
  Scanner(bytes, scan).Run();
  return scan;
}
