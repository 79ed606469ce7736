// One level as the editor holds it: its catalogue block, its picture and its
// solution, with the picture's undo history.
#pragma once

#include <string>

#include "editor/edit_history.h"
#include "levelpack/level_source.h"
#include "platform/bitmap32.h"

inline constexpr int32_t FieldSide = 400;

struct EditorLevel {
  int32_t Id = 0;            // its name while the editor runs, kept through moves; never reused
  SourceLevel Props;         // Picture is the path relative to the pack source's folder
  Bitmap32 Picture;          // FieldSide x FieldSide, every pixel opaque
  std::string Solution;      // a vamo-replay script that wins the level, "" when none
  EditHistory History;
  // The level's own lines in the pack source as last opened or saved ("" for a level
  // the source does not have yet) and the properties those lines give: a save
  // rewrites only the lines of what changed since.
  std::string SourceLines;
  SourceLevel WrittenProps;
  bool PictureChanged = false;   // differs from the file at Props.Picture
  bool SolutionChanged = false;
};

// A new level's numbers: a gentle flow, the three seconds' hold most shipped levels
// have, a goal of well under half.
inline constexpr int32_t NewLevelFlow = 3;
inline constexpr int32_t NewLevelHold = 3000;
inline constexpr int32_t NewLevelTotal = 600;
inline constexpr int32_t NewLevelGoal = 250;
