// All run-time state of the game: one set of global records, 1-based arrays, counters
// and flags that every subsystem reads and writes in place. Nothing here has
// behaviour but the reset and the counts derived from the arrays; the order in which
// the subsystems touch these items is the game.
//
// A "1-based array" is a std::vector whose element 0 exists and is never used as
// data: its size is (elements in use) + 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/short_string.h"
#include "platform/bitmap32.h"
#include "platform/extended.h"
#include "platform/stretch_draw.h"

using Tick = uint32_t;  // millisecond tick counter readings; elapsed = uint32_t(now - then)

struct TPlayState {
  ShortString TypedCode;
  Tick StartTick = 0;
  uint32_t LastFrameTick = 0;
  Tick DigStartTick = 0;
  Tick PanelTick = 0;
  int32_t SpriteX = 0;
  int32_t SpriteY = 0;
  int32_t Collected = 0;
  // The particles emitted so far, counted once: the particle store less its unused entry 0.
  int32_t ParticleCount() const;
  int32_t SourceX = 0;
  int32_t SourceY = 0;
  int32_t MouseX = 0;
  int32_t MouseY = 0;
};

// A level's four panel texts (Windows-1250), held alike by the catalogue entry and the
// level pack's source; also by number, 0 to 3, and in order.
struct TLevelTexts {
  std::string Text1;
  std::string Text2;
  std::string Text3;
  std::string Text4;

  static constexpr size_t Count = 4;
  std::string& operator[](size_t i) { return i == 0 ? Text1 : i == 1 ? Text2 : i == 2 ? Text3 : Text4; }
  const std::string& operator[](size_t i) const { return i == 0 ? Text1 : i == 1 ? Text2 : i == 2 ? Text3 : Text4; }
  bool operator==(const TLevelTexts&) const = default;

  // Text1 to Text4 in a range-for.
  class TextIterator {
   public:
    TextIterator(const TLevelTexts& texts, size_t i) : texts_(&texts), i_(i) {}
    const std::string& operator*() const { return (*texts_)[i_]; }
    TextIterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const TextIterator&) const = default;

   private:
    const TLevelTexts* texts_;
    size_t i_;
  };
  TextIterator begin() const { return {*this, 0}; }
  TextIterator end() const { return {*this, Count}; }
};

struct TLevelEntry : TLevelTexts {
  ShortString Code;
  int32_t ToolCount = 0;
  std::vector<int32_t> ToolList = std::vector<int32_t>(1);  // 1-based
  int32_t FlowRate = 0;
  int32_t HoldTime = 0;
  int32_t ParticleTotal = 0;
  int32_t Goal = 0;
  int32_t StageNumber = 0;
  int32_t LevelNumber = 0;
};

// The level being played: a copy of its catalogue entry (tests and a typed code may
// change it without touching the catalogue) and its place in the catalogue.
struct TCurrentLevel : TLevelEntry {
  int32_t LevelIndex = 0;
  // The catalogue's levels, counted once: the catalogue's size less its unused entry 0.
  int32_t LevelCount() const;
};

struct TToolCursor {
  Extended X{};
  Extended Y{};
  Extended VX{};
  Extended VY{};
  bool FacingRight = false;
};

struct TToolSlot {
  uint8_t Kind = 0;   // 0 stamp, 1 digger, anything else does nothing when used
  int32_t Value = 0;  // the catalogue's tool value; for a stamp its EszkozList index
};

// A particle's fall speed starts at 0 and only ever grows by 0.1 (summed in 80-bit
// precision), so it is kept as the number of those increments: the record stays 16
// bytes, and world/fall_speed.h gives the 80-bit value and its rounding.
struct TFallSpeed {
  uint32_t Steps = 0;
};

struct TParticle {
  int32_t X = 0;
  int32_t Y = 0;
  TFallSpeed Speed;
  bool Active = false;
};

// The five user settings, fields of the main window in the original design.
struct TSettings {
  bool SoundOn = false;
  bool GameFilter = false;
  bool PanelFilter = false;
  uint8_t Volume = 0;
  uint8_t PanelRate = 0;
};

extern TPlayState PlayState;
extern TCurrentLevel CurrentLevel;
extern TToolCursor ToolCursor;
extern std::vector<TLevelEntry> LevelCatalogue;  // 1-based, LevelCount() + 1 entries
extern std::string LevelFileFormat;
extern std::vector<TToolSlot> ToolSlots;  // 1-based, ToolCount() + 1 entries
// The tools in hand, counted once: the slots less the unused slot 0.
inline int32_t ToolCount() { return ToolSlots.empty() ? 0 : int32_t(ToolSlots.size() - 1); }
extern std::vector<TParticle> Particles;  // 1-based, ParticleCount() + 1 entries
extern TSettings Settings;

// The game bitmap: the world of a level (its rules are in world/field.h) and, between
// levels, the canvas of the menu. Shown stretched over the game screen.
extern Bitmap32 Field;
// The 200 × 600 data-panel bitmap.
extern Bitmap32 PanelBitmap;

extern bool KeyUpHeld;
extern bool KeyDownHeld;
extern bool KeyLeftHeld;
extern bool KeyRightHeld;
extern bool QuitRequested;
extern bool FlowOn;
extern bool Playing;
extern bool CodeEntry;
extern bool Digging;
extern bool Initialised;
extern bool MusicPlaying;
// Start-up read beallit.dat in this run: only then may closing write the settings back
// over the player's file.
extern bool SettingsLoaded;
extern bool PanelTextShown[4];
extern int32_t SelectedTool;
extern int32_t LastPanelTool;

// ---- What the screen, the panel, the sound and the settings dialog keep between
// frames. Their behaviour lives in presentation/, sound/ and settings/; the values
// are here so that one reset brings back a fresh program.

// A layer rectangle in control pixels of the game screen. The game stores only whole
// numbers in it.
using TLayerLocation = TFloatRect;

// One of the four overlay pictures above the game screen (presentation/overlay_layers.h).
struct TBitmapLayer {
  Bitmap32 Image;
  TLayerLocation Location;
  bool Visible = false;
  // Changes whenever the image is rebuilt (never repeats within a run), so the window
  // uploads a layer's picture only after it was redrawn. Master alpha and location
  // are read at every repaint and need no new number.
  uint64_t Generation = 0;
};

inline constexpr int LayerCountOnScreen = 4;
extern TBitmapLayer Layers[LayerCountOnScreen];
// The last Generation given to a layer; no reset goes back on it.
extern uint64_t LastLayerGeneration;
// Whether CreateLayers has already made the four layers.
extern bool LayersCreated;

// Size of the game-screen control in control pixels; the window keeps these up to date
// when it is resized.
inline constexpr int32_t DesignScreenSize = 600;
extern int32_t GameScreenWidth;
extern int32_t GameScreenHeight;

// Point size of the panel's text; it persists from one refresh to the next.
inline constexpr int32_t PanelLargeFont = 14;
extern int32_t PanelFontSize;

// The sounds the audio device opened (0 is the empty handle), and whether it started.
using SoundHandle = int32_t;
extern SoundHandle MusicStream;
extern SoundHandle CollectSample;
extern SoundHandle GoalSample;
extern bool AudioDeviceStarted;

// The settings dialog (settings/settings_dialog.h): its controls and its timer.
struct TCheckBox {
  bool Checked = false;
};

// An integer position kept inside [Min, Max] by the dialog (settings/settings_dialog.h).
struct TTrackBar {
  int32_t Min = 0;
  int32_t Max = 10;
  int32_t Position = 0;
};

// A timer on the game's millisecond counter (the settings dialog's, the main window's
// two): it fires in the event step once its interval has passed since it was started
// or last fired.
struct TTimer {
  bool Enabled = false;
  uint32_t Interval = 10;  // ms
  Tick LastTick = 0;       // when it was started or last fired

  bool Due(Tick now) const { return Enabled && Tick(now - LastTick) >= Interval; }
};

// The dialog's controls as the player left them; what the buttons and the timer do is
// the dialog's own (settings/settings_dialog.h).
struct TSettingsDialog {
  // Design-time states; every show replaces them from the settings.
  TCheckBox SoundBox{true};           // "Hang": SoundOn
  TCheckBox GameFilterBox{true};      // game screen linear filter: GameFilter
  TCheckBox PanelFilterBox{true};     // data panel linear filter: PanelFilter
  TTrackBar VolumeBar{1, 10, 2};      // Volume in tens of percent
  TTrackBar PanelRateBar{1, 20, 11};  // PanelRate
  TTimer SyncTimer;
  bool Visible = false;
};

extern TSettingsDialog SettingsDialog;

// Puts every item above back to its program-start value (all zero, empty, false; the
// game screen at its design size, the panel font large, the dialog as designed) and
// the game pointer back to the arrow. The layers' pictures count on from where they
// were, so a window never takes a new picture for an old one. The artwork lists are
// not game state and no reset touches them: read once at start-up, they change only
// where a stamp is pressed (its picture blends from then on, for the rest of the
// process).
void ResetGameState();
