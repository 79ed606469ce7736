// Starting, restarting, winning and leaving levels. These run inside window-event
// handlers between passes of the game loop: they change the shared state and return,
// and the loop plays the new state from its next pass.
#pragma once

#include <string_view>

// The message shown on the data panel when a typed code names no level.
inline constexpr const char* WrongCodeText = "Hib\xE1s p\xE1lyak\xF3" "d.";

// Starts the level whose catalogue code equals `code` byte for byte (the first such
// entry), or, with an empty code, the level at CurrentLevel.LevelIndex again.
void StartLevel(std::string_view code);
// Finds the source marker (the leftmost, then topmost) in the field and whitens it.
void FindSource();
// Enter during play: the same level from its picture again.
void RestartLevel();
// Esc during play: back to the menu screen.
void LeaveLevel();
// A click during play: once the goal is reached, the next level or, after the last
// one, the menu screen.
void ContinueAfterWin();
