// The five user settings in beallit.dat: five text lines, read once at start-up and
// written back whenever the main window closes.
#pragma once

#include <istream>
#include <string>

inline constexpr const char* SettingsFileName = "beallit.dat";
// The player's other file beside it: whether the game was last left in full screen
// (kept by the window, app/window/fullscreen_choice.h).
inline constexpr const char* FullScreenChoiceFileName = "kepernyo.dat";

// Reads the file into the five settings. Throws InOutError (platform/in_out_error.h)
// when the file cannot be opened, is not a regular file, or a number line is not an
// integer; the settings read before the failing line keep their new values.
void LoadSettings(const std::string& fileName = SettingsFileName);

// The same from an open stream.
void ReadSettings(std::istream& in);

// Writes the five settings, each line ended by CR LF. The text goes to a new
// temporary file in the same folder, which is flushed to disk and then renamed over
// the old file, so a failed write never destroys the saved settings and nothing a
// level pack placed in the folder (links, devices) is written through. A write-
// protected file fails with "File access denied" as a direct write would; a folder
// that allows no new file gets the file rewritten in place. Throws InOutError.
void SaveSettings(const std::string& fileName = SettingsFileName);
