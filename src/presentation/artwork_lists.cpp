/*
 * Defines the two image lists, empty until they are filled, and builds an image's asset name from
 * its folder and two-digit index.
 */
#include "presentation/artwork_lists.h"

#include <cstdio>


std::vector<Bitmap32> BitmapList;
std::vector<Bitmap32> EszkozList;

namespace {
std::string NumberedName(const char* folder, int index) {
  char name[64];
  std::snprintf(name, sizeof name, "%s/%02d.png", folder, index);
  return name;
}
}  // namespace

std::string BitmapListAssetName(int index) { return NumberedName("bitmap_list", index); }
std::string EszkozListAssetName(int index) { return NumberedName("eszkoz_list", index); }
