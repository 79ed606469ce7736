// The two built-in image lists: 21 screen images and 12 stamps, indexed from 0.
#pragma once

#include <vector>

#include "platform/bitmap32.h"

inline constexpr int BitmapListSize = 21;
inline constexpr int EszkozListSize = 12;

extern std::vector<Bitmap32> BitmapList;
extern std::vector<Bitmap32> EszkozList;

// True when v names an image of EszkozList (catalogue tool values come from a file).
inline bool IsStampIndex(int v) { return v >= 0 && v < int(EszkozList.size()); }
