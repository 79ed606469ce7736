// vamo-replay: plays the game headless on a virtual clock with scripted input, so
// level authors can prove a level can be won and tests can run the game end to end.
#include <cstdio>
#include <string>

#include "replay_options.h"
#include "replay_run.h"

int main(int argc, char** argv) {
  ReplayOptions options;
  std::string error;
  if (!ParseReplayOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "vamo-replay: %s\n%s", error.c_str(), ReplayUsage);
    return ReplayUsageError;
  }
  if (options.help) {
    std::fputs(ReplayUsage, stdout);
    return ReplayOk;
  }
  if (options.version) {
    std::puts("vamo-replay " VAMO_VERSION);
    return ReplayOk;
  }
  std::string json;
  const int status = RunHeadlessReplay(options, json, error);
  if (status != ReplayOk) {
    std::fprintf(stderr, "vamo-replay: %s\n", error.c_str());
    return status;
  }
  std::printf("%s\n", json.c_str());
  return ReplayOk;
}
