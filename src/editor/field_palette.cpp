/*
 * Keeps the fixed table of paint colours, finds an entry by name, and sorts a packed pixel into a
 * class by running the field's colour tests in turn. The table and the classes are independent:
 * ColourClassName also answers for colours that are not in the palette.
 */
#include "editor/field_palette.h"

#include <array>
#include <cctype>

#include "world/field.h"

namespace {
// The size must match the entries: too many do not compile, and too few would leave null names for
// SameName to read.
constexpr std::array<PaletteColour, 20> Palette = {{
    {"Empty", EmptyColour},
    {"Floor", FloorColour},
    {"Goal", GoalColour},
    {"Source", SourceMarkerColour},
    {"Light grey", PackedRgb(216, 216, 216)},
    {"Light pale grey", PackedRgb(232, 232, 236)},
    {"Light ice", PackedRgb(220, 228, 244)},
    {"Light pale blue", PackedRgb(200, 215, 240)},
    {"Light sky", PackedRgb(170, 195, 250)},
    {"Light blue", PackedRgb(120, 160, 230)},
    {"Light deep blue", PackedRgb(86, 91, 255)},
    {"Boundary", LightBoundary},
    {"Hard grey", PackedRgb(214, 214, 214)},
    {"Hard slate", PackedRgb(150, 150, 160)},
    {"Hard charcoal", PackedRgb(60, 60, 70)},
    {"Hard sand", PackedRgb(230, 225, 200)},
    {"Hard ochre", PackedRgb(200, 170, 120)},
    {"Hard brown", PackedRgb(140, 100, 60)},
    {"Hard moss", PackedRgb(60, 120, 60)},
    {"Hard brick", PackedRgb(200, 40, 40)},
}};

bool SameName(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    // The casts matter because tolower is undefined for negative char values.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  // Both strings must have ended, so "Light" does not match "Light grey".
  return i == a.size() && b[i] == '\0';
}
}  // namespace

std::span<const PaletteColour> FieldPalette() { return Palette; }

bool PaletteColourNamed(const std::string& name, int32_t& packed) {
  for (const PaletteColour& c : Palette) {
    if (SameName(name, c.Name)) {
      packed = c.Packed;
      return true;
    }
  }
  return false;
}

// The first matching test wins, and whatever none of them claims is hard terrain.
const char* ColourClassName(int32_t packed) {
  if (IsEmpty(packed)) return "empty";
  if (IsFloor(packed)) return "floor";
  if (IsGoal(packed)) return "goal";
  if (packed == SourceMarkerColour) return "source marker";
  if (packed == WaterColour) return "water";
  if (IsLight(packed)) return "light terrain";
  if (packed == LightBoundary) return "boundary (hard for water, passable for the cursor)";
  return "hard terrain";
}
