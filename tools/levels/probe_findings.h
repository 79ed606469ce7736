// What a probe of one level found, kept apart from how it is printed: the plain lines
// an author reads, or JSON for the level editor (--json).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class JsonWriter;

struct ProbeWin {
  std::string family;  // idle, push, spot, without, early, swapped
  bool oneAction = false;
  std::string label;
  int32_t collected = 0, goal = 0;
  int64_t frame = 0;
  int64_t framesAfterFlow = 0;
  std::string script;      // the file the win's replay script went to
  std::string writeError;  // why it could not be written ("" when it was)
};

struct ProbeToolVerdict {
  std::string tool;
  bool needed = false;
  std::string witness;  // the label of a win without it
};

struct ProbeFindings {
  std::string code;
  std::string cannotProbe;  // why the level could not be probed ("" when it was)
  std::vector<std::pair<std::string, std::string>> failedRuns;  // label, error
  std::vector<ProbeWin> wins;
  std::vector<ProbeToolVerdict> tools;
  std::vector<std::string> missingNeeds;  // --needs tools the level does not have
  std::vector<std::string> notSearched;   // tools the bounds left no full search without
  std::vector<std::string> leftOut;       // what the search bounds left out, in words
  size_t runs = 0;
  int seconds = 0;
  bool failed = false;  // a check asked for failed
};

// "not shown needed: TOOL, ..." for the tools the bounds left unsearched (some named).
std::string NotShownNeeded(const std::vector<std::string>& tools);

void PrintProbeText(const ProbeFindings& f, std::ostream& out);
void WriteProbeJson(const ProbeFindings& f, JsonWriter& json);
