/*
 * Builds the candidate runs of the idle, push, spot and without families, each a list of key
 * events with a label. A ProbeGrid sets the lengths and delays to try, and LevelTimes anchors them
 * to the frames where play and flow start. SpotCandidates picks sets of tools and hands them to
 * SpotCandidatesFor, which crosses them with places, facings and delays. CandidateScript writes a
 * candidate's events as a script for replay.
 */
#include "probe_families.h"

#include <algorithm>
#include <sstream>
#include <unordered_set>

#include "input/key_codes.h"
#include "levelpack/level_source.h"
#include "probe_events.h"
#include "session/script_writer.h"

namespace {
// Left to rest after a spot is reached: the cursor's last drift and a little more.
constexpr int64_t SettlePasses = 4;
constexpr int64_t Pass = ProbePass;

// Turns the cursor to face key's side with two one-pass taps that cancel each other's
// speed (first away, then toward).
int64_t Face(EventList& list, int64_t at, uint16_t key) {
  // From frame 100 facing left: right is held from 100 to 103, left from 103 to 106, and 106 is
  // returned. The tap toward key must come last, as it leaves the facing.
  list.Down(at, OppositeArrow(key));
  list.Up(at + Pass, OppositeArrow(key));
  list.Down(at + Pass, key);
  list.Up(at + 2 * Pass, key);
  return at + 2 * Pass;
}
}  // namespace

ProbeGrid FastGrid() {
  ProbeGrid grid;
  grid.pushPasses = {1, 2, 3, 4, 6, 8, 11, 15, 20};
  grid.spotPasses = {0, 2, 4, 7, 11, 16};
  grid.climbPasses = {0};
  // -1 uses the tool as soon as the cursor is ready; other values count frames from the start of
  // the flow.
  grid.useDelays = {-1, 320};
  // A tap each way (it sets the facing and drifts about 4 pixels), two parked pushes
  // each way (about 22 and 46 pixels), a climb and a wait.
  grid.earlyMoves = {{VK_LEFT, 1, false}, {VK_RIGHT, 1, false}, {VK_LEFT, 9, true}, {VK_RIGHT, 9, true},
                     {VK_LEFT, 13, true}, {VK_RIGHT, 13, true}, {VK_UP, 8, false},  {0, 10, false}};
  return grid;
}

// Gives 37 early moves: 13 for each side, 6 climbs and 5 waits. Early sequences multiply with each
// further move, so an added entry costs far more there than in pushPasses, where it adds 4 runs.
ProbeGrid DeepGrid() {
  ProbeGrid grid;
  for (uint16_t key : {uint16_t(VK_LEFT), uint16_t(VK_RIGHT)}) {
    for (int p : {1, 2, 4, 6}) grid.earlyMoves.push_back({key, p, false});
    for (int p : {2, 3, 4, 5, 6, 7, 9, 11, 14}) grid.earlyMoves.push_back({key, p, true});
  }
  for (int p : {3, 5, 8, 12}) grid.earlyMoves.push_back({VK_UP, p, false});
  for (int p : {4, 8}) grid.earlyMoves.push_back({VK_UP, p, true});
  for (int p : {3, 6, 10, 15, 21}) grid.earlyMoves.push_back({0, p, false});
  for (int p = 1; p <= 40; ++p) grid.pushPasses.push_back(p);
  grid.spotPasses = {0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 17, 20, 24};
  grid.climbPasses = {0, 4, 8};
  grid.useDelays = {-1, 0, 160, 320, 640, 1280, 1920};
  return grid;
}

const char* FamilyName(ProbeFamily family) {
  switch (family) {
    case ProbeFamily::Idle: return "idle";
    case ProbeFamily::Push: return "push";
    case ProbeFamily::Spot: return "spot";
    case ProbeFamily::Without: return "without";
    case ProbeFamily::Early: return "early";
    case ProbeFamily::Swapped: return "swapped";
  }
  return "?";
}

std::vector<ProbeCandidate> IdleCandidates() {
  ProbeCandidate idle;
  idle.family = ProbeFamily::Idle;
  idle.label = "idle";
  // Marked as one action though it has none, so that a win by doing nothing counts among the
  // cheapest.
  idle.oneAction = true;
  return {idle};
}

std::vector<ProbeCandidate> PushCandidates(const LevelTimes& times, const ProbeGrid& grid) {
  std::vector<ProbeCandidate> out;
  for (uint16_t key : {uint16_t(VK_LEFT), uint16_t(VK_RIGHT)})
    for (int passes : grid.pushPasses)
      for (bool brake : {false, true}) {
        EventList list;
        Push(list, times.playStart, key, passes, brake);
        ProbeCandidate c;
        c.family = ProbeFamily::Push;
        // The label names all that varies, in frames instead of passes, because it also becomes
        // the name of the win's script file; equal labels would share one file.
        c.label = std::string("push-") + ArrowName(key) + "-" + std::to_string(passes * Pass) + (brake ? "-parked" : "-glide");
        c.events = list.events;
        c.oneAction = true;
        out.push_back(c);
      }
  return out;
}

std::vector<ProbeCandidate> SpotCandidates(const LevelTimes& times, const ProbeGrid& grid,
                                           const std::vector<int32_t>& inventory, bool onlyAtStart,
                                           const std::vector<int32_t>& removed, size_t maxTools) {
  // The subsets are bit masks of an unsigned.
  const size_t n = std::min({inventory.size(), maxTools, size_t(16)});
  std::vector<std::vector<size_t>> uses;
  // Starts at 1, as mask 0 would use no tool. Three tools give masks 1 to 7, and the cap of 16
  // keeps the count to 65535. With no tools uses stays empty, and only the bare spots are left.
  for (unsigned subset = 1; subset < (1u << n); ++subset) {
    // Clearing the lowest set bit leaves 0 for a single tool: 4 & 3 is 0 and stays, 6 & 5 is 4 and
    // is skipped.
    if (onlyAtStart && (subset & (subset - 1)) != 0) continue;  // one tool only
    std::vector<size_t> use;
    for (size_t i = 0; i < n; ++i)
      if (subset & (1u << i)) use.push_back(i);
    uses.push_back(use);
  }
  SpotUses how;
  // The family follows from removed, and JudgeTools relies on it: a win without a tool counts
  // against that tool only as Without.
  how.family = removed.empty() ? ProbeFamily::Spot : ProbeFamily::Without;
  how.prefix = removed.empty() ? "spot" : "without-" + JoinedToolNames(removed);
  how.removed = removed;
  how.onlyAtStart = onlyAtStart;
  how.bareSpots = true;
  return SpotCandidatesFor(times, grid, inventory, uses, how);
}

std::vector<ProbeCandidate> SpotCandidatesFor(const LevelTimes& times, const ProbeGrid& grid,
                                              const std::vector<int32_t>& inventory,
                                              const std::vector<std::vector<size_t>>& uses, const SpotUses& how) {
  std::vector<ProbeCandidate> out;
  const bool onlyAtStart = how.onlyAtStart;
  struct Spot {
    uint16_t key;
    int passes;
    int climb;
  };
  std::vector<Spot> spots;
  for (int passes : grid.spotPasses)
    for (int climb : onlyAtStart ? std::vector<int>{0} : grid.climbPasses)
      for (uint16_t key : {uint16_t(VK_LEFT), uint16_t(VK_RIGHT)}) {
        if (passes == 0 && key == VK_RIGHT) continue;  // staying put has no side
        if (onlyAtStart && passes != 0) continue;
        // FastGrid gives 11 spots: the start, and five distances to each side. onlyAtStart leaves
        // just the start, which needs the 0 in spotPasses.
        spots.push_back({key, passes, climb});
      }
  for (const Spot& spot : spots) {
    // The way to the spot, built once; each candidate at this spot copies it and adds its own turn
    // and tools.
    EventList reach;
    int64_t at = times.playStart;
    std::string place = spot.passes == 0 ? "start" : std::string(ArrowName(spot.key)) + "-" + std::to_string(spot.passes * Pass);
    if (spot.passes > 0) at = Push(reach, at, spot.key, spot.passes, true);
    if (spot.climb > 0) {
      reach.Down(at, VK_UP);
      at += spot.climb * Pass;
      reach.Up(at, VK_UP);
      place += "-up-" + std::to_string(spot.climb * Pass);
    }
    const bool moved = spot.passes > 0 || spot.climb > 0;
    // A cursor that moved gets 12 frames to come to rest; one that stayed at the start is ready at
    // once.
    const int64_t ready = moved ? at + SettlePasses * Pass : at;
    // The spot alone: the parked cursor may be all a level needs.
    if (moved && how.bareSpots) {
      ProbeCandidate c;
      c.family = how.family;
      c.label = how.prefix + "-" + place + "-no-tool";
      c.events = reach.events;
      c.removedTools = how.removed;
      out.push_back(c);
    }
    for (const std::vector<size_t>& use : uses) {
      // Facing: turned either way with two taps; where the cursor starts also as it
      // stands, which is the one-action use (and all that onlyAtStart tries).
      for (int facing = moved ? 1 : 0; facing < (onlyAtStart ? 1 : 3); ++facing) {
        for (int64_t delay : grid.useDelays) {
          EventList list = reach;
          // A tool is not used before the cursor is ready: with flow at 400, delay 0 and a spot
          // ready at 460, the use falls on 460, the same frame as for delay -1.
          int64_t useFrame = delay < 0 ? ready : std::max(ready, times.flowStart + delay);
          std::string face = "as-is";
          if (facing > 0) {
            const uint16_t key = facing == 1 ? VK_LEFT : VK_RIGHT;
            // The turn begins at the use frame and pushes the use itself 6 frames later; the label
            // shows that later frame.
            useFrame = Face(list, useFrame, key);
            face = std::string("face-") + ArrowName(key);
          }
          const std::string tools = UseToolsInOrder(list, useFrame, inventory, use);
          ProbeCandidate c;
          c.family = how.family;
          c.label = how.prefix + "-" + place + "-" + face + "-at-" + std::to_string(useFrame) + "-" + tools;
          c.events = list.events;
          c.removedTools = how.removed;
          // Moving, turning or a second tool each make it more than one action. Waiting for the
          // delay does not.
          c.oneAction = !moved && facing == 0 && use.size() == 1;
          out.push_back(c);
        }
      }
    }
  }
  // Two delays can give the same frame (a late spot): keep one run of each.
  std::vector<ProbeCandidate> unique;
  // Equal labels mean the same place, facing, frame and tool names. So two copies of one tool in
  // the inventory also collapse into one run; the first is kept, and the order stays.
  std::unordered_set<std::string> labels;
  for (ProbeCandidate& c : out)
    if (labels.insert(c.label).second) unique.push_back(std::move(c));
  return unique;
}

// The lines starting with # are notes for the reader. The removed tools are named there because
// the events alone would not replay the win on the full inventory.
std::string CandidateScript(const ProbeCandidate& candidate, const std::string& code) {
  std::ostringstream out;
  out << "# vamo-levels probe: " << FamilyName(candidate.family) << " " << candidate.label << "\n";
  if (!candidate.removedTools.empty())
    out << "# played with the inventory less " << JoinedToolNames(candidate.removedTools)
        << ": edit the level's tools to replay it\n";
  out << "# replay: vamo-replay --code " << code << " --script THIS_FILE --until won GAME_DIR\n";
  ScriptWriter writer(out);
  for (const ScriptEvent& e : candidate.events) {
    switch (e.kind) {
      case ScriptEvent::Kind::KeyDown: writer.KeyDown(e.frame, e.key); break;
      case ScriptEvent::Kind::KeyUp: writer.KeyUp(e.frame, e.key); break;
      // Press events, such as the tool keys, end up here as a single key action instead of a down
      // and an up.
      default: writer.Action(e.frame, "key " + ScriptKeyName(e.key)); break;
    }
  }
  return out.str();
}
