// How the settings dialog looks: its caption, size and place on the screen, and every
// control's place (left, top, width, height in the dialog's client area) and text.
// Texts are Windows-1250 like every game text; the view converts them for its toolkit.
#pragma once

#include <cstdint>

struct TControlPlace {
  int32_t Left, Top, Width, Height;
};

namespace settings_form {

inline constexpr const char* Caption = "Be\xE1ll\xEDt\xE1sok";
// The whole window with its frame is 281 × 330 at (254, 135); with a classic frame
// (4-pixel borders, 19-pixel title bar) that leaves this client area.
inline constexpr int32_t Left = 254;
inline constexpr int32_t Top = 135;
inline constexpr int32_t ClientWidth = 273;
inline constexpr int32_t ClientHeight = 303;

// The preset buttons sit inside PresetGroup; their places here are already moved by
// the group's corner (8, 8).
inline constexpr TControlPlace PresetGroup{8, 8, 257, 57};
inline constexpr TControlPlace LowPresetButton{16, 24, 75, 25};
inline constexpr TControlPlace NormalPresetButton{96, 24, 75, 25};
inline constexpr TControlPlace HighPresetButton{176, 24, 75, 25};
inline constexpr TControlPlace SoundBox{16, 80, 49, 17};
inline constexpr TControlPlace VolumeLabel{104, 80, 41, 13};
inline constexpr TControlPlace VolumeBar{160, 80, 102, 25};
inline constexpr TControlPlace GameFilterBox{16, 128, 161, 17};
inline constexpr TControlPlace PanelFilterBox{16, 152, 161, 17};
inline constexpr TControlPlace PanelRateLabel{16, 184, 169, 13};
inline constexpr TControlPlace PanelRateBar{56, 208, 150, 25};
inline constexpr TControlPlace RareLabel{40, 240, 66, 13};
inline constexpr TControlPlace OftenLabel{168, 240, 84, 13};
inline constexpr TControlPlace OkButton{8, 264, 257, 25};

inline constexpr const char* PresetGroupCaption = "Teljes\xEDtm\xE9ny";
inline constexpr const char* LowPresetCaption = "Gyenge";
inline constexpr const char* NormalPresetCaption = "Norm\xE1l";
inline constexpr const char* HighPresetCaption = "Er\xF5s";
inline constexpr const char* SoundBoxCaption = "Hang";
inline constexpr const char* VolumeLabelCaption = "Hanger\xF5";
inline constexpr const char* GameFilterBoxCaption = "J\xE1t\xE9kk\xE9perny\xF5n line\xE1ris filter";
inline constexpr const char* PanelFilterBoxCaption = "Adatk\xE9perny\xF5n line\xE1ris filter";
inline constexpr const char* PanelRateLabelCaption = "Adatk\xE9perny\xF5 friss\xEDt\xE9si gyakoris\xE1ga:";
inline constexpr const char* RareLabelCaption = "Ritk\xE1n (2 sec)";
inline constexpr const char* OftenLabelCaption = "Gyakran (0.1 sec)";
inline constexpr const char* OkCaption = "OK";

}  // namespace settings_form
