/*
 * Plays a loaded script: its start tick and steps drive the clock, and its events go to the game
 * as their frames begin. Load comes first, since the other steps read script_.
 */
#include "session/session_player.h"


#include "app/core/startup.h"
#include "input/key_codes.h"
#include "platform/tick_counter.h"
#include "session/state_report.h"
#include "session/script_dispatch.h"

// Resetting next_ with the script makes a second Load start at its first event.
bool SessionPlayer::Load(const std::string& path, std::string& error) {
  script_ = RecordedScript{};
  next_ = 0;
  return ReadRecordedScript(path, script_, error);
}

// Without these lines the script starts where vamo-replay does by default.
uint32_t SessionPlayer::StartTick() const { return script_.startTick.value_or(DefaultScriptStartTick); }

void SessionPlayer::Attach(FrameStepTickSource& clock) { clock.FollowSteps(script_.steps); }

// Only a missing seed takes the default; a recorded 0 is kept.
uint32_t SessionPlayer::Seed() const { return script_.seed.value_or(DefaultScriptSeed); }

void SessionPlayer::DispatchDue(int64_t framesBegun) { DispatchDueEvents(script_.events, next_, framesBegun, resize_); }

bool SessionPlayer::WriteReport(const std::string& path, int64_t framesBegun, std::string& error) const {
  return WriteReplayReport(path, framesBegun, errors_, error);
}

bool SessionPlayer::EndsPlayback(uint16_t key) { return key == VK_ESCAPE; }
