// The main window's size rules and the layout of its two views, free of any window
// system so they can be tested as plain arithmetic. Sizes are in window coordinates.
#pragma once

#include <cstdint>
#include <optional>

struct TWindowSize {
  int32_t Width = 0;
  int32_t Height = 0;
  friend bool operator==(const TWindowSize&, const TWindowSize&) = default;
};

struct TViewRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  friend bool operator==(const TViewRect&, const TViewRect&) = default;
};

inline constexpr int32_t MinWindowHeight = 100;

// The width that belongs to a height: height × 1.25, halves to even (634 → 792).
int32_t WidthForHeight(int32_t height);

// The resize-request rule: the height at least 100, the width from the height.
TWindowSize AllowedSize(TWindowSize requested);

// The game screen `kep` and the data panel `kep2` of a client area: kep is the square
// as tall as the area at its top-left, kep2 the rest to its right. No size is ever
// negative; a client area too narrow for the square leaves kep2 empty.
struct TViewLayout {
  TViewRect Kep;
  TViewRect Kep2;
  bool FullScreen = false;  // the window covers the screen: a dark background around the views
  friend bool operator==(const TViewLayout&, const TViewLayout&) = default;
};
TViewLayout LayoutViews(TWindowSize client);

// Decides when the window asks the window system for the 5:4 size. The window system
// reports every size change; a size the player (or the window manager) made is
// corrected once, while the report that answers our own request is taken as it is:
// a correction is never corrected again, so a window manager that insists on its own
// size (tiling, a size step) cannot start a resize loop.
class ResizeCorrector {
 public:
  // A report that differs from our request counts as the window manager's answer to
  // it only this soon after the request; later ones are the player's own sizes.
  static constexpr uint32_t AnswerMillis = 500;

  // A size reported by the window system at tick `now`. `forced` means the window
  // manager holds the size (maximised, full screen): it is laid out as it is. Returns
  // the client size to ask for, if any.
  std::optional<TWindowSize> SizeReported(TWindowSize size, bool forced, uint32_t now);
  // The periodic re-layout: the current size checked again; a size that answered one
  // of our requests is left alone.
  std::optional<TWindowSize> Recheck(TWindowSize size, bool forced, uint32_t now);

 private:
  std::optional<TWindowSize> Correct(TWindowSize size, bool forced, uint32_t now);
  bool AwaitingAnswer(uint32_t now) const { return requested_ && uint32_t(now - requestedAt_) <= AnswerMillis; }

  std::optional<TWindowSize> requested_;  // asked for, answer not yet seen
  uint32_t requestedAt_ = 0;
  std::optional<TWindowSize> answered_;   // the window system's answer to our last request
};
