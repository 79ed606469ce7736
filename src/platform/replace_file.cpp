#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/regular_file.h"

namespace {
bool Fail(ReplaceFailure& failure, ReplaceFailure::Kind kind, int errorNumber = 0) {
  failure = {kind, errorNumber};
  return false;
}
bool FailWithErrno(ReplaceFailure& failure) { return Fail(failure, ReplaceFailure::Kind::System, errno); }

bool WriteAllAndSync(int fd, const std::string& bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (count == 0) errno = EIO;
      return false;
    }
    done += size_t(count);
  }
  return ::fsync(fd) == 0;
}

mode_t CreatedFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string FolderOfPath(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable; a folder that cannot be opened is no failure, the
// file is already in place.
void SyncFolder(const std::string& path) {
  const FileDescriptor folder(::open(FolderOfPath(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.IsOpen()) ::fsync(folder.Get());
}

// The folder allows no new file: the old file itself is rewritten, but only a plain
// file with no other name, so that nothing else is written through it.
bool RewriteInPlace(const std::string& path, const std::string& bytes, int folderError, ReplaceFailure& failure) {
  const FileDescriptor file(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!file.IsOpen()) {
    const int error = errno == ENOENT || errno == ELOOP ? folderError : errno;
    return Fail(failure, ReplaceFailure::Kind::System, error);
  }
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return FailWithErrno(failure);
  if (!S_ISREG(info.st_mode) || info.st_nlink != 1) return Fail(failure, ReplaceFailure::Kind::System, folderError);
  if (::ftruncate(file.Get(), 0) != 0 || !WriteAllAndSync(file.Get(), bytes)) return FailWithErrno(failure);
  return true;
}
}  // namespace

bool ReplaceFile(const std::string& path, const std::string& bytes, InTheWay inTheWay, ReplaceFailure& failure) {
  failure = {};
  struct stat old {};
  const bool exists = ::lstat(path.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return FailWithErrno(failure);
  const bool oldIsRegular = exists && S_ISREG(old.st_mode);
  if (exists && S_ISDIR(old.st_mode)) return Fail(failure, ReplaceFailure::Kind::System, EISDIR);
  if (exists && !oldIsRegular && inTheWay == InTheWay::Refuse)
    return Fail(failure, S_ISLNK(old.st_mode) ? ReplaceFailure::Kind::Link : ReplaceFailure::Kind::NotRegular);
  if (oldIsRegular) {
    // Replacing must not succeed where writing the file itself would fail.
    const FileDescriptor writable(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!writable.IsOpen()) return FailWithErrno(failure);
  }

  // A fresh name that no link or file can already hold (exclusive create).
  std::string temporary = path + ".XXXXXX";
  const FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!file.IsOpen()) {
    const int error = errno;
    if (oldIsRegular && (error == EACCES || error == EPERM)) return RewriteInPlace(path, bytes, error, failure);
    return Fail(failure, ReplaceFailure::Kind::System, error);
  }
  const mode_t mode = oldIsRegular ? (old.st_mode & 0777) : CreatedFileMode();
  if (::fchmod(file.Get(), mode) != 0 || !WriteAllAndSync(file.Get(), bytes) ||
      ::rename(temporary.c_str(), path.c_str()) != 0) {
    FailWithErrno(failure);
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(path);
  return true;
}
