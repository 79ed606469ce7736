#include "presentation/artwork_lists.h"

std::vector<Bitmap32> BitmapList;
std::vector<Bitmap32> EszkozList;
