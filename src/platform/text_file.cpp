#include "platform/text_file.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string_view>

std::string InOutErrorText(int errorNumber) {
  switch (errorNumber) {
    case ENOENT:
      return "File not found";
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      return "File access denied";
    case EINVAL:
    case ENAMETOOLONG:
    case EILSEQ:
      return "Invalid filename";
    case EMFILE:
    case ENFILE:
      return "Too many open files";
    default:
      return "I/O error " + std::to_string(errorNumber);
  }
}

std::ifstream OpenTextFile(const std::string& fileName) {
  // An empty name would otherwise surface as a bare "I/O error".
  if (fileName.empty()) throw InOutError(InOutErrorText(ENOENT));
  errno = 0;
  std::ifstream file(fileName, std::ios::binary);
  if (!file.is_open()) throw InOutError(InOutErrorText(errno != 0 ? errno : EIO));
  // A folder opens fine here but cannot be read as a file.
  std::error_code ignored;
  if (std::filesystem::is_directory(fileName, ignored)) throw InOutError(InOutErrorText(EISDIR));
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

std::string TextFileReader::ReadLine() {
  std::string line;
  int c = Get();
  for (; c != EndOfInput && c != '\n'; c = Get()) line.push_back(static_cast<char>(c));
  // CR belongs to the break only when LF follows it.
  if (c == '\n' && !line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

void TextFileReader::SkipRestOfLine() {
  for (int c = Get(); c != EndOfInput && c != '\n'; c = Get()) {
  }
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
    Get();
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
