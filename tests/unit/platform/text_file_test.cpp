/*
 * Checks how text is read line by line and number by number, and which error text each failure
 * gives. Most tests feed a TextFileReader from a string stream and mix ReadInteger with ReadLine,
 * since both move through the same input and a number uses up its whole line. Failures arrive as
 * InOutError, whose text is compared word for word. The last tests cover the texts for system
 * error numbers and then real files opened through OpenTextFile.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/text_file.h"

namespace {

TEST(TextFileReader, LinesEndAtLfOrCrLfAndReadEmptyAtTheEnd) {
  // A line ends at LF, and one CR directly before it is dropped; any other CR is text. The final
  // empty string in each row is a read past the end, which is no error. The explicit lengths keep
  // a zero byte inside the line.
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\nc", {"a", "b", "c", ""}},
      {"\r\n\n  x  \n", {"", "", "  x  ", ""}},
      {"lone\rcr\r\n", {"lone\rcr", ""}},
      {"ends in cr\r", {"ends in cr\r", ""}},  // no LF after it, so it is text
      {std::string("\xE1rv\xED\xF5\x00z\n", 8), {std::string("\xE1rv\xED\xF5\x00z", 7), ""}},
      {"", {"", ""}},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.bytes);
    TextFileReader reader(in);
    for (const std::string& expected : c.lines) EXPECT_EQ(reader.ReadLine(), expected) << c.bytes;
  }
}

TEST(TextFileReader, ALineLongerThanTheLimitIsAnErrorNamingIt) {
  const std::string longest(TextFileReader::MaxLineLength, 'x');
  // Reading 7 consumes its line break too, so the next line is the empty one. The two longest
  // lines end once with CR LF and once with the end of the input.
  std::istringstream fits("7\n\n" + longest + "\r\n" + longest);
  TextFileReader reader(fits);
  EXPECT_EQ(reader.ReadInteger(), 7);
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_EQ(reader.ReadLine(), longest);  // CR LF is the break, not part of the line
  EXPECT_EQ(reader.ReadLine(), longest);

  for (const std::string& tail : {std::string("y"), std::string("y\r\n"), std::string("\r")}) {
    std::istringstream in("first\n\n" + longest + tail);
    TextFileReader tooLong(in);
    EXPECT_EQ(tooLong.ReadLine(), "first");
    EXPECT_EQ(tooLong.ReadLine(), "");
    try {
      tooLong.ReadLine();
      ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
      EXPECT_EQ(std::string(e.what()), "Line 3 is longer than 1048576 bytes");
    }
  }
}

TEST(TextFileReader, NumbersSkipBlanksInFrontAndTheRestOfTheirLine) {
  // Blanks in front may span several lines. In the row with two numbers the second is out of range
  // but never parsed, as the rest of the line is thrown away. In the last row the 32 zeros fill
  // the limit, so the 9999 is dropped and the value is 0.
  const struct {
    std::string bytes;
    int32_t value;
    std::string nextLine;
  } cases[] = {
      {"42\nnext", 42, "next"},
      {"\n\n \t\r\n  17 and more words\r\nnext", 17, "next"},
      {"+7\r\nnext", 7, "next"},
      {"-2147483648\nnext", INT32_MIN, "next"},
      {"2147483647 2147483648\nnext", INT32_MAX, "next"},
      {"007\x01tail\nnext", 7, "next"},  // any byte up to 32 ends the number
      {"5", 5, ""},
      {"", 0, ""},
      {"  \r\n\t\n", 0, ""},
      // Only the first 32 bytes of a longer word make the number.
      {std::string(32, '0') + "9999\nnext", 0, "next"},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.bytes);
    TextFileReader reader(in);
    EXPECT_EQ(reader.ReadInteger(), c.value) << c.bytes;
    // The following line shows where the number left the input: behind its own line break, or at
    // the end.
    EXPECT_EQ(reader.ReadLine(), c.nextLine) << c.bytes;
  }
}

TEST(TextFileReader, WordsThatAreNotA32BitDecimalAreInvalidNumericInput) {
  // The first two are one step outside the 32-bit range. A valid start such as the 12 in "12ab"
  // does not count, and the byte 0xA0 is above 32, so it is not a blank.
  const char* cases[] = {"2147483648", "-2147483649", "99999999999999999999999", "12ab", "-",
                         "+",          "+-1",         "1.5",                     "0x10", "$10",
                         "\xA0"};
  for (const char* text : cases) {
    std::istringstream in(text);
    TextFileReader reader(in);
    try {
      reader.ReadInteger();
      ADD_FAILURE() << "no error for \"" << text << '"';
    } catch (const InOutError& e) {
      EXPECT_STREQ(e.what(), "Invalid numeric input") << text;
    }
  }
}

// A stream whose device fails after its first bytes.
class FailingBuffer : public std::streambuf {
 public:
  // Hands out three bytes without a refill; the read after them calls underflow.
  FailingBuffer() { setg(data_, data_, data_ + 3); }

 protected:
  int_type underflow() override {
    // The number is set before the throw because the stream's input functions catch the exception
    // and only set badbit, which says nothing about the cause.
    errno = EIO;
    throw std::runtime_error("device failed");
  }

 private:
  char data_[3] = {'1', '2', '3'};
};

TEST(TextFileReader, AReadFailureIsAnErrorNotTheEndOfTheFile) {
  FailingBuffer buffer;
  std::istream in(&buffer);
  TextFileReader reader(in);
  EXPECT_THROW(reader.ReadLine(), InOutError);
  // The first buffer is used up and its stream has failed, so the number needs a new pair.
  FailingBuffer buffer2;
  std::istream in2(&buffer2);
  TextFileReader reader2(in2);
  try {
    reader2.ReadInteger();
    ADD_FAILURE() << "no error";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "I/O error 5");
  }
}

TEST(InOutErrorText, NamesTheCommonFailuresAndNumbersTheRest) {
  const struct {
    int errorNumber;
    const char* text;
  } cases[] = {
      {ENOENT, "File not found"},      {EACCES, "File access denied"},
      {EISDIR, "File access denied"},  {ENAMETOOLONG, "Invalid filename"},
      {EMFILE, "Too many open files"}, {ENFILE, "Too many open files"},
      {EIO, "I/O error 5"},            {ENOSPC, "Disk full"},
      {EDQUOT, "Disk full"},
  };
  for (const auto& c : cases) EXPECT_EQ(InOutErrorText(c.errorNumber), c.text) << c.errorNumber;
}

// Gives an empty string when the file opens; the stream is closed again at once.
std::string OpenError(const std::string& fileName) {
  try {
    OpenTextFile(fileName);
    return "";
  } catch (const InOutError& e) {
    return e.what();
  }
}

TEST(OpenTextFile, ReportsWhyAFileCannotBeRead) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("vamo_text_file_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string existing = (dir / "present.dat").string();
  std::ofstream(existing) << "12\n";

  EXPECT_EQ(OpenError(existing), "");
  EXPECT_EQ(OpenError((dir / "absent.dat").string()), "File not found");
  EXPECT_EQ(OpenError(""), "File not found");
  EXPECT_EQ(OpenError(dir.string()), "File access denied");
  // A name of 300 bytes is over the usual limit of 255 for one path component.
  EXPECT_EQ(OpenError((dir / std::string(300, 'n')).string()), "Invalid filename");

  std::ifstream file = OpenTextFile(existing);
  TextFileReader reader(file);
  EXPECT_EQ(reader.ReadInteger(), 12);
  // The stream is still open here, which POSIX allows when a file is removed.
  fs::remove_all(dir);
}

}  // namespace
