#include "platform/web/page_canvas.h"

#include <emscripten.h>

// Setting a canvas's size clears it and resets its context's state to the defaults:
// a drawing setting the puts never use (miterLimit, 10 by default) marks the canvas
// as holding what was put, and losing the mark tells that it was cleared.
EM_JS(int, JsPageCanvasKept, (int width, int height), {
  const canvas = Module.canvas;
  const put = Module.vamoPut;
  return put && put.canvas === canvas && canvas.width === width && canvas.height === height &&
      put.context.miterLimit === 11 ? 1 : 0;
});

// The picture over the program's memory is made again only when the pixels move or
// the memory grows (which replaces its buffer); putImageData's dirty rectangle then
// copies just the rows that changed.
EM_JS(void, JsPagePutPixels, (const uint32_t* pixels, int width, int height, int x, int y, int w, int h), {
  const canvas = Module.canvas;
  let put = Module.vamoPut;
  if (!put || put.canvas !== canvas) {
    put = Module.vamoPut = {canvas: canvas, context: canvas.getContext('2d'), image: null};
  }
  const image = put.image;
  if (!image || image.data.buffer !== HEAPU8.buffer || put.pixels !== pixels || image.width !== width ||
      image.height !== height) {
    put.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
    put.pixels = pixels;
  }
  put.context.putImageData(put.image, 0, 0, x, y, w, h);
  put.context.miterLimit = 11;
});

bool PageCanvasKept(int width, int height) { return JsPageCanvasKept(width, height) != 0; }

void PagePutPixels(const uint32_t* pixels, int width, int height, int x, int y, int w, int h) {
  JsPagePutPixels(pixels, width, height, x, y, w, h);
}
