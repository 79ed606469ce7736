// The author-facing properties of a level: its code (typeable, unique in the pack,
// one the catalogue can store) and its four panel lines measured in the panel's font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/editor_level.h"

// The level's code as the game will build it from its two code numbers.
std::string LevelCode(const EditorLevel& level);

// Sets the code from what the author typed (lower case is taken as upper case). False,
// with the reason, when the code cannot be typed, cannot be stored, or is another
// level's; the level is unchanged then.
bool SetLevelCode(std::vector<EditorLevel>& levels, size_t index, const std::string& typed, std::string& error);

// A code that no level of the pack has and that the catalogue can store.
std::string SuggestLevelCode(const std::vector<EditorLevel>& levels);

// The width of each of the four lines on the panel and whether it fits.
struct PanelLineFit {
  int32_t Width = 0;   // pixels from the text's left edge
  bool Fits = true;
  std::string Error;   // the font engine failed (Fits is then false)
};
PanelLineFit MeasurePanelLine(const std::string& cp1250);

// A level's numbers: the key the pack source and the batch mode name each by, the
// label the window shows, the range an author may give, and where it is kept.
struct NumberProperty {
  const char* Key;
  const char* Label;
  int32_t Min, Max;
  int32_t SourceLevel::*Member;
};
inline constexpr NumberProperty NumberProperties[] = {
    {"stage", "Stage", 0, 999, &SourceLevel::StageNumber},
    {"number", "Level number", 0, 999, &SourceLevel::LevelNumber},
    {"flow", "Flow (per pass)", 0, 100, &SourceLevel::FlowRate},
    {"hold", "Hold (ms)", 0, 600000, &SourceLevel::HoldTime},
    {"total", "Particle total", 0, 1000000, &SourceLevel::ParticleTotal},
    {"goal", "Goal", 0, 1000000, &SourceLevel::Goal},
};

// Sets a property by the key used in the pack source (a number above, tools,
// text1..text4) from its text (texts in UTF-8). False with the reason when the value
// is not one the source can hold, or a number is outside its range.
bool SetLevelProperty(EditorLevel& level, const std::string& key, const std::string& value, std::string& error);
