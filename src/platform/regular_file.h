// Opening the files the game reads from its folder. A level pack may put a link to a
// device, a pipe or a folder where a file should be; only regular files are read, the
// check never blocks, and no file is read past a size cap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/in_out_error.h"

// An open file descriptor, closed when the object goes.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Opens path for reading when, after following links, it names a regular file of at
// most maxBytes bytes. Throws InOutError otherwise: the platform's open errors ("File
// not found", "File access denied" also for a folder, ...), "Not a regular file: NAME"
// for a pipe, device or socket, "File too large: NAME" past the cap. The file is opened
// without blocking (a pipe would wait for a writer) and handed back blocking.
FileDescriptor OpenRegularFile(const std::string& path, uint64_t maxBytes);

// The whole content of a regular file of at most maxBytes bytes: true, or false with
// the contents cleared and error set to the player-facing text of OpenRegularFile, of
// a failed read, or of too little memory. The game's one whole-file reader.
bool ReadRegularFile(const std::string& path, uint64_t maxBytes, std::string& contents, std::string& error);

// The same for a file someone named to a tool (a recording, a level source, a pack's
// catalogue), the failure worded for them around `shownAs`, the file as the message
// names it: "cannot read SHOWN: it is a folder" or "cannot read SHOWN: REASON".
bool ReadNamedFile(const std::string& path, uint64_t maxBytes, const std::string& shownAs, std::string& contents,
                   std::string& error);
