/*
 * Defines the shared globals and returns them to their starting values. Each initial value is
 * given twice, by the definition or its type and again in ResetGameState, so a changed default
 * must be changed in both. The two counts are derived from vector sizes and need no reset of their
 * own.
 */
#include "state/uvamo.h"

#include "platform/platform_hooks.h"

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
bool SettingsLoaded = false;
bool PanelTextShown[4] = {false, false, false, false};
int32_t SelectedTool = 0;
int32_t LastPanelTool = 0;

TBitmapLayer Layers[LayerCountOnScreen];
uint64_t LastLayerGeneration = 0;
bool LayersCreated = false;
int32_t GameScreenWidth = DesignScreenSize;
int32_t GameScreenHeight = DesignScreenSize;
int32_t PanelFontSize = PanelLargeFont;
SoundHandle MusicStream = 0;
SoundHandle CollectSample = 0;
SoundHandle GoalSample = 0;
bool AudioDeviceStarted = false;
TSettingsDialog SettingsDialog;

int32_t TPlayState::ParticleCount() const {
  // The vector may be wholly empty, before entry 0 exists; without this test the unsigned size
  // would wrap.
  return Particles.empty() ? 0 : int32_t(Particles.size() - 1);
}

int32_t TCurrentLevel::LevelCount() const {
  return LevelCatalogue.empty() ? 0 : int32_t(LevelCatalogue.size() - 1);
}

void ResetGameState() {
  PlayState = TPlayState{};
  CurrentLevel = TCurrentLevel{};
  ToolCursor = TToolCursor{};
  LevelCatalogue.clear();
  LevelFileFormat.clear();
  ToolSlots.clear();
  Particles.clear();
  Settings = TSettings{};
  Field = Bitmap32{};
  PanelBitmap = Bitmap32{};
  KeyUpHeld = KeyDownHeld = KeyLeftHeld = KeyRightHeld = false;
  QuitRequested = FlowOn = Playing = CodeEntry = Digging = false;
  Initialised = MusicPlaying = SettingsLoaded = false;
  for (bool& shown : PanelTextShown) shown = false;
  SelectedTool = 0;
  LastPanelTool = 0;

  for (TBitmapLayer& layer : Layers) {
    layer = TBitmapLayer{};
    // The fresh layer has Generation 0, so it is numbered from the counter, which is deliberately
    // not reset: after 7, four layers get 8 to 11.
    layer.Generation = ++LastLayerGeneration;
  }
  LayersCreated = false;
  GameScreenWidth = GameScreenHeight = DesignScreenSize;
  PanelFontSize = PanelLargeFont;
  // Only the handle values are dropped; no audio call is made here.
  MusicStream = CollectSample = GoalSample = 0;
  AudioDeviceStarted = false;
  SettingsDialog = TSettingsDialog{};
  SetGamePointer(crArrow);
}
