// Whether the game was last left in full screen, remembered across runs in a file of
// its own beside beallit.dat (which keeps its five lines). One line: "1" for full
// screen, "0" for the window.
#pragma once

#include <string>

#include "settings/settings_file.h"  // FullScreenChoiceFileName

// True only for a readable regular file whose first line is "1"; a missing, unreadable,
// oversized or odd file means the window, the default.
bool LoadFullScreenChoice(const std::string& fileName = FullScreenChoiceFileName);

// Writes the choice with ReplaceFile (platform/replace_file.h): a failed write never
// leaves half a file, and nothing a level pack placed there (a link) is written
// through. False with error set when it could not be saved.
bool SaveFullScreenChoice(bool fullScreen, std::string& error, const std::string& fileName = FullScreenChoiceFileName);
