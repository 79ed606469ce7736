// The two built-in image lists: 21 screen images and 12 stamps, indexed from 0.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/bitmap32.h"

inline constexpr int BitmapListSize = 21;
inline constexpr int EszkozListSize = 12;

extern std::vector<Bitmap32> BitmapList;
// The images of BitmapList by meaning, their index in the list.
enum BitmapListImage : int {
  CursorLeftImage = 0,
  CursorRightImage = 1,
  EraserImage = 2,
  StartButtonImage = 3,  // the menu's three buttons, then the same lit
  SettingsButtonImage = 4,
  ExitButtonImage = 5,
  StartButtonLitImage = 6,
  SettingsButtonLitImage = 7,
  ExitButtonLitImage = 8,
  TitleImage = 9,
  CardImage = 10,
  // The data panel's background: start-up, a level's start and every panel repaint
  // begin from it.
  PanelBackgroundImage = 11,
  MarkerImage = 12,
  CodeBoxImage = 13,
  HaloImage = 14,
  LevelDoneImage = 15,
  StageDoneImage = 16,
  FinalImage = 17,
  DiggingHaloImage = 18,
  DiggerImage = 19,
  BubbleImage = 20,
};
extern std::vector<Bitmap32> EszkozList;

// True when v names an image of EszkozList (catalogue tool values come from a file).
inline bool IsStampIndex(int v) { return v >= 0 && v < int(EszkozList.size()); }

struct TImageSize {
  int Width;
  int Height;
};

// The size every list image must have; the game's layout is built on these.
inline constexpr std::array<TImageSize, BitmapListSize> BitmapListSizes = {{
    {6, 6}, {6, 6}, {6, 6},                                              // cursor left, right, eraser
    {250, 40}, {250, 40}, {250, 40}, {250, 40}, {250, 40}, {250, 40},    // menu buttons, plain and lit
    {250, 100},                                                          // title banner
    {300, 200},                                                          // level card
    {200, 600},                                                          // panel background
    {30, 30},                                                            // source marker
    {200, 50},                                                           // code-entry box
    {21, 21},                                                            // cursor halo
    {300, 200}, {300, 200}, {300, 200},                                  // level, stage, final cards
    {21, 21},                                                            // digging halo
    {165, 60},                                                           // digger icon
    {10, 11},                                                            // menu bubble
}};
inline constexpr std::array<TImageSize, EszkozListSize> EszkozListSizes = {{
    {100, 10}, {80, 80}, {50, 50}, {50, 35}, {24, 130}, {27, 28},
    {45, 20}, {25, 60}, {30, 30}, {30, 30}, {30, 30}, {30, 30},
}};
inline constexpr TImageSize WindowIconSize = {32, 32};

// Asset names of the list images below artwork/, e.g. "bitmap_list/03.png" (the
// generator names its output by them, the loader reads by them).
std::string BitmapListAssetName(int index);
std::string EszkozListAssetName(int index);
inline constexpr const char* WindowIconAssetName = "icon/window_icon.png";
