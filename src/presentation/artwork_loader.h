// Filling the image lists from the artwork built into the program (library
// vamo_artwork). Called once at start-up, before anything draws.
#pragma once

#include <string>

#include "platform/bitmap32.h"

// Fills BitmapList (21) and EszkozList (12), each image opaque, master alpha 255,
// nearest filter. On failure the lists are left empty and error names the image that
// is missing, unreadable or of the wrong size.
bool LoadArtwork(std::string& error);

// The 32 × 32 window icon; its alpha channel is the transparency mask (0 or 255).
bool LoadWindowIcon(Bitmap32& icon, std::string& error);

// Asset names of the list images below artwork/, e.g. "bitmap_list/03.png" (defined in
// vamo_presentation, so the generator can name its output without the loader).
std::string BitmapListAssetName(int index);
std::string EszkozListAssetName(int index);
inline constexpr const char* WindowIconAssetName = "icon/window_icon.png";
