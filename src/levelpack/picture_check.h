// What a level picture must hold for the game to play it: 400 x 400 pixels, exactly
// one source marker, at least one goal pixel unless the level's collector brings one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap32.h"

inline constexpr int32_t LevelPictureSide = 400;

// The collector stamp holds goal pixels of its own: a level that offers it needs none
// in the picture.
inline constexpr int32_t CollectorStamp = 7;

struct PictureFacts {
  int32_t Markers = 0;      // 0, 1, or 2 meaning "two or more"
  int32_t MarkerX[2] = {};  // the first two found, in the game's scan order
  int32_t MarkerY[2] = {};
  int32_t GoalPixels = 0;
};

// Counts with the game's own rules: the level start's marker finder and the field's
// goal test.
PictureFacts ExaminePicture(const Bitmap32& picture);

// Problems of one picture in plain words, each starting with `who`. `collectorOffered`:
// the level's inventory holds the collector stamp.
// One problem of a picture, with the pixel it is about where it names one.
struct PictureProblem {
  std::string Text;
  int32_t X = -1, Y = -1;
};
void CheckPicture(const Bitmap32& picture, bool collectorOffered, const std::string& who,
                  std::vector<PictureProblem>& problems);
void CheckPicture(const Bitmap32& picture, bool collectorOffered, const std::string& who,
                  std::vector<std::string>& problems);
