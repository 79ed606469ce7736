// How much room a text line takes on the data panel, measured with the game's own
// text renderer and font at the 12 points the panel uses for its four lines.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int32_t PanelTextPointSize = 12;
inline constexpr int32_t PanelTextLeft = 10;         // the panel draws every line at x 10
inline constexpr int32_t PanelFrameLeftColumn = 187;  // the dark right frame starts here

// Width in pixels from the text cell's left edge to just past its last inked pixel
// (0 for an empty or blank text). False (with error) when the font engine fails.
bool PanelTextInkWidth(const std::string& cp1250, int32_t& width, std::string& error);

// Most pixels a line may take so that it ends before the frame.
inline constexpr int32_t PanelTextRoom = PanelFrameLeftColumn - PanelTextLeft;
