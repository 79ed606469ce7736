#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <new>

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

namespace {
[[noreturn]] void ThrowSystemError(int errorNumber) { throw InOutError(InOutErrorText(errorNumber)); }

[[noreturn]] void ThrowTooLarge(const std::string& path, uint64_t maxBytes) {
  throw InOutError("File too large: " + NameForMessage(path) + " (more than " + std::to_string(maxBytes) +
                   " bytes)");
}
}  // namespace

FileDescriptor OpenRegularFile(const std::string& path, uint64_t maxBytes) {
  // The system would silently open the part before a NUL byte.
  if (path.find('\0') != std::string::npos) ThrowSystemError(EINVAL);
  if (path.empty()) ThrowSystemError(ENOENT);
  // Non-blocking so that opening a pipe returns at once; O_NOCTTY so that a terminal
  // device never becomes the game's controlling terminal.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!file.IsOpen()) ThrowSystemError(errno);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) ThrowSystemError(errno);
  if (S_ISDIR(info.st_mode)) ThrowSystemError(EISDIR);
  if (!S_ISREG(info.st_mode)) throw InOutError("Not a regular file: " + NameForMessage(path));
  if (info.st_size < 0 || uint64_t(info.st_size) > maxBytes) {
    ThrowTooLarge(path, maxBytes);
  }
  const int flags = ::fcntl(file.Get(), F_GETFL);
  if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) ThrowSystemError(errno);
  return file;
}

namespace {
std::string ReadWhole(const std::string& path, uint64_t maxBytes) {
  const FileDescriptor file = OpenRegularFile(path, maxBytes);
  std::string contents;
  // Room for the whole file at once: growing by doubling would briefly hold twice it.
  struct stat info {};
  if (::fstat(file.Get(), &info) == 0 && info.st_size > 0) contents.reserve(size_t(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) ThrowSystemError(errno);
    if (count == 0) break;
    // The file may have grown since it was opened.
    if (contents.size() + size_t(count) > maxBytes) {
      ThrowTooLarge(path, maxBytes);
    }
    contents.append(buffer, size_t(count));
  }
  return contents;
}

}  // namespace

bool ReadRegularFile(const std::string& path, uint64_t maxBytes, std::string& contents, std::string& error) {
  try {
    contents = ReadWhole(path, maxBytes);
    return true;
  } catch (const InOutError& e) {
    error = e.what();
    contents.clear();
    return false;
  } catch (const std::bad_alloc&) {
    error = "Not enough memory to read " + NameForMessage(path);
    contents.clear();
    return false;
  }
}

bool ReadNamedFile(const std::string& path, uint64_t maxBytes, const std::string& shownAs, std::string& contents,
                   std::string& error) {
  // The player's wording of a folder ("File access denied") would send an author
  // looking for permissions.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    error = "cannot read " + shownAs + ": it is a folder";
    contents.clear();
    return false;
  }
  if (!ReadRegularFile(path, maxBytes, contents, error)) {
    error = "cannot read " + shownAs + ": " + error;
    return false;
  }
  return true;
}
