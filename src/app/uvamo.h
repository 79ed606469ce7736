// All run-time state of the game: one set of global records, 1-based arrays, counters
// and flags that every subsystem reads and writes in place. Nothing here has
// behaviour; the order in which the subsystems touch these items is the game.
//
// A "1-based array" is a std::vector whose element 0 exists and is never used as
// data: its size is (elements in use) + 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/short_string.h"
#include "platform/bitmap32.h"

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
  int32_t ParticleCount = 0;
  int32_t SourceX = 0;
  int32_t SourceY = 0;
  int32_t MouseX = 0;
  int32_t MouseY = 0;
};

struct TLevelEntry {
  ShortString Code;
  int32_t ToolCount = 0;
  std::vector<int32_t> ToolList = std::vector<int32_t>(1);  // 1-based
  std::string Text1;
  std::string Text2;
  std::string Text3;
  std::string Text4;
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
  long double X = 0.0L;
  long double Y = 0.0L;
  long double VX = 0.0L;
  long double VY = 0.0L;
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
extern std::vector<TToolSlot> ToolSlots;  // 1-based, at least ToolCount + 1 entries
extern std::vector<TParticle> Particles;  // 1-based, ParticleCount + 1 entries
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
extern bool PanelTextShown[4];
extern int32_t SelectedTool;
extern int32_t ToolCount;
extern int32_t LastPanelTool;

// Puts every item above back to its program-start value (all zero, empty, false).
void ResetGameState();
