#include "platform/text_file.h"

#include <cerrno>
#include <optional>
#include <string_view>

#include "platform/regular_file.h"

std::ifstream OpenTextFile(const std::string& fileName) {
  const FileDescriptor checked = OpenRegularFile(fileName, MaxTextFileSize);
  // The stream opens the very file that was checked, through its descriptor, so a
  // name swapped for a pipe in between cannot make it block.
  std::ifstream file("/proc/self/fd/" + std::to_string(checked.Get()), std::ios::binary);
  if (file.is_open()) return file;
  // Without /proc the name is opened again; the check above still turns away what a
  // level pack can ship.
  errno = 0;
  file.open(fileName, std::ios::binary);
  if (!file.is_open()) throw InOutError(InOutErrorText(errno != 0 ? errno : EIO));
  return file;
}

void TextFileReader::ThrowIfBroken() {
  if (in_.bad()) throw InOutError(InOutErrorText(errno != 0 ? errno : EIO));
}

int TextFileReader::Get() {
  const int c = in_.get();
  if (c == EndOfInput) ThrowIfBroken();
  return c;
}

int TextFileReader::Peek() {
  const int c = in_.peek();
  if (c == EndOfInput) ThrowIfBroken();
  return c;
}

void TextFileReader::ThrowLineTooLong() const {
  throw InOutError("Line " + std::to_string(lineNumber_) + " is longer than " + std::to_string(MaxLineLength) +
                   " bytes");
}

std::string TextFileReader::ReadLine() {
  std::string line;
  int c = Get();
  for (; c != EndOfInput && c != '\n'; c = Get()) {
    // CR LF counts as the break, so a line may hold one byte more before it.
    if (line.size() > MaxLineLength) ThrowLineTooLong();
    line.push_back(static_cast<char>(c));
  }
  // CR belongs to the break only when LF follows it.
  if (c == '\n' && !line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > MaxLineLength) ThrowLineTooLong();
  if (c == '\n') ++lineNumber_;
  return line;
}

void TextFileReader::SkipRestOfLine() {
  int c = Get();
  while (c != EndOfInput && c != '\n') c = Get();
  if (c == '\n') ++lineNumber_;
}

namespace {

bool IsBlank(int c) { return static_cast<unsigned char>(c) <= 32; }

std::optional<int32_t> ParseDecimal(std::string_view word) {
  bool negative = false;
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) {
    negative = word[0] == '-';
    word.remove_prefix(1);
  }
  if (word.empty()) return std::nullopt;
  int64_t magnitude = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > int64_t{1} << 31) return std::nullopt;  // stays far from overflow
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace

int32_t TextFileReader::ReadInteger() {
  int c = Peek();
  while (c != EndOfInput && IsBlank(c)) {
    if (Get() == '\n') ++lineNumber_;
    c = Peek();
  }
  if (c == EndOfInput) return 0;
  std::string word;
  while (c != EndOfInput && !IsBlank(c) && word.size() < MaxNumberLength) {
    word.push_back(static_cast<char>(Get()));
    c = Peek();
  }
  const std::optional<int32_t> value = ParseDecimal(word);
  if (!value) throw InOutError("Invalid numeric input");
  SkipRestOfLine();
  return *value;
}
