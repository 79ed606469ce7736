// The main window on SDL2: one resizable top-level window "Vamo" whose client area
// holds the game screen `kep` and the data panel `kep2`. It runs the application: the
// window system's ordinary event handling until a start-up completes, then the game
// loop, whose event step it provides, until the application is told to terminate.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/activation.h"
#include "app/core/event_step.h"
#include "app/core/window_timers.h"
#include "app/window/activation_gate.h"
#include "app/window/view_renderer.h"
#include "app/window/window_layout.h"
#include "platform/frame_step_tick_source.h"
#include "platform/platform_hooks.h"
#include "platform/services.h"

class SessionRecorder;
class SessionPlayer;
struct TPadAction;
struct TPadContext;

// The window hosts the game's frame (app/core/event_step.h): its event steps take the
// window's own events, and playing back, the recording's.
class MainWindow final : private InputSource, private FrameHost {
 public:
  // clock: the game's millisecond counter, moving with the frame clock.
  explicit MainWindow(FrameStepTickSource& clock);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Creates the window, its renderer and cursors and installs the window's services
  // (clock, repaints, pointer, error box, close and terminate) over the program's.
  bool Create(std::string& error);
  // Shows the window and lays it out for its first size.
  void Show();
  // Handles events until the application is told to terminate.
  void Run();
  // Makes the window the active one again after the settings dialog closed: brought
  // to the front with the keyboard focus, and the activation applies the sound setting.
  void TakeFocus();

  // Recording: every input event is reported to the recorder right before its handler.
  void SetRecorder(SessionRecorder* recorder) { recorder_ = recorder; }
  // Playing back: the recording's events reach the game, the player's own do not
  // (except Esc and closing the window, which end the playback). The window takes the
  // recording's game screen size.
  void SetPlayer(SessionPlayer* player);
  // What starts right after the first completed start-up (before the loop's first
  // pass), as vamo-replay starts its --level there.
  void SetStartChoice(StartChoice choice) { startChoice_ = std::move(choice); }
  // After every frame of the game loop; false ends the loop there (the page ends a
  // playback where vamo-replay ends the same recording, and measures its frames).
  void SetAfterFrame(std::function<bool()> afterFrame) { afterFrame_ = std::move(afterFrame); }
  // A --level the catalogue does not have ended the run: the usage error, or "".
  const std::string& UsageError() const { return usageError_; }

 private:
  void HandleEvent(const SDL_Event& event);
  bool DefersInput(const SDL_Event& event) const;
  void HandleDeferredInput();
  void HandleWindowEvent(const SDL_WindowEvent& event);
  // The host frame's parts: the window's input of an event step, waiting for events
  // before the start-up, the loop running and a frame going on screen.
  void HandleStepInput() override;
  bool Ended() const override { return terminated_; }
  bool IdleWait() override;
  void LoopStarting() override { loopStarted_ = loopRunning_ = true; }
  void LoopEnded() override { loopRunning_ = false; }
  void PresentFrame() override { PresentPendingFrame(); }
  bool ContinueAfterFrame() override;
  void Activate();
  void AskForFocus();
  void Close();
  void PlayerClosed();
  void FormResize(bool periodic);
  void ApplyLayout(TWindowSize client);
  TWindowSize ClientSize() const;
  void UpdateRenderScale();
  void RenderNow();
  void PresentPendingFrame();
  void ShowError(const std::string& text);
  void ApplyPointer();
  void EndPlayback();
  void SizeForGameScreen(int32_t width, int32_t height);
  // Esc, a close or SIGTERM waits in the queue: a long recorded wait ends for it.
  bool PlaybackEndPending() const;
  // The window's entries of the services table, installed from Create to destruction.
  void InstallServices();
  void RemoveServices();
  // Full screen (game_window_fullscreen.cpp): F11 and Alt+Enter toggle it; the choice
  // is remembered for the next run.
  bool HandleFullScreenKey(const SDL_KeyboardEvent& event);
  // A key as the key handlers take it, from the keyboard or a gamepad.
  void DeliverKey(bool down, uint16_t key);
  // Gamepads (game_window_gamepad.cpp): their actions reach the same handlers.
  TPadContext PadContext() const;
  void HandlePadAction(const TPadAction& action);
  void SetFullScreen(bool on, bool remember);
  // After full screen was switched: the layout and the picture for the new state, and
  // the choice saved when remember is set (the desktop's and the browser's alike).
  void FullScreenChanged(bool remember);
  // Where full screen is the window system's to switch (the browser), the window
  // follows it there in each event step; the desktop's is switched by the game only.
  void FollowOutsideFullScreen();
  void RestoreRememberedFullScreen();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<ViewRenderer> views_;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  FrameStepTickSource& frameClock_;
  std::unique_ptr<class Gamepads> pads_;
  std::optional<ScopedServices> services_;
  WindowTimers timers_;
  SessionRecorder* recorder_ = nullptr;
  SessionPlayer* player_ = nullptr;
  std::vector<SDL_Event> deferred_;
  bool activatedOnce_ = false;

  TViewLayout layout_;
  ResizeCorrector corrector_;
  ActivationGate gate_;
  TPointerShape gamePointer_ = crArrow;
  bool pointerOverKep_ = false;
  int appliedPointer_ = -1;
  bool focusSeen_ = false;
  bool focusAsked_ = false;
  uint32_t shownAt_ = 0;
  bool loopStarted_ = false;
  bool loopRunning_ = false;
  bool framePending_ = false;
  bool closing_ = false;
  bool terminated_ = false;
  bool fullScreen_ = false;
  SDL_Rect windowedPlace_{};  // the window's place and size before full screen
  std::function<bool()> afterFrame_;
  StartChoice startChoice_;
  std::string usageError_;
};
