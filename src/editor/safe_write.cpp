/*
 * Sends content to its final path through a single replacement call. Bytes already in memory go
 * there directly. A writer that can only produce files is first pointed at a scratch file, whose
 * content is read back and then takes the same route.
 */
#include "editor/safe_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/regular_file.h"
#include "platform/replace_file.h"

namespace {
// Far beyond the largest picture or solution the editor writes.
constexpr uint64_t MaxScratchBytes = uint64_t(1) << 30;
}  // namespace

bool WriteThroughTemporary(const std::string& path,
                           const std::function<bool(const std::string& temp, std::string& error)>& write,
                           std::string& error) {
  // Sits in the target's own folder; mkostemp overwrites the X's in place, so scratch then holds
  // the real name.
  std::string scratch = path + ".XXXXXX";
  const FileDescriptor created(::mkostemp(scratch.data(), O_CLOEXEC));
  if (!created.IsOpen()) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  std::string why, bytes;
  // The content must be read before the unlink below, which runs whether or not the writer
  // succeeded.
  const bool written = write(scratch, why) && ReadRegularFile(scratch, MaxScratchBytes, bytes, why);
  ::unlink(scratch.c_str());
  if (!written) {
    error = "cannot write " + path + ": " + why;
    return false;
  }
  return WriteFileThroughTemporary(path, bytes, error);
}

bool WriteFileThroughTemporary(const std::string& path, const std::string& bytes, std::string& error) {
  ReplaceFailure failure;
  if (ReplaceFile(path, bytes, InTheWay::Replace, failure)) return true;
  error = "cannot write " + path + ": " + std::strerror(failure.errorNumber);
  return false;
}
