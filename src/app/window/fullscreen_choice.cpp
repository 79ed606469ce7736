/*
 * Keeps one yes-or-no choice in a small text file; loading takes a failed read as no, while saving
 * reports failure to the caller.
 */
#include "app/window/fullscreen_choice.h"

#include <cstring>

#include "platform/regular_file.h"
#include "platform/replace_file.h"

namespace {
// Far more than the one line the game writes: anything larger is not ours.
constexpr uint64_t MaxChoiceBytes = 64;
}  // namespace

bool LoadFullScreenChoice(const std::string& fileName) {
  std::string contents, error;
  if (!ReadRegularFile(fileName, MaxChoiceBytes, contents, error)) return false;
  // Cutting at the first CR or LF accepts either line ending; without one, substr keeps the whole
  // text.
  const std::string line = contents.substr(0, contents.find_first_of("\r\n"));
  return line == "1";
}

bool SaveFullScreenChoice(bool fullScreen, std::string& error, const std::string& fileName) {
  ReplaceFailure failure;
  if (ReplaceFile(fileName, fullScreen ? "1\r\n" : "0\r\n", InTheWay::Replace, failure)) return true;
  error = fileName + ": " + std::strerror(failure.errorNumber);
  return false;
}
