/*
 * Plays a level by giving the replay two callbacks: one may rewrite the level's tools after
 * start-up, the other reads the game's global state after a frame, notes when things first happen
 * and ends the run by returning false. The final totals come from the same globals once the replay
 * is over. ReadCatalogue takes the same route with no frames to play, just to copy the catalogue.
 */
#include "level_run.h"

#include <algorithm>
#include <sstream>

#include "state/uvamo.h"
#include "platform/tick_counter.h"
#include "replay_options.h"
#include "replay_run.h"
#include "world/water_source.h"

namespace {
// Edits the catalogue entry the run will start, so the level plays exactly as one drawn
// with that inventory: the removed tools taken out, or the tools put in another order.
void EditTools(const LevelRun& run) {
  for (size_t i = 1; i < LevelCatalogue.size(); ++i) {
    TLevelEntry& entry = LevelCatalogue[i];
    if (std::string(entry.Code) != run.code) continue;
    std::vector<int32_t> kept(1);  // slot 0 holds no tool
    // Removal applies to either source of tools and takes out every copy: removing 3 from 3, 5, 3
    // leaves only 5.
    for (int32_t tool : run.toolOrder.empty() ? InventoryOf(entry) : run.toolOrder)
      if (std::find(run.removedTools.begin(), run.removedTools.end(), tool) == run.removedTools.end())
        kept.push_back(tool);
    entry.ToolList = kept;
    // Slot 0 is not counted: a kept list of three entries means two tools.
    entry.ToolCount = int32_t(kept.size()) - 1;
  }
}
}  // namespace

LevelRunResult RunLevel(const LevelRun& run) {
  LevelRunResult result;
  ReplayOptions options;
  options.gameDir = run.gameDir;
  options.code = run.code;
  options.events = run.events;
  options.seed = run.seed;
  options.seedGiven = true;
  options.frames = run.frameLimit;
  options.framesGiven = true;
  if (!run.removedTools.empty() || !run.toolOrder.empty()) options.afterStartup = [&] { EditTools(run); };
  int64_t lastCollectionFrame = 0;
  int32_t lastCollected = 0;
  options.afterFrame = [&](int64_t frame) {
    // A run that leaves the level (or never reached it) has nothing more to show.
    if (!Playing || std::string(CurrentLevel.Code) != run.code) return false;
    result.started = true;
    result.framesRun = frame;
    const int64_t index = frame - 1;  // frames count from 0
    // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 is
    // 32 ms.
    if (result.playStartFrame < 0 && uint32_t(GetTickCount() - PlayState.StartTick) > LevelIntroMillis) result.playStartFrame = index;
    if (result.flowStartFrame < 0 && FlowOn) result.flowStartFrame = index;
    if (result.emissionEndFrame < 0 && FlowOn && PlayState.ParticleCount() >= CurrentLevel.ParticleTotal)
      result.emissionEndFrame = index;
    if (PlayState.Collected != lastCollected) {
      lastCollected = PlayState.Collected;
      lastCollectionFrame = index;
    }
    if (!result.won && PlayState.Collected >= CurrentLevel.Goal) {
      result.won = true;
      result.winFrame = index;
      result.emittedAtWin = PlayState.ParticleCount();
      if (!run.settleAfterWin) return false;
    }
    if (run.framesAfterEmission >= 0 && result.emissionEndFrame >= 0 &&
        index - result.emissionEndFrame >= run.framesAfterEmission)
      return false;
    // The quiet time counts from the later of the two events: with emission over at frame 1000 and
    // the last particle collected at 1200, the run stops at 1840.
    if (run.settleAfterWin && result.won && result.emissionEndFrame >= 0 &&
        index - std::max(lastCollectionFrame, result.emissionEndFrame) >= SettleFrames)
      return false;
    return true;
  };
  std::string json;
  // On failure the frame marks noted so far are returned with the error, but the totals stay 0.
  if (RunHeadlessReplay(options, json, result.error) != ReplayOk) return result;
  if (!result.started) result.error = "level " + run.code + " did not start";
  result.collected = PlayState.Collected;
  result.goal = CurrentLevel.Goal;
  result.particleTotal = CurrentLevel.ParticleTotal;
  return result;
}

bool ReadCatalogue(const std::string& gameDir, std::vector<TLevelEntry>& entries, std::string& error) {
  ReplayOptions options;
  options.gameDir = gameDir;
  options.frames = 0;
  options.framesGiven = true;
  bool read = false;
  options.afterStartup = [&] {
    entries = LevelCatalogue;
    read = true;
  };
  std::string json;
  if (RunHeadlessReplay(options, json, error) != ReplayOk) return false;
  // The replay can report success without having reached start-up, which only the flag shows.
  if (!read) error = "the game in '" + gameDir + "' did not start (is palyak.dat or beallit.dat missing or broken?)";
  return read;
}

std::vector<int32_t> InventoryOf(const TLevelEntry& entry) {
  std::vector<int32_t> tools;
  for (int32_t j = 1; j <= entry.ToolCount && j < int32_t(entry.ToolList.size()); ++j) tools.push_back(entry.ToolList[j]);
  return tools;
}

int64_t IdleFrameLimit(const TLevelEntry& entry) {
  // The intro and the hold, the emission at FlowRate particles a pass, a minute more,
  // and a second to spare; frames are 15.625 ms.
  const int64_t intro = LevelIntroMillis;
  // A negative hold time can cancel the intro but not push the sum below 0. A sum of 3000 ms gives
  // 192 frames, plus 64 to spare.
  const int64_t wait = (intro + std::max<int64_t>(entry.HoldTime, -intro)) * 64 / 1000 + 64;
  // Rounded up, so a last partial pass counts: 1001 particles at 10 a pass take 101 passes, for
  // which 303 frames are allowed below. A flow rate of 0 or less gives no passes instead of a
  // division by zero.
  const int64_t passes = entry.FlowRate > 0 ? (int64_t(std::max(entry.ParticleTotal, 0)) + entry.FlowRate - 1) / entry.FlowRate : 0;
  return wait + passes * 3 + FramesPerMinute + 64;
}

std::string FramesAsSeconds(int64_t frames) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(1);
  s << double(frames) / 64.0 << " s";
  return s.str();
}
