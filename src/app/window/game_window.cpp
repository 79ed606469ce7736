#include "app/window/game_window.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/core/game_loop.h"
#include "app/core/game_screen_resize.h"
#include "app/core/startup.h"
#include "app/core/window_hooks.h"
#include "session/session_player.h"
#include "session/session_recorder.h"
#include "state/uvamo.h"
#include "app/window/fullscreen_choice.h"
#include "app/window/fullscreen_layout.h"
#include "app/window/gamepads.h"
#include "app/window/key_mapping.h"
#include "app/window/window_error_box.h"
#include "app/window/x11_size_hints.h"
#include "input/input_handlers.h"
#include "settings/settings_dialog.h"
#include "platform/sdl/cp1250_text.h"
#include "platform/sdl/sdl_bitmap_convert.h"
#include "platform/tick_counter.h"
#include "presentation/sdl/artwork_loader.h"
#include "presentation/overlay_layers.h"
#include "sound/sound.h"

namespace {
constexpr int WindowLeft = 160;
constexpr int WindowTop = 49;
constexpr int ClientWidth = 800;
constexpr int ClientHeight = 600;
// A window that has no focus this long after it was shown is on a display without a
// window manager, which never hands out the focus: the window takes it itself.
constexpr uint32_t FocusWaitMillis = 300;
// The ordinary event handling wakes this often to notice the focus wait running out.
constexpr int IdleWaitMillis = 50;


// An OpenGL "accelerated" renderer that rasterises on the CPU (Mesa's llvmpipe on a
// display without a graphics card, such as Xvfb) costs far more than SDL's own
// software renderer, which the window stretches for on the CPU itself.
bool RasterisesOnCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strncmp(info.name, "opengl", 6) != 0) return false;
  using GetStringFn = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  constexpr unsigned int GlRenderer = 0x1F01;
  const char* name = reinterpret_cast<const char*>(getString(GlRenderer));
  return name != nullptr && (SDL_strstr(name, "llvmpipe") != nullptr || SDL_strstr(name, "softpipe") != nullptr ||
                             SDL_strstr(name, "Software Rasterizer") != nullptr);
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  // A renderer the player chose with SDL's own setting is taken as it is.
  const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr || chosen || !RasterisesOnCpu(renderer)) return renderer;
  SDL_DestroyRenderer(renderer);
  // The window's own pixels, not a GL texture standing in for them.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return renderer != nullptr ? renderer : SDL_CreateRenderer(window, -1, 0);
}
}  // namespace


MainWindow::MainWindow(FrameStepTickSource& clock)
    : frameClock_(clock), timers_([this] { FormResize(true); }) {}

MainWindow::~MainWindow() {
  frameClock_.SetWaitInterrupt(nullptr);
  RemoveServices();
  pads_.reset();
  views_.reset();
  if (arrow_ != nullptr) SDL_FreeCursor(arrow_);
  if (hand_ != nullptr) SDL_FreeCursor(hand_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool MainWindow::Create(std::string& error) {
  // The game's own 64 Hz frame clock paces the frames, never the display.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  // A normal top-level window: window managers keep it in the task bar and switcher.
  window_ = SDL_CreateWindow("Vamo", WindowLeft, WindowTop, ClientWidth, ClientHeight,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    error = std::string("Cannot open the window: ") + SDL_GetError();
    return false;
  }
  renderer_ = CreateRenderer(window_);
  if (renderer_ == nullptr) {
    error = std::string("Cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  views_ = std::make_unique<ViewRenderer>(renderer_);
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);

  Bitmap32 icon;
  std::string iconError;
  if (LoadWindowIcon(icon, iconError)) {
    if (SDL_Surface* surface = BitmapToSurface(icon)) {
      SDL_SetWindowIcon(window_, surface);
      SDL_FreeSurface(surface);
    }
  }
  const TWindowSize smallest = AllowedSize(TWindowSize{0, 0});
  SDL_SetWindowMinimumSize(window_, smallest.Width, smallest.Height);
  SetAspectSizeHints(window_, smallest.Width, smallest.Height);
  // Typed text is not used: keys arrive as key events only.
  SDL_StopTextInput();

  // Without controller support the game simply has no gamepads.
  pads_ = std::make_unique<Gamepads>();
  pads_->Start();
  InstallServices();
  UpdateRenderScale();
  ApplyLayout(ClientSize());
  return true;
}

void MainWindow::InstallServices() {
  // The program's entries (sound device, settings dialog, seed) stay; the window adds
  // its own.
  PlatformServices table = Services();
  table.Clock = &frameClock_;
  table.ErrorBox = [this](const std::string& text) { ShowError(text); };
  table.PointerShape = [this](TPointerShape shape) {
    gamePointer_ = shape;
    ApplyPointer();
  };
  table.CloseMainWindow = [this] { Close(); };
  table.TerminateApplication = [this] { terminated_ = true; };
  table.RepaintPanel = [this] { views_->UploadPanel(); };
  table.RepaintWindow = [this] {
    // Inside the game loop the next frame repaints within one frame step.
    if (!loopRunning_) RenderNow();
  };
  table.RepaintScreen = [this] {
    views_->DrawGameScreen(layout_);
    framePending_ = true;
    ApplyPointer();
  };
  services_.emplace(std::move(table));
}

void MainWindow::RemoveServices() { services_.reset(); }

TWindowSize MainWindow::ClientSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return TWindowSize{w, h};
}

void MainWindow::UpdateRenderScale() {
  // Layout and pointer work in window coordinates; a high-DPI display has more pixels.
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0 || ww <= 0 || wh <= 0) return;
  SDL_RenderSetScale(renderer_, float(pw) / float(ww), float(ph) / float(wh));
}

void MainWindow::SetPlayer(SessionPlayer* player) {
  player_ = player;
  if (player_ == nullptr) return;
  if (const auto screen = player_->StartScreen()) SizeForGameScreen(screen->first, screen->second);
  player_->SetScreenResizer([this](int32_t width, int32_t height) { SizeForGameScreen(width, height); });
  frameClock_.SetWaitInterrupt([this] { return PlaybackEndPending(); });
}

bool MainWindow::PlaybackEndPending() const {
  // Only looked at, not taken: the event step that follows handles them as usual.
  SDL_PumpEvents();
  SDL_Event events[64];
  if (SDL_PeepEvents(events, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) return true;
  const int windowEvents = SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
  for (int i = 0; i < windowEvents; ++i)
    if (events[i].window.event == SDL_WINDOWEVENT_CLOSE) return true;
  const int keys = SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN);
  for (int i = 0; i < keys; ++i) {
    const uint16_t key = VirtualKeyOf(events[i].key.keysym.sym, events[i].key.keysym.scancode);
    if (SessionPlayer::EndsPlayback(key)) return true;
  }
  return false;
}

void MainWindow::SizeForGameScreen(int32_t width, int32_t height) {
  // The game screen is the square as tall as the client area; a recording made on a
  // larger display is shown as large as this display allows.
  int32_t side = std::max(width, height);
  SDL_Rect usable;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0)
    side = std::min({side, usable.h, int32_t(int64_t(usable.w) * 4 / 5)});
  const TWindowSize client = AllowedSize(TWindowSize{0, side});
  SDL_SetWindowSize(window_, client.Width, client.Height);
  UpdateRenderScale();
  ApplyLayout(ClientSize());
}

void MainWindow::Show() {
  SDL_ShowWindow(window_);
  shownAt_ = SDL_GetTicks();
  // The size change of the window's creation: laid out at once, not a second later by
  // the timers, so the player never sees the window jump.
  FormResize(false);
  RestoreRememberedFullScreen();
  RenderNow();
}

void MainWindow::Run() {
  // The game loop runs once, from the end of the first completed start-up, and
  // handles every event from then on: nothing is handled in between, so a
  // recording's events all fall into the loop's event steps.
  if (!terminated_ && !loopStarted_) RunHostFrames(*this, *this, timers_);
}

bool MainWindow::ContinueAfterFrame() { return !afterFrame_ || afterFrame_(); }

bool MainWindow::IdleWait() {
  if (!focusSeen_ && !focusAsked_ && SDL_GetTicks() - shownAt_ >= FocusWaitMillis) AskForFocus();
  // Only waited for, not taken: the event step that follows handles what came.
  SDL_WaitEventTimeout(nullptr, IdleWaitMillis);
  return !terminated_;
}

void MainWindow::PlayerClosed() {
  // Watching a recording, closing ends the playback; playing, it is the player's own
  // close, which a recording keeps.
  if (player_ != nullptr) {
    EndPlayback();
    return;
  }
  if (recorder_ != nullptr && !closing_) recorder_->Close();
  Close();
}

void MainWindow::TakeFocus() {
  if (window_ == nullptr) return;
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);
  // The main window is the active one again whether or not a focus change reaches it
  // (without a window manager none does), so the sound setting applies now. A focus
  // event that follows only applies it once more.
  if (Initialised) FormActivate();
}

void MainWindow::AskForFocus() {
  focusAsked_ = true;
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);
}

void MainWindow::HandleStepInput() {
  // The pass's last frame goes on screen before the events can change the layout.
  PresentPendingFrame();
  FollowOutsideFullScreen();
  HandleDeferredInput();
  // Before the loop, the events after a completed start-up wait for the loop's first
  // event step, where a recording's events all fall.
  const bool idle = !loopStarted_;
  SDL_Event event;
  while (!terminated_ && !(idle && Initialised) && SDL_PollEvent(&event)) HandleEvent(event);
  // The recorded events of this step, where the recording's own input came (from the
  // loop's first event step on); the dialog's view, pumped next, then follows what
  // they did to its model.
  if (player_ != nullptr && !terminated_ && !idle) player_->DispatchDue(frameClock_.FramesBegun());
  if (Services().DialogEvents) Services().DialogEvents();
}

void MainWindow::EndPlayback() {
  // Not the game's own shut-down: that would save the settings the recording left.
  QuitRequested = true;
  MuteAllSound();
  terminated_ = true;
}

// Input that comes before the first activation (the pointer crossing the window while
// it waits for the focus) is kept for the event step after it, recording or not, so a
// recording's replay can hand it over at the same point. Playing back, the player's
// own input never reaches the game.
bool MainWindow::DefersInput(const SDL_Event& event) const {
  if (player_ != nullptr || activatedOnce_ || loopRunning_) return false;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
      return true;
    default:
      return false;
  }
}

void MainWindow::HandleDeferredInput() {
  std::vector<SDL_Event> events;
  events.swap(deferred_);
  for (const SDL_Event& event : events)
    if (!terminated_) HandleEvent(event);
}

void MainWindow::HandleEvent(const SDL_Event& event) {
  if (DefersInput(event)) {
    deferred_.push_back(event);
    return;
  }
  const uint32_t ourWindow = SDL_GetWindowID(window_);
  switch (event.type) {
    case SDL_QUIT:
      PlayerClosed();
      return;
    case SDL_WINDOWEVENT:
      if (event.window.windowID == ourWindow) HandleWindowEvent(event.window);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.windowID != ourWindow) return;
      if (HandleFullScreenKey(event.key)) return;
      // A held key's repeats are presses like the first.
      DeliverKey(event.type == SDL_KEYDOWN, VirtualKeyOf(event.key.keysym.sym, event.key.keysym.scancode));
      return;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.windowID != ourWindow) return;
      const TViewRect& kep = layout_.Kep;
      const int32_t x = event.motion.x - kep.Left, y = event.motion.y - kep.Top;
      pointerOverKep_ = x >= 0 && y >= 0 && x < kep.Width && y < kep.Height;
      if (pointerOverKep_ && player_ == nullptr) {
        if (recorder_ != nullptr) recorder_->PointerMoved(x, y);
        kepMouseMove(x, y);
      }
      ApplyPointer();
      return;
    }
    case SDL_MOUSEBUTTONDOWN: {
      if (event.button.windowID != ourWindow) return;
      const TViewRect& kep = layout_.Kep;
      const int32_t x = event.button.x - kep.Left, y = event.button.y - kep.Top;
      if (x >= 0 && y >= 0 && x < kep.Width && y < kep.Height && player_ == nullptr) {
        if (recorder_ != nullptr) recorder_->Click();
        kepMouseDown();
      }
      return;
    }
    default:
      if (pads_ != nullptr) pads_->HandleEvent(event, PadContext(), [this](const TPadAction& a) { HandlePadAction(a); });
      return;
  }
}

void MainWindow::DeliverKey(bool down, uint16_t key) {
  if (key == 0) return;
  if (player_ != nullptr) {
    if (down && SessionPlayer::EndsPlayback(key)) EndPlayback();
    return;
  }
  if (down) {
    if (recorder_ != nullptr) recorder_->KeyDown(key);
    FormKeyDown(key);
  } else {
    if (recorder_ != nullptr) recorder_->KeyUp(key);
    FormKeyUp(key);
  }
}

void MainWindow::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focusSeen_ = true;
      if (gate_.FocusGained(SDL_GetTicks())) Activate();
      return;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      views_->RedrawWhole();
      UpdateRenderScale();
      FormResize(false);
      if (!loopRunning_) RenderNow();
      return;
    case SDL_WINDOWEVENT_EXPOSED:
      // While the loop runs, the next frame repaints within one frame step.
      views_->RedrawWhole();
      if (!loopRunning_) RenderNow();
      return;
    case SDL_WINDOWEVENT_LEAVE:
      pointerOverKep_ = false;
      ApplyPointer();
      return;
    case SDL_WINDOWEVENT_CLOSE:
      PlayerClosed();
      return;
    default:
      return;
  }
}

void MainWindow::Activate() {
  // Playing back, the recording's own activations come with its events; the window's
  // only runs the start-up.
  if (player_ != nullptr && Initialised) return;
  if (recorder_ != nullptr) recorder_->Activated();
  activatedOnce_ = true;
  if (!CompleteActivation(startChoice_, timers_, usageError_)) {
    // The command line asked for a level the catalogue does not have: the run ends
    // at once, without saving the settings.
    QuitRequested = true;
    MuteAllSound();
    terminated_ = true;
  }
}

void MainWindow::Close() {
  // The close button, Esc on the menu and the exit button all end up here; the
  // shut-down runs once.
  if (closing_) return;
  closing_ = true;
  FormClose();
}

void MainWindow::FormResize(bool periodic) {
  const TWindowSize size = ClientSize();
  const uint32_t flags = SDL_GetWindowFlags(window_);
  const bool forced =
      fullScreen_ || (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
  const uint32_t tick = SDL_GetTicks();
  const std::optional<TWindowSize> wanted =
      periodic ? corrector_.Recheck(size, forced, tick) : corrector_.SizeReported(size, forced, tick);
  TWindowSize laidOut = size;
  if (wanted) {
    SDL_SetWindowSize(window_, wanted->Width, wanted->Height);
    const TWindowSize smallest = AllowedSize(TWindowSize{0, 0});
    SetAspectSizeHints(window_, smallest.Width, smallest.Height);
    // SDL may wait for the window system and take the new size at once, without a
    // later report: the request is answered now.
    const TWindowSize now = ClientSize();
    if (now == *wanted) {
      corrector_.SizeReported(now, forced, SDL_GetTicks());
      laidOut = now;
    }
  }
  ApplyLayout(laidOut);
}

void MainWindow::ApplyLayout(TWindowSize client) {
  const TViewLayout layout = fullScreen_ ? FullScreenLayout(client) : LayoutViews(client);
  const bool changed = !(layout == layout_);
  layout_ = layout;
  if (!changed) return;
  if (recorder_ != nullptr) recorder_->GameScreenResizing(layout_.Kep.Width, layout_.Kep.Height);
  // The visible layers are placed anew for the game screen's new size.
  ResizeGameScreen(layout_.Kep.Width, layout_.Kep.Height);
}

void MainWindow::FullScreenChanged(bool remember) {
  UpdateRenderScale();
  FormResize(false);
  if (!loopRunning_) RenderNow();
  if (!remember) return;
  std::string error;
  if (!SaveFullScreenChoice(fullScreen_, error))
    std::fprintf(stderr, "Vamo: cannot remember the full-screen choice: %s\n", error.c_str());
}

void MainWindow::RenderNow() {
  views_->RedrawWhole();
  views_->DrawGameScreen(layout_);
  views_->DrawPanel(layout_);
  views_->Present();
  framePending_ = false;
}

void MainWindow::PresentPendingFrame() {
  if (!framePending_) return;
  framePending_ = false;
  views_->DrawPanel(layout_);
  views_->Present();
}

void MainWindow::ShowError(const std::string& text) {
  const std::string shown = Cp1250ToUtf8(ErrorBoxText(text));
  // Also on stderr: a player who started the game from a terminal keeps the text.
  std::fprintf(stderr, "Vamo: %s\n", shown.c_str());
  std::fflush(stderr);
  if (recorder_ != nullptr) recorder_->ErrorShown(ErrorBoxText(text));
  if (player_ != nullptr) player_->ErrorShown(ErrorBoxText(text));
  if (ShowWindowErrorBox(window_, shown)) gate_.ErrorBoxClosed(SDL_GetTicks());
}

void MainWindow::ApplyPointer() {
  const TPointerShape shape = pointerOverKep_ ? gamePointer_ : crArrow;
  if (int(shape) == appliedPointer_) return;
  appliedPointer_ = int(shape);
  if (shape == crNone) {
    SDL_ShowCursor(SDL_DISABLE);
    return;
  }
  SDL_SetCursor(shape == crHandPoint && hand_ != nullptr ? hand_ : arrow_);
  SDL_ShowCursor(SDL_ENABLE);
}
