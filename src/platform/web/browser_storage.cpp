/*
 * Copies a named set of small files between the game folder and a mounted folder backed by
 * IndexedDB. Restore has to succeed first: it mounts and fills that folder, and sets open_,
 * without which SaveChanged returns at once. Both share saved_, which runs parallel to names_ and
 * holds the contents that later changes are measured against.
 */
#include "platform/web/browser_storage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "platform/regular_file.h"
#include "platform/replace_file.h"

namespace {
// Far above the few lines each kept file holds.
constexpr uint64_t MaxKeptBytes = 4096;

// "" once the folder is mounted and filled from IndexedDB, else the reason.
EM_ASYNC_JS(char*, JsMountStorage, (const char* folder), {
  const path = UTF8ToString(folder);
  try {
    if (!FS.analyzePath(path).exists) FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    // True loads IndexedDB into the mounted folder; awaiting it matters because Restore reads the
    // files right after.
    const failure = await new Promise(done => FS.syncfs(true, done));
    return stringToNewUTF8(failure ? String(failure.message || failure) : "");
  } catch (error) {
    return stringToNewUTF8(String(error.message || error));
  }
});

EM_JS(void, JsWriteStorageOut, (), {
  FS.syncfs(false, failure => { if (failure) console.warn("Vamo: cannot keep the settings:", failure); });
});

std::string Take(char* text) {
  std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return owned ? std::string(owned.get()) : std::string();
}

std::string Read(const std::string& path) {
  std::string contents, ignored;
  return ReadRegularFile(path, MaxKeptBytes, contents, ignored) ? contents : std::string();
}

bool Write(const std::string& path, const std::string& contents) {
  ReplaceFailure ignored;
  return ReplaceFile(path, contents, InTheWay::Replace, ignored);
}
}  // namespace

bool BrowserStorage::Restore(const std::string& gameFolder, std::string& error) {
  error = Take(JsMountStorage(BrowserStorageFolder));
  saved_.assign(names_.size(), std::string());
  if (!error.empty()) return false;
  open_ = true;
  for (size_t i = 0; i < names_.size(); ++i) {
    saved_[i] = Read(std::string(BrowserStorageFolder) + "/" + names_[i]);
    // A file never kept reads as empty, so the game folder's own copy stays.
    if (!saved_[i].empty()) Write(gameFolder + "/" + names_[i], saved_[i]);
  }
  return true;
}

void BrowserStorage::SaveChanged(const std::string& gameFolder) {
  if (!open_) return;
  bool changed = false;
  for (size_t i = 0; i < names_.size(); ++i) {
    const std::string now = Read(gameFolder + "/" + names_[i]);
    // Empty also stands for a failed read, so the kept copy is not overwritten with nothing.
    if (now.empty() || now == saved_[i]) continue;
    if (Write(std::string(BrowserStorageFolder) + "/" + names_[i], now)) {
      // Updated only after a successful write, so a failed one is tried again on the next call.
      saved_[i] = now;
      changed = true;
    }
  }
  if (changed) JsWriteStorageOut();
}
