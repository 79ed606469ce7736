/*
 * Defines the state the subsystems share and change in place, and the reset that returns it to its
 * starting values.
 */
#include "app/uvamo.h"

TPlayState PlayState;
TCurrentLevel CurrentLevel;
TToolCursor ToolCursor;
std::vector<TLevelEntry> LevelCatalogue;
std::string LevelFileFormat;
std::vector<TToolSlot> ToolSlots;
std::vector<TParticle> Particles;
TSettings Settings;
Bitmap32 Field;
Bitmap32 PanelBitmap;

bool KeyUpHeld = false;
bool KeyDownHeld = false;
bool KeyLeftHeld = false;
bool KeyRightHeld = false;
bool QuitRequested = false;
bool FlowOn = false;
bool Playing = false;
bool CodeEntry = false;
bool Digging = false;
bool Initialised = false;
bool MusicPlaying = false;
bool PanelTextShown[4] = {false, false, false, false};
int32_t SelectedTool = 0;
int32_t ToolCount = 0;
int32_t LastPanelTool = 0;

int32_t TCurrentLevel::LevelCount() const {
  // Entry 0 is unused, so 31 entries mean 30 levels. Empty is tested first because size() - 1
  // would wrap around at zero.
  return LevelCatalogue.empty() ? 0 : int32_t(LevelCatalogue.size() - 1);
}

void ResetGameState() {
  // A fresh value restores each member's default, so a new struct field needs no line here, but a
  // new global does.
  PlayState = TPlayState{};
  CurrentLevel = TCurrentLevel{};
  ToolCursor = TToolCursor{};
  // Clearing removes element 0 too, so a 1-based array must be refilled before it is indexed.
  LevelCatalogue.clear();
  LevelFileFormat.clear();
  ToolSlots.clear();
  Particles.clear();
  Settings = TSettings{};
  Field = Bitmap32{};
  PanelBitmap = Bitmap32{};
  KeyUpHeld = KeyDownHeld = KeyLeftHeld = KeyRightHeld = false;
  QuitRequested = FlowOn = Playing = CodeEntry = Digging = false;
  Initialised = MusicPlaying = false;
  for (bool& shown : PanelTextShown) shown = false;
  SelectedTool = 0;
  ToolCount = 0;
  LastPanelTool = 0;
}
