/*
 * Moves the game between levels by changing the shared state: CurrentLevel, ToolSlots, Field and
 * PlayState. StartLevel picks a catalogue entry, copies its values, builds the tool slots, loads
 * the picture and finds the source in it, in that order. Restarting and advancing after a win both
 * go through it with an empty code, which means the level at LevelIndex. Playing is false during
 * the change and becomes true only when all steps have worked.
 */
#include "levels/level_operations.h"

#include <algorithm>
#include <string>

#include "state/uvamo.h"
#include "levels/level_file_name.h"
#include "platform/in_out_error.h"
#include "platform/platform_hooks.h"
#include "platform/tick_counter.h"
#include "world/field.h"
#include "world/particles.h"
#include "world/world_events.h"

namespace {
// 0 when no entry has that code; the first match wins.
int32_t FindLevelByCode(std::string_view code) {
  for (int32_t k = 1; k <= CurrentLevel.LevelCount(); ++k) {
    if (LevelCatalogue[size_t(k)].Code == code) return k;
  }
  return 0;
}

// Assigns only the TLevelEntry part; what CurrentLevel adds to it stays.
void TakeLevelValues(const TLevelEntry& e) { static_cast<TLevelEntry&>(CurrentLevel) = e; }

void BuildToolSlots(const TLevelEntry& e) {
  // Only as many tools as the entry really lists; a negative count means none.
  const int64_t listed = int64_t(e.ToolList.size()) - 1;
  // With ToolCount 5 and a ToolList of 4 elements, filler included, the count is 3. The inner max
  // covers an empty list, where `listed` is -1 and std::clamp would get an upper bound below its
  // lower one.
  const int32_t count = int32_t(std::clamp<int64_t>(e.ToolCount, 0, std::max<int64_t>(listed, 0)));
  SelectedTool = count > 0 ? 1 : 0;
  ToolSlots.assign(size_t(count) + 1, TToolSlot{});
  for (int32_t j = 1; j <= count; ++j) {
    // A value of 7 gives Kind 0 and Value 7; -1 gives Kind 1 and Value -1.
    const int32_t v = e.ToolList[size_t(j)];
    // A negative value v is a tool of kind -v, taken as a byte (-1 is the digger).
    ToolSlots[size_t(j)].Kind = v < 0 ? uint8_t(0u - uint32_t(v)) : 0;
    ToolSlots[size_t(j)].Value = v;
  }
}

// The field takes the picture's size and pixels; on failure it is left as it was.
bool LoadLevelPicture(int32_t index) {
  std::string name, error;
  if (!FormatLevelFileName(LevelFileFormat, index, name, error)) {
    ShowErrorBox(error);
    return false;
  }
  Bitmap32 picture;
  if (!LoadPictureFile(name, picture, error)) {
    ShowErrorBox(error);
    return false;
  }
  // Field is read by coordinates, so the pixel count must match the size. The product is taken in
  // size_t to avoid 32-bit overflow.
  if (picture.Width <= 0 || picture.Height <= 0 ||
      picture.Pixels.size() != size_t(picture.Width) * size_t(picture.Height)) {
    ShowErrorBox("The picture " + NameForMessage(name) + " holds no image");
    return false;
  }
  Field.Width = picture.Width;
  Field.Height = picture.Height;
  Field.Pixels = std::move(picture.Pixels);
  return true;
}
}  // namespace

void StartLevel(std::string_view code) {
  Playing = false;
  CodeEntry = false;
  ReportWorldEvent(WorldEvent::CodeEntryEnded);
  FlowOn = false;
  PlayState.Collected = 0;

  int32_t index = CurrentLevel.LevelIndex;
  bool found;
  if (!code.empty()) {
    index = FindLevelByCode(code);
    found = index != 0;
    // Set only on a match, so a wrong code leaves the current level's index in place.
    if (found) CurrentLevel.LevelIndex = index;
  } else {
    // Only ever an index the game itself set; anything else cannot be read safely.
    found = index >= 0 && size_t(index) < LevelCatalogue.size();
  }
  if (!found) {
    CurrentLevel.Text1 = WrongCodeText;
    LastPanelTool = 1;
    return;
  }

  const TLevelEntry& e = LevelCatalogue[size_t(index)];
  TakeLevelValues(e);
  BuildToolSlots(e);
  // On failure Playing stays false, though the level values and tool slots are already the new
  // ones.
  if (!LoadLevelPicture(index)) return;
  // Needs the new Field, and must come before the cursor is placed on the source.
  FindSource();
  ToolCursor.X = PlayState.SourceX;
  ToolCursor.Y = PlayState.SourceY;
  ToolCursor.VX = 0;
  ToolCursor.VY = 0;
  ClearParticles();
  RepaintMainWindow();
  ReportWorldEvent(WorldEvent::LevelShown);
  Playing = true;
  PlayState.StartTick = GetTickCount();
}

// Scans column by column, so a marker at x 5, y 300 comes before one at x 9, y 2. The marker is
// erased so that it does not remain in the field as terrain. Without a marker, SourceX and SourceY
// keep their old values.
void FindSource() {
  for (int32_t x = 0; x < Field.Width; ++x) {
    for (int32_t y = 0; y < Field.Height; ++y) {
      if (ReadPixel(x, y) == SourceMarkerColour) {
        PlayState.SourceX = x;
        PlayState.SourceY = y;
        WritePixel(x, y, EmptyColour);
        return;
      }
    }
  }
}

// The picture is loaded afresh, which undoes changes made to the field during play.
void RestartLevel() {
  ReportWorldEvent(WorldEvent::LevelRestarted);
  StartLevel("");
}

void LeaveLevel() {
  Playing = false;
  SelectedTool = 0;
  ReportWorldEvent(WorldEvent::LevelLeft);
  CurrentLevel.Text1.clear();
}

void ContinueAfterWin() {
  // Makes a call harmless before the goal is reached, and also a second one after the last level,
  // since Playing is false by then.
  if (!Playing || PlayState.Collected < CurrentLevel.Goal) return;
  // With 10 levels, index 9 goes on to 10, while index 10 falls through to the clearing below.
  if (int64_t(CurrentLevel.LevelIndex) + 1 <= CurrentLevel.LevelCount()) {
    CurrentLevel.LevelIndex += 1;
    ReportWorldEvent(WorldEvent::LevelFinished);
    StartLevel("");
    return;
  }
  Playing = false;
  ReportWorldEvent(WorldEvent::LevelFinished);
  CurrentLevel.Code.Clear();
  CurrentLevel.Text1.clear();
  CurrentLevel.Text2.clear();
  CurrentLevel.Text3.clear();
  CurrentLevel.Text4.clear();
  CurrentLevel.FlowRate = 0;
  CurrentLevel.HoldTime = 0;
  CurrentLevel.ParticleTotal = 0;
  CurrentLevel.Goal = 0;
  ClearParticles();
  PlayState.Collected = 0;
  // Only the filler slot 0 remains, which agrees with SelectedTool 0.
  ToolSlots.assign(1, TToolSlot{});
  SelectedTool = 0;
}
