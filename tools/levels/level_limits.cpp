/*
 * Compares the numbers that set a run's length with fixed limits and words each breach; the
 * refusal is built from that same list, so the two agree on which levels can be played.
 */
#include "level_limits.h"

#include "world/particles.h"

std::vector<std::string> RunLengthProblems(const TLevelEntry& e) {
  std::vector<std::string> problems;
  if (e.ParticleTotal > MaxParticles) {
    problems.push_back("the particle total " + std::to_string(e.ParticleTotal) + " is more than the game ever emits (" +
                       std::to_string(MaxParticles) + ")");
  }
  // Both ends are allowed: flow rates of 1 and 50 pass, 0 and 51 do not.
  if (e.FlowRate < MinFlowRate || e.FlowRate > MaxFlowRate) {
    problems.push_back("the flow rate " + std::to_string(e.FlowRate) + " is outside " + std::to_string(MinFlowRate) +
                       " to " + std::to_string(MaxFlowRate) + " particles per pass");
  }
  if (e.HoldTime < MinHoldTime || e.HoldTime > MaxHoldTime) {
    problems.push_back("the hold time " + std::to_string(e.HoldTime) + " ms is outside " + std::to_string(MinHoldTime) +
                       " to " + std::to_string(MaxHoldTime) + " ms");
  }
  return problems;
}

std::string RunLengthRefusal(const TLevelEntry& entry) {
  const std::vector<std::string> problems = RunLengthProblems(entry);
  if (problems.empty()) return "";
  std::string text;
  // text is empty only before the first problem, so two problems join as "a; b".
  for (const std::string& p : problems) text += (text.empty() ? "" : "; ") + p;
  return text + "; a run of it would not end in any reasonable time, so it is not played";
}
