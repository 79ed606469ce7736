// Start-up on the main window's first activation, and shut-down when it closes.
#pragma once

#include <cstdint>
#include <functional>

#include "app/core/game_loop.h"

inline constexpr const char* CatalogueFileName = "palyak.dat";

// The game-loop object that start-up creates (null before a completed start-up).
TSzal* GameLoop();

// The main window became active. The first time (and after a failed start-up) it runs
// the whole start-up; later it only applies the sound setting. A failed step shows
// its error in the error box and ends the start-up there, leaving Initialised false.
void FormActivate();

// The main window is closing: save the settings (when start-up read them, or to make a
// missing file; never over a file start-up refused or never read), mute, request the
// loop's end, pause 100 ms and tell the application to terminate. A failed save is
// shown and the shut-down goes on.
void FormClose();
// Whether FormClose saves the settings (on by default). Watching a recorded session
// must not write its settings over the player's own.
void SetSettingsSavedOnClose(bool save);

// Esc on the menu and the menu's exit button: request the end, mute, close the window.
void EndGame();
