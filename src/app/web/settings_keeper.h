// The page's settings are saved whenever they change (the desktop saves them when its
// window closes, which a page never does).
#pragma once

// Writes beallit.dat when the five settings differ from what was last read or written;
// nothing before the start-up has read them.
void SaveSettingsWhenChanged();
