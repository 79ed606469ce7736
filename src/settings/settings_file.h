// The five user settings in beallit.dat: five text lines, read once at start-up and
// written back whenever the main window closes.
#pragma once

#include <string>

inline constexpr const char* SettingsFileName = "beallit.dat";

// Reads the file into Form1's five settings. Throws InOutError (platform/text_file.h)
// when the file cannot be opened or a number line is not an integer; the settings
// read before the failing line keep their new values.
void LoadSettings(const std::string& fileName = SettingsFileName);

// Writes Form1's five settings, each line ended by CR LF. The new text goes to a
// temporary file first and replaces the old one only when it is complete, so a failed
// write never destroys the settings already saved. Throws InOutError on failure.
void SaveSettings(const std::string& fileName = SettingsFileName);
