#include "platform/web/page_canvas.h"

#include <emscripten.h>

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
});

void PagePutPixels(const uint32_t* pixels, int width, int height, int x, int y, int w, int h) {
  JsPagePutPixels(pixels, width, height, x, y, w, h);
}
