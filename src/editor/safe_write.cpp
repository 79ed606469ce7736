#include "editor/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

bool WriteThroughTemporary(const std::string& path,
                           const std::function<bool(const std::string& temp, std::string& error)>& write,
                           std::string& error) {
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  close(fd);
  std::string why;
  if (!write(temp, why)) {
    std::remove(temp.c_str());
    error = "cannot write " + path + ": " + why;
    return false;
  }
  // The content must be on disk before it replaces the old file.
  const int sync = open(temp.c_str(), O_RDONLY);
  if (sync >= 0) {
    fsync(sync);
    close(sync);
  }
  chmod(temp.c_str(), 0644);
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path + ": " + std::strerror(errno);
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

bool WriteFileThroughTemporary(const std::string& path, const std::string& bytes, std::string& error) {
  return WriteThroughTemporary(
      path,
      [&bytes](const std::string& temp, std::string& why) {
        FILE* f = std::fopen(temp.c_str(), "wb");
        if (f == nullptr) {
          why = std::strerror(errno);
          return false;
        }
        const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        const int closeFailed = std::fclose(f);
        if (!ok || closeFailed != 0) {
          why = "the write failed (disk full?)";
          return false;
        }
        return true;
      },
      error);
}
