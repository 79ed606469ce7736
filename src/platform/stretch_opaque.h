// A fast stretch of an opaque bitmap over a whole pixel buffer, for showing the field
// and the panel at window size where no graphics card scales them. Sample positions
// are those of StretchDraw; linear filtering interpolates in two 8-bit passes, so a
// channel may differ from StretchDraw's by a rounding step. Alpha is ignored and
// written as 255.
#pragma once

#include <cstdint>

#include "platform/bitmap32.h"

// Fills the dstWidth × dstHeight pixels at dst (rows dstPitch pixels apart) with src
// stretched over them, by src.StretchFilter.
void StretchOpaque(const Bitmap32& src, uint32_t* dst, int32_t dstWidth, int32_t dstHeight, int32_t dstPitch);
// Only destination rows firstRow..endRow − 1 of that picture, written from dst on.
void StretchOpaqueRows(const Bitmap32& src, uint32_t* dst, int32_t dstWidth, int32_t dstHeight, int32_t dstPitch,
                       int32_t firstRow, int32_t endRow);
// The destination rows (first, end) whose pixels read any source row from
// firstSourceRow to lastSourceRow, for a picture dstHeight rows high.
struct TRowSpan {
  int32_t First = 0;
  int32_t End = 0;
};
TRowSpan RowsReading(int32_t firstSourceRow, int32_t lastSourceRow, int32_t srcHeight, int32_t dstHeight);
