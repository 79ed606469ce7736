// The page's canvas as a software renderer's window draws into it.
#pragma once

#include <cstdint>

// The canvas still shows every pixel put on it last and is width × height: false when
// it is new, of another size or was cleared (any setting of its size clears it), when
// only a whole picture puts it right again.
bool PageCanvasKept(int width, int height);

// Puts the rectangle (x, y, w, h) of a picture of width × height pixels, bytes red,
// green, blue, alpha, rows one after the other, onto the canvas at the same place.
// The pixels are read where they lie in the program's memory, not copied first.
void PagePutPixels(const uint32_t* pixels, int width, int height, int x, int y, int w, int h);
