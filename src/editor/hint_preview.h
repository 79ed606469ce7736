// The level's four panel lines drawn as the data panel draws them during play: on the
// panel's own background, in the game's font at 12 points, at the panel's places.
#pragma once

#include <string>

#include "state/uvamo.h"
#include "platform/bitmap32.h"

// The panel strip from y = HintPreviewTop to HintPreviewBottom, 200 pixels wide. Needs
// the artwork (LoadArtwork) and the SDL text services. False with error otherwise.
inline constexpr int32_t HintPreviewTop = 380;
inline constexpr int32_t HintPreviewBottom = 500;
bool RenderHintPreview(const TLevelTexts& cp1250Lines, Bitmap32& preview, std::string& error);
