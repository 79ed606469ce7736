// All images on one sheet at 2× zoom, each labelled by list and index, for review.
#pragma once

#include <vector>

#include "platform/bitmap32.h"

Bitmap32 MakeContactSheet(const std::vector<Bitmap32>& bitmaps, const std::vector<Bitmap32>& stamps,
                          const Bitmap32& icon);
