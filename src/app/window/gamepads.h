// The game controllers on SDL's game controller API: every controller is opened as it
// is plugged in (those present at start arrive the same way) and closed when it goes,
// releasing what it held. Their events become the mapped keys and clicks.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>

#include "app/window/gamepad_mapping.h"

class Gamepads {
 public:
  using TSink = std::function<void(const TPadAction&)>;

  Gamepads() = default;
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Starts SDL's controller support; false (and no gamepads) when it cannot start.
  bool Start();
  // Handles a controller event, telling the sink what it means in the context; false
  // for any other event.
  bool HandleEvent(const SDL_Event& event, const TPadContext& context, const TSink& sink);

 private:
  struct TPad {
    SDL_GameController* Controller = nullptr;
    GamepadMapper Mapper;
  };
  void Close(SDL_JoystickID id, const TSink& sink);

  bool started_ = false;
  std::map<SDL_JoystickID, TPad> pads_;
};

// SDL's buttons and axes as the mapping knows them.
TPadButton PadButtonOf(uint8_t sdlButton);
TPadAxis PadAxisOf(uint8_t sdlAxis);
