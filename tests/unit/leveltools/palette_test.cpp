// The authors' palette must say of each colour what the field's rules make of it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "world/field.h"

namespace {

bool IsOfClass(const std::string& kind, const std::string& name, int32_t v) {
  if (kind == "Empty") return IsEmpty(v);
  if (kind == "Floor") return IsFloor(v) && IsHard(v);
  if (kind == "Goal") return IsGoal(v) && IsHard(v);
  if (kind == "Source") return v == SourceMarkerColour;
  if (kind == "Light") return IsLight(v) && IsCursorPassable(v);
  // The boundary itself is not light, yet the cursor passes it.
  if (name.rfind("Hard boundary", 0) == 0) return !IsLight(v) && IsCursorPassable(v);
  if (kind == "Hard") return IsHard(v);
  return false;  // every name starts with one of the kinds above
}

TEST(PaletteTest, EachColourIsOfTheClassItsNameGives) {
  std::ifstream file("../docs/vamo-field.gpl");  // tests run in tests/
  ASSERT_TRUE(file.is_open());
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line, "GIMP Palette");
  int colours = 0;
  while (std::getline(file, line)) {
    std::istringstream in(line);
    int r = 0, g = 0, b = 0;
    if (!(in >> r >> g >> b)) continue;  // header and comment lines
    std::string name;
    std::getline(in >> std::ws, name);
    SCOPED_TRACE(name);
    const std::string kind = name.substr(0, name.find_first_of(" :"));
    EXPECT_TRUE(IsOfClass(kind, name, r + 256 * g + 65536 * b));
    ++colours;
  }
  EXPECT_GT(colours, 0) << "no colour lines read";
}

}  // namespace
