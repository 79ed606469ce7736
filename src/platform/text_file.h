// Text files the way the game reads them: a failure of opening or reading raises an
// input/output error whose text is what the player sees in the error box, and numbers
// are read word by word with the run-time library's rules.
#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <string>

#include "platform/in_out_error.h"

// Far beyond the game's own text files (a catalogue of the most levels it accepts is a
// few megabytes); a larger file is refused before it is read.
inline constexpr uint64_t MaxTextFileSize = uint64_t{64} << 20;

// Opens fileName for reading as text; throws InOutError when that fails or when it is
// not a regular file of at most MaxTextFileSize bytes (platform/regular_file.h).
std::ifstream OpenTextFile(const std::string& fileName);

// Reads lines and decimal numbers from a byte stream. Stream read failures are
// thrown as InOutError; the end of the input is not an error.
class TextFileReader {
 public:
  explicit TextFileReader(std::istream& in) : in_(in) {}

  // All bytes up to the line break (LF or CR LF), without it; the break is consumed.
  // At the end of the input the line is empty. A line longer than MaxLineLength
  // throws InOutError naming its line number.
  std::string ReadLine();

  // Skips bytes of value 32 or below (line breaks too), takes the following run of
  // bytes above 32 (at most 32 of them) as an optionally signed 32-bit decimal, and
  // skips the rest of that line with its break. The end of the input before any
  // such byte reads as 0; anything else that is not such a number throws
  // InOutError("Invalid numeric input").
  int32_t ReadInteger();

  static constexpr size_t MaxLineLength = size_t{1} << 20;

 private:
  static constexpr int EndOfInput = std::char_traits<char>::eof();
  static constexpr size_t MaxNumberLength = 32;

  int Get();
  int Peek();
  void SkipRestOfLine();
  void ThrowIfBroken();
  [[noreturn]] void ThrowLineTooLong() const;

  std::istream& in_;
  int64_t lineNumber_ = 1;  // of the next byte, for error messages
};
