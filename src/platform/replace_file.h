// The one way the game and its tools write a file: the bytes go to a fresh temporary
// file in the same folder, are synced to disk, and the temporary file then replaces the
// old one in one rename, so a failure never leaves the file half written. Nothing is
// ever written through a link: a link at the path is refused, or replaced itself.
#pragma once

#include <string>

// What to do with something at the path that is not a regular file (a link, a pipe, a
// device, a socket); a folder is always refused.
enum class InTheWay {
  Refuse,   // nothing is written (the level tools without --force)
  Replace,  // the new file takes its place; a link's target is left alone
};

// Why a replacement failed.
struct ReplaceFailure {
  enum class Kind { None, Link, NotRegular, System };
  Kind kind = Kind::None;
  int errorNumber = 0;  // for System: the errno of the step that failed
};

// Replaces the file at path with bytes. The new file keeps the permission bits of the
// regular file it replaces, or gets what a plain create gives (0666 less the umask). A
// regular file that could not be opened for writing is not replaced either. When the
// folder allows no new file, a regular file with no other name is rewritten in place.
// False with failure set when nothing was replaced.
bool ReplaceFile(const std::string& path, const std::string& bytes, InTheWay inTheWay, ReplaceFailure& failure);
