/*
 * Words system error numbers for the player and makes outside text fit for a message; several
 * numbers share one wording.
 */
#include "platform/in_out_error.h"

#include <cerrno>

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
    case ENOSPC:
    case EDQUOT:
      return "Disk full";
    default:
      return "I/O error " + std::to_string(errorNumber);
  }
}

std::string NameForMessage(std::string_view name) {
  std::string quoted(name.substr(0, MaxQuotedNameLength));
  for (char& c : quoted) {
    // The cast keeps bytes from 128 up, such as accented letters, which would be negative where
    // char is signed.
    if (static_cast<unsigned char>(c) < 32) c = '?';
  }
  if (name.size() > MaxQuotedNameLength) quoted += '\x85';
  return quoted;
}
