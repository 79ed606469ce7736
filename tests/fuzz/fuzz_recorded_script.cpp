// The recording reader on arbitrary bytes: a shared recording either reads into a
// script within the bounds or is refused with a message naming its line, never
// anything else.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "session/recorded_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RecordedScript script;
  std::string error;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (ParseRecordedScript(text, script, error)) {
    if (script.events.size() > MaxScriptEvents) std::abort();
    if (script.frames && *script.frames > MaxScriptFrames) std::abort();
    if (script.screen && (script.screen->first > MaxScriptScreenSide || script.screen->second > MaxScriptScreenSide))
      std::abort();
    for (const auto& [frame, step] : script.steps.Late())
      if (step > MaxScriptFrames || frame > MaxScriptFrames) std::abort();
  } else if (error.find("script line ") != 0 || error.size() > 512) {
    // Every refusal names its line and quotes at most a short piece of it.
    std::abort();
  }
  return 0;
}
