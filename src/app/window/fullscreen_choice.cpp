#include "app/window/fullscreen_choice.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/regular_file.h"

namespace {
// Far more than the one line the game writes: anything larger is not ours.
constexpr uint64_t MaxChoiceBytes = 64;

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    done += size_t(count);
  }
  return ::fsync(fd) == 0;
}
}  // namespace

bool LoadFullScreenChoice(const std::string& fileName) {
  std::string contents, error;
  if (!ReadRegularFile(fileName, MaxChoiceBytes, contents, error)) return false;
  const std::string line = contents.substr(0, contents.find_first_of("\r\n"));
  return line == "1";
}

bool SaveFullScreenChoice(bool fullScreen, std::string& error, const std::string& fileName) {
  const std::string text = fullScreen ? "1\r\n" : "0\r\n";
  std::string temporary = fileName + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    error = fileName + ": " + std::strerror(errno);
    return false;
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  bool saved = ::fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, text);
  const int writeError = errno;
  saved = ::close(fd) == 0 && saved;
  if (saved && ::rename(temporary.c_str(), fileName.c_str()) == 0) return true;
  error = fileName + ": " + std::strerror(saved ? errno : writeError);
  ::unlink(temporary.c_str());
  return false;
}
