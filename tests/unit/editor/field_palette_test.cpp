#include "editor/field_palette.h"

#include <gtest/gtest.h>

#include <cmath>

#include "world/field.h"

namespace {
double Distance(int32_t a, int32_t b) {
  double sum = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const double d = double((a >> shift) & 255) - double((b >> shift) & 255);
    sum += d * d;
  }
  return std::sqrt(sum);
}

TEST(CanvasBackdrop, NoColourAnAuthorPaintsLooksLikeIt) {
  // 60 apart in RGB is plainly another colour side by side; the old grey backdrop was
  // 19 from Hard slate.
  for (const PaletteColour& c : FieldPalette())
    EXPECT_GE(Distance(CanvasBackdrop, c.Packed), 60.0) << c.Name;
  EXPECT_GE(Distance(CanvasBackdrop, WaterColour), 60.0);
}
}  // namespace
