// The player's files that outlive the page (the settings, the full-screen choice), in
// the browser's IndexedDB through Emscripten's IDBFS. The game keeps working in its own
// folder; the files are copied in before the start-up and out whenever they change.
#pragma once

#include <string>
#include <utility>
#include <vector>

class BrowserStorage {
 public:
  // The files kept, by their names in the game folder.
  explicit BrowserStorage(std::vector<std::string> fileNames) : names_(std::move(fileNames)) {}
  // Opens the storage and copies the kept files into gameFolder (the game's current
  // folder), over the packaged ones. False with a message when the browser gives no
  // storage (private windows may not): the game then runs with the packaged files.
  bool Restore(const std::string& gameFolder, std::string& error);
  // Copies every kept file that changed since the last call into the storage and
  // writes the storage out (in the background). Cheap when nothing changed.
  void SaveChanged(const std::string& gameFolder);

 private:
  std::vector<std::string> names_;
  std::vector<std::string> saved_;  // each file's contents as last kept
  bool open_ = false;
};

// The folder the storage is mounted at.
inline constexpr const char* BrowserStorageFolder = "/vamo-saved";
