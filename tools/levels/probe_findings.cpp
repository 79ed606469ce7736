/*
 * Renders the finished findings of one level's probe, either as text lines that each start with
 * the level's code or as one JSON object. Both writers only read the findings and judge nothing
 * themselves: wins, tool verdicts and the failed flag must be filled in before the call. A reason
 * in cannotProbe ends either report early, so the other fields are then ignored. The text shortens
 * a long list of unsearched tools through NotShownNeeded, while the JSON names them all.
 */
#include "probe_findings.h"

#include "levelpack/json_writer.h"
#include "level_run.h"

std::string NotShownNeeded(const std::vector<std::string>& tools) {
  // Caps the names so the line stays readable: 14 tools give 12 names and "and 2 more". The
  // subtraction below runs only when size exceeds Shown, so the unsigned result cannot wrap.
  constexpr size_t Shown = 12;
  std::string text = "not shown needed: ";
  for (size_t i = 0; i < tools.size() && i < Shown; ++i) text += (i ? ", " : "") + tools[i];
  if (tools.size() > Shown) text += " and " + std::to_string(tools.size() - Shown) + " more";
  return text + (tools.size() == 1 ? " (the search without it was left out)" : " (the searches without them were left out)");
}

void PrintProbeText(const ProbeFindings& f, std::ostream& out) {
  const std::string& code = f.code;
  if (!f.cannotProbe.empty()) {
    out << code << ": cannot probe: " << f.cannotProbe << "\n";
    return;
  }
  for (const auto& [label, error] : f.failedRuns) out << code << ": run " << label << " failed: " << error << "\n";
  for (const ProbeWin& w : f.wins) {
    // A failed write does not hide the win: the WIN line still follows, with the script path it
    // was meant for.
    if (!w.writeError.empty()) out << code << ": " << w.writeError << "\n";
    out << code << ": WIN " << w.family << (w.oneAction ? " (one action)" : "") << " " << w.label << ": "
        << w.collected << "/" << w.goal << " at frame " << w.frame << ", " << FramesAsSeconds(w.framesAfterFlow)
        << " after the flow starts -> " << w.script << "\n";
  }
  for (const ProbeToolVerdict& t : f.tools) {
    if (t.needed)
      out << code << ": needs " << t.tool << " (nothing searched wins without it)\n";
    else
      out << code << ": can be won without " << t.tool << " (" << t.witness << ")\n";
  }
  for (const std::string& tool : f.missingNeeds)
    out << code << ": --needs " << tool << ": the level has no " << tool << "\n";
  // Guarded because NotShownNeeded would still return its full sentence, without names, for an
  // empty list.
  if (!f.notSearched.empty()) out << code << ": " << NotShownNeeded(f.notSearched) << "\n";
  for (const std::string& what : f.leftOut) out << code << ": left out: " << what << "\n";
  out << code << ": " << f.runs << " runs, " << f.wins.size() << " win(s), " << f.seconds << " s"
      << (f.failed ? ", CHECK FAILED" : "") << "\n";
}

// Adds one complete, closed object to the caller's writer, so the caller decides what surrounds it
// and when the text is taken out.
void WriteProbeJson(const ProbeFindings& f, JsonWriter& json) {
  json.BeginObject().Key("code").String(f.code);
  if (!f.cannotProbe.empty()) {
    // checkFailed is true here whatever f.failed holds, and none of the arrays are written, so a
    // reader must look for cannotProbe first.
    json.Key("cannotProbe").String(f.cannotProbe).Key("checkFailed").Bool(true).EndObject();
    return;
  }
  json.Key("failedRuns").BeginArray();
  for (const auto& [label, error] : f.failedRuns)
    json.BeginObject().Key("label").String(label).Key("error").String(error).EndObject();
  // From here each array is closed before the next key opens; empty ones are written too, so their
  // keys are present in every full report.
  json.EndArray().Key("wins").BeginArray();
  for (const ProbeWin& w : f.wins) {
    json.BeginObject().Key("family").String(w.family).Key("oneAction").Bool(w.oneAction).Key("label").String(w.label);
    json.Key("collected").Int(w.collected).Key("goal").Int(w.goal).Key("frame").Int(w.frame);
    json.Key("afterFlow").String(FramesAsSeconds(w.framesAfterFlow)).Key("script").String(w.script);
    if (!w.writeError.empty()) json.Key("writeError").String(w.writeError);
    json.EndObject();
  }
  json.EndArray().Key("tools").BeginArray();
  for (const ProbeToolVerdict& t : f.tools) {
    json.BeginObject().Key("tool").String(t.tool).Key("needed").Bool(t.needed);
    // Present only when needed is false, since a needed tool has no win to cite.
    if (!t.needed) json.Key("witness").String(t.witness);
    json.EndObject();
  }
  json.EndArray().Key("missingNeeds").BeginArray();
  for (const std::string& tool : f.missingNeeds) json.String(tool);
  json.EndArray();
  json.Key("notSearched").BeginArray();
  for (const std::string& tool : f.notSearched) json.String(tool);
  json.EndArray().Key("leftOut").BeginArray();
  for (const std::string& what : f.leftOut) json.String(what);
  json.EndArray();
  json.Key("runs").Int(int64_t(f.runs)).Key("seconds").Int(f.seconds).Key("checkFailed").Bool(f.failed);
  json.EndObject();
}
