// The colours an author paints with, each named by what the game makes of it, and the
// class of any pixel for the status bar.
#pragma once

#include <cstdint>
#include <span>
#include <string>

struct PaletteColour {
  const char* Name;   // what the author reads in the palette
  int32_t Packed;     // R + 256 G + 65536 B, the value the game reads
};

// Empty, floor, goal and the source marker first (exact colours), then light terrain
// (worn by water, passable for the cursor, ice among it) and hard terrain shades.
std::span<const PaletteColour> FieldPalette();

// The palette entry named `name` (case-insensitive); false when there is none.
bool PaletteColourNamed(const std::string& name, int32_t& packed);

// "empty", "floor", "goal", "source marker", "water", "light terrain" or "hard terrain":
// the field's own colour tests applied to a packed pixel.
const char* ColourClassName(int32_t packed);

inline constexpr int32_t PackedRgb(int32_t r, int32_t g, int32_t b) { return r + 256 * g + 65536 * b; }

// The canvas around the field: a muted mauve that no palette colour is near (Hard
// slate, a grey, least of all), so that no painted pixel looks like the backdrop.
inline constexpr int32_t CanvasBackdrop = PackedRgb(128, 96, 128);
