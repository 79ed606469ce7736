#include "app/web/page_status.h"

#include <emscripten.h>

#include <string>

#include "platform/sdl/cp1250_text.h"
#include "state/uvamo.h"

namespace {
const PageRun* CurrentRun = nullptr;
std::string Status;

const char* Bool(bool value) { return value ? "true" : "false"; }

std::string ScreenName(const PageRun& run) {
  if (run.startFailed) return "error";
  if (run.ended) return "ended";
  if (!Initialised) return "loading";
  if (Playing) return "level";
  if (CodeEntry) return "code";
  return "menu";
}

// Codes are letters and digits; anything else is dropped rather than break the JSON.
std::string JsonText(const std::string& text) {
  std::string out;
  for (const char c : text)
    if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) out += c;
  return "\"" + out + "\"";
}
}  // namespace

void SetPageRun(const PageRun* run) { CurrentRun = run; }

// The page's script calls this whenever it likes, also while the game waits for its
// frame clock: it only reads.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vamo_status_json() {
  static const PageRun none;
  const PageRun& run = CurrentRun != nullptr ? *CurrentRun : none;
  const std::string screen = ScreenName(run);
  const std::string level = screen == "level" ? Cp1250ToUtf8(CurrentLevel.Code.str()) : "";
  Status = std::string("{\"ready\":") + Bool(Initialised && !run.startFailed) + ",\"screen\":\"" + screen +
           "\",\"level\":" + JsonText(level) + ",\"frame\":" + std::to_string(run.framesBegun ? run.framesBegun() : 0) +
           ",\"settingsShown\":" + Bool(SettingsDialog.Visible) + ",\"recording\":" + Bool(run.recording) +
           ",\"playing\":" + Bool(run.playing) + ",\"ended\":" + Bool(run.ended) + "}";
  return Status.c_str();
}
