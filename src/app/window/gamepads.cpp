/*
 * Keeps the connected controllers open and turns their SDL events into actions for the caller's
 * sink. Each opened controller is stored under its joystick instance id with a mapper of its own,
 * so directions held on one pad do not mix with another's. HandleEvent opens and closes pads as
 * they come and go, and its result tells the caller whether the event was a controller event of a
 * kind handled here.
 */
#include "app/window/gamepads.h"

TPadButton PadButtonOf(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return TPadButton::A;
    case SDL_CONTROLLER_BUTTON_BACK: return TPadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return TPadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return TPadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return TPadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return TPadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return TPadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return TPadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return TPadButton::DpadRight;
    default: return TPadButton::Other;
  }
}

TPadAxis PadAxisOf(uint8_t sdlAxis) {
  if (sdlAxis == SDL_CONTROLLER_AXIS_LEFTX) return TPadAxis::LeftX;
  if (sdlAxis == SDL_CONTROLLER_AXIS_LEFTY) return TPadAxis::LeftY;
  return TPadAxis::Other;
}

// The controllers are closed before their subsystem is shut down. No sink is at hand here, so held
// keys get no key up, unlike in Close.
Gamepads::~Gamepads() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.Controller);
  pads_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Repeated calls initialise the subsystem once; after a failure the next call tries again.
bool Gamepads::Start() {
  if (!started_) started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  return started_;
}

bool Gamepads::HandleEvent(const SDL_Event& event, const TPadContext& context, const TSink& sink) {
  const auto tell = [&sink](const std::vector<TPadAction>& actions) {
    for (const TPadAction& action : actions) sink(action);
  };
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // event.cdevice.which is a device index here; the other events carry the id.
      SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
      // A controller that fails to open still counts as handled; its later events find no entry
      // and are dropped.
      if (controller == nullptr) return true;
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      if (pads_.count(id) != 0) {
        SDL_GameControllerClose(controller);  // already open: SDL counts the second open
        return true;
      }
      // The first use of the id creates the entry, with a fresh mapper that holds nothing.
      pads_[id].Controller = controller;
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(event.cdevice.which, sink);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const auto pad = pads_.find(event.cbutton.which);
      if (pad != pads_.end())
        tell(pad->second.Mapper.Button(PadButtonOf(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN,
                                       context));
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const auto pad = pads_.find(event.caxis.which);
      if (pad != pads_.end()) tell(pad->second.Mapper.Axis(PadAxisOf(event.caxis.axis), event.caxis.value, context));
      return true;
    }
    default:
      return false;
  }
}

// The releases go out before the entry is erased, since the mapper is the only record of what the
// pad held. An id that was never opened, or is already closed, is ignored.
void Gamepads::Close(SDL_JoystickID id, const TSink& sink) {
  const auto pad = pads_.find(id);
  if (pad == pads_.end()) return;
  for (const TPadAction& action : pad->second.Mapper.ReleaseAll()) sink(action);
  SDL_GameControllerClose(pad->second.Controller);
  pads_.erase(pad);
}
