// The errors of the game's file reading and writing, worded for the player: they end
// the operation that met them and are shown in the error box.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

class InOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The player-facing text of a failed file operation with the system error number
// errorNumber: "File not found", "File access denied", "Invalid filename",
// "Too many open files", "Disk full" (no space left, or the quota used up), or
// "I/O error <n>" for anything else.
std::string InOutErrorText(int errorNumber);

// A file name (or other outside text) as an error message may quote it, so that an
// error box stays readable: control bytes become '?', and a name longer than
// MaxQuotedNameLength bytes keeps its start followed by an ellipsis ("\x85", the
// game's code page).
inline constexpr size_t MaxQuotedNameLength = 200;
std::string NameForMessage(std::string_view name);
