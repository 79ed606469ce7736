/*
 * Checks a picture by running the game's own field code on it. ExaminePicture puts the picture
 * into the global Field, counts markers and goal pixels there, and restores the globals
 * afterwards. CheckPicture turns those facts into messages; the variant for plain strings only
 * drops the positions.
 */
#include "levelpack/picture_check.h"

#include "state/uvamo.h"
#include "levels/level_operations.h"
#include "world/field.h"

PictureFacts ExaminePicture(const Bitmap32& picture) {
  PictureFacts facts;
  // FindSource and ReadPixel work on the globals, and FindSource changes both, so whole copies are
  // kept.
  const Bitmap32 keptField = Field;
  const TPlayState keptPlay = PlayState;
  Field = picture;
  // FindSource whitens each marker it finds, so a second call finds the next one.
  for (; facts.Markers < 2; ++facts.Markers) {
    // FindSource leaves SourceX alone when it finds nothing, so -1 shows that no marker is left.
    PlayState.SourceX = -1;
    FindSource();
    if (PlayState.SourceX < 0) break;
    facts.MarkerX[facts.Markers] = PlayState.SourceX;
    facts.MarkerY[facts.Markers] = PlayState.SourceY;
  }
  for (int32_t y = 0; y < Field.Height; ++y) {
    for (int32_t x = 0; x < Field.Width; ++x) facts.GoalPixels += IsGoal(ReadPixel(x, y)) ? 1 : 0;
  }
  Field = keptField;
  PlayState = keptPlay;
  return facts;
}

void CheckPicture(const Bitmap32& picture, bool collectorOffered, const std::string& who,
                  std::vector<std::string>& problems) {
  std::vector<PictureProblem> found;
  CheckPicture(picture, collectorOffered, who, found);
  for (const PictureProblem& p : found) problems.push_back(p.Text);
}

void CheckPicture(const Bitmap32& picture, bool collectorOffered, const std::string& who,
                  std::vector<PictureProblem>& problems) {
  // A wrong size does not end the check; the marker and goal problems are reported as well.
  if (picture.Width != LevelPictureSide || picture.Height != LevelPictureSide) {
    problems.push_back({who + " is " + std::to_string(picture.Width) + " x " + std::to_string(picture.Height) +
                        " pixels; level pictures are 400 x 400"});
  }
  const PictureFacts facts = ExaminePicture(picture);
  if (facts.Markers == 0) {
    problems.push_back({who + " has no source marker (one pixel of RGB 255, 128, 255)"});
  } else if (facts.Markers > 1) {
    problems.push_back({who + " has more than one source marker (at x " + std::to_string(facts.MarkerX[0]) + ", y " +
                            std::to_string(facts.MarkerY[0]) + " and x " + std::to_string(facts.MarkerX[1]) + ", y " +
                            std::to_string(facts.MarkerY[1]) +
                            "); the game uses the first and leaves the others as terrain",
                        facts.MarkerX[0], facts.MarkerY[0]});
  }
  // Tested apart from the markers, so one picture can have both problems.
  if (facts.GoalPixels == 0 && !collectorOffered) {
    problems.push_back({who + " has no goal pixel (pure green, RGB 0, 255, 0) and no collector in its inventory"});
  }
}
