#include "settings/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "state/uvamo.h"
#include "platform/regular_file.h"
#include "platform/text_file.h"

void ReadSettings(std::istream& in) {
  TextFileReader reader(in);
  Settings.SoundOn = reader.ReadLine() == "1";
  Settings.Volume = uint8_t(uint32_t(reader.ReadInteger()));  // the low 8 bits
  Settings.GameFilter = reader.ReadLine() == "1";
  Settings.PanelFilter = reader.ReadLine() == "1";
  Settings.PanelRate = uint8_t(uint32_t(reader.ReadInteger()));
}

void LoadSettings(const std::string& fileName) {
  std::ifstream file = OpenTextFile(fileName);
  ReadSettings(file);
}

namespace {
std::string SettingsText() {
  return std::string(Settings.SoundOn ? "1" : "0") + "\r\n" + std::to_string(unsigned(Settings.Volume)) + "\r\n" +
         (Settings.GameFilter ? "1" : "0") + "\r\n" + (Settings.PanelFilter ? "1" : "0") + "\r\n" +
         std::to_string(unsigned(Settings.PanelRate)) + "\r\n";
}

[[noreturn]] void ThrowSystemError(int errorNumber) { throw InOutError(InOutErrorText(errorNumber)); }

void WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) ThrowSystemError(errno);
    done += size_t(count);
  }
  if (::fsync(fd) != 0) ThrowSystemError(errno);
}

// The permission bits the saved file should carry: the old file's, or what a plain
// create would give.
mode_t SavedFileMode(const struct stat* old) {
  if (old != nullptr) return old->st_mode & 0777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A direct write opens the existing file for writing; replacing it must not succeed
// where that would fail. A link or anything else that is not a regular file is simply
// replaced by the new file, never written through.
void CheckWritable(const std::string& fileName, const struct stat& old) {
  if (S_ISDIR(old.st_mode)) ThrowSystemError(EISDIR);
  if (!S_ISREG(old.st_mode)) return;
  const int fd = ::open(fileName.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) ThrowSystemError(errno);
  ::close(fd);
}

// The folder allows no new file: rewrite the old file itself, but only a plain file
// with no other name, so that nothing else is written through it.
void WriteInPlace(const std::string& fileName, const std::string& text, int folderError) {
  const FileDescriptor file(::open(fileName.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!file.IsOpen()) ThrowSystemError(errno == ENOENT || errno == ELOOP ? folderError : errno);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) ThrowSystemError(errno);
  if (!S_ISREG(info.st_mode) || info.st_nlink != 1) ThrowSystemError(folderError);
  if (::ftruncate(file.Get(), 0) != 0) ThrowSystemError(errno);
  WriteAll(file.Get(), text);
}

void SyncFolder(const std::string& folder) {
  // Makes the rename itself durable; a folder that cannot be opened is not an error,
  // the settings are already in place.
  const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.IsOpen()) ::fsync(dir.Get());
}
}  // namespace

void SaveSettings(const std::string& fileName) {
  const std::string text = SettingsText();
  struct stat old {};
  const bool exists = ::lstat(fileName.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) ThrowSystemError(errno);
  if (exists) CheckWritable(fileName, old);

  // A fresh name that no link or file can already hold (exclusive create).
  std::string temporary = fileName + ".XXXXXX";
  const FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!file.IsOpen()) {
    const int error = errno;
    if (exists && (error == EACCES || error == EPERM)) return WriteInPlace(fileName, text, error);
    ThrowSystemError(error);
  }
  try {
    if (::fchmod(file.Get(), SavedFileMode(exists && S_ISREG(old.st_mode) ? &old : nullptr)) != 0) {
      ThrowSystemError(errno);
    }
    WriteAll(file.Get(), text);
    if (::rename(temporary.c_str(), fileName.c_str()) != 0) ThrowSystemError(errno);
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  const std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
  SyncFolder(folder.empty() ? "." : folder.string());
}
