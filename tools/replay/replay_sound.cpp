/*
 * Answers the recording device's file checks from the disk and saves its recorded calls as text.
 */
#include "replay_sound.h"

#include <filesystem>
#include <fstream>

#include "state/uvamo.h"
#include "sound/sound.h"

ReplaySound::ReplaySound() {
  device_.fileOpens = [](const std::string& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
  };
}

bool ReplaySound::WriteLog(const std::string& path, std::string& error) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::string& call : device_.calls) out << call << '\n';
  // Buffered output may fail only when flushed, so this precedes the test.
  out.flush();
  if (!out) error = "cannot write sound log '" + path + "'";
  return bool(out);
}
