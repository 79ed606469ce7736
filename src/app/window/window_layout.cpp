#include "app/window/window_layout.h"

#include <algorithm>

#include "platform/rounding.h"

int32_t WidthForHeight(int32_t height) {
  // 1.25 is exact in binary, so the product's halves really are halves.
  return int32_t(RoundHalfEven(double(height) * 1.25));
}

TWindowSize AllowedSize(TWindowSize requested) {
  const int32_t height = std::max(requested.Height, MinWindowHeight);
  return TWindowSize{WidthForHeight(height), height};
}

TViewLayout LayoutViews(TWindowSize client) {
  const int32_t h = std::max(client.Height, 0);
  const int32_t w = std::max(client.Width, 0);
  TViewLayout layout;
  layout.Kep = TViewRect{0, 0, h, h};
  layout.Kep2 = TViewRect{h, 0, std::max(w - h, 0), h};
  return layout;
}

std::optional<TWindowSize> ResizeCorrector::Correct(TWindowSize size, bool forced, uint32_t now) {
  requested_.reset();
  if (forced) return std::nullopt;
  const TWindowSize wanted = AllowedSize(size);
  if (wanted == size) return std::nullopt;
  requested_ = wanted;
  requestedAt_ = now;
  return wanted;
}

std::optional<TWindowSize> ResizeCorrector::SizeReported(TWindowSize size, bool forced, uint32_t now) {
  // Our own size coming back, or the window manager's reply to the request: taken as
  // it is. (The window system may also have taken our size without a report.)
  if (requested_ && (size == *requested_ || AwaitingAnswer(now))) {
    answered_ = size;
    requested_.reset();
    return std::nullopt;
  }
  answered_.reset();
  return Correct(size, forced, now);
}

std::optional<TWindowSize> ResizeCorrector::Recheck(TWindowSize size, bool forced, uint32_t now) {
  if (AwaitingAnswer(now) || (answered_ && *answered_ == size)) return std::nullopt;
  if (requested_ && size == *requested_) {
    answered_ = size;
    requested_.reset();
    return std::nullopt;
  }
  return Correct(size, forced, now);
}
