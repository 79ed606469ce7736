// What the simulation and the level operations report as it happens, for the game's
// pictures and sound to follow. The world knows nothing of either: it names the event
// and goes on. Each report is handled inside the call, before the world takes its next
// step, so a reaction keeps its exact place in the frame (the collection sound's
// random draws fall between the particles' own, as they always did).
#pragma once

#include <cstdint>

enum class WorldEvent : uint8_t {
  // Water.
  ParticleCollected,  // PlayState.Collected has just counted one more
  GoalReached,        // ... and has just become the level's goal
  // The play frame.
  IntroFrame,         // a frame of the intro, before the cursor appears
  CursorFrameBegun,   // the cursor's part of a frame starts (after the intro)
  CursorMoved,        // the cursor has taken its new place
  CursorPainted,      // the cursor is painted into the field at its new place
  // Tools.
  ToolSelectionChanged,
  StampPressed,       // value: the stamp's tool value
  DiggingStarted,
  DiggingEnded,
  ToolUsed,           // the slot of the used tool is gone
  // Levels.
  CodeEntryEnded,     // a level start begins, the code entry is over
  LevelShown,         // the new level's picture is in the field, play not yet on
  LevelRestarted,
  LevelLeft,
  LevelFinished,      // the player moved on from a won level
};

// Who listens: the host installs the game's reactions (world/world_bindings.h) for as
// long as it runs the world, so every host and test runs the same ones. With none
// installed the report stops the program with a message: a reaction lost in silence
// (a sound's random draws among them) would change the game unnoticed.
using WorldEventSink = void (*)(WorldEvent event, int32_t value);
void ReportWorldEvent(WorldEvent event, int32_t value = 0);
