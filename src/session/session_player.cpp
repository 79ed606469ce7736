#include "session/session_player.h"

#include "app/core/startup.h"
#include "input/key_codes.h"
#include "session/script_dispatch.h"

bool SessionPlayer::Load(const std::string& path, std::string& error) {
  script_ = RecordedScript{};
  next_ = 0;
  return ReadRecordedScript(path, script_, error);
}

// Without these lines the script starts where vamo-replay does by default.
uint32_t SessionPlayer::StartTick() const { return script_.startTick.value_or(DefaultScriptStartTick); }

void SessionPlayer::Attach(FrameStepTickSource& clock) {
  SetSeedSource([seed = script_.seed.value_or(DefaultScriptSeed)] { return seed; });
  clock.FollowSteps(script_.steps);
}

void SessionPlayer::DispatchDue(int64_t framesBegun) {
  while (next_ < script_.events.size() && script_.events[next_].frame < framesBegun) {
    const ScriptEvent& event = script_.events[next_++];
    DispatchScriptEvent(event);
    if (event.kind == ScriptEvent::Kind::Screen && resize_) resize_(event.x, event.y);
  }
}

bool SessionPlayer::EndsPlayback(uint16_t key) { return key == VK_ESCAPE; }
