/*
 * Passes the game's requests on to whatever is installed. Error box, pointer and repaint go
 * through the Services table, pictures and text through two functions held here. Each is tested
 * before the call, so a missing one has a defined result: stderr, a false return or nothing.
 */
#include "platform/platform_hooks.h"

#include <cstdio>

#include "platform/services.h"

namespace {
PictureLoaderFn PictureLoader;
TextRendererFn TextRenderer;
TPointerShape GamePointer = crArrow;
}  // namespace

std::string ErrorBoxText(const std::string& text) {
  // The empty test must come first, as back() needs a character; an empty text becomes ".".
  if (!text.empty() && text.back() == '.') return text;
  return text + ".";
}

void ShowErrorBox(const std::string& text) {
  if (Services().ErrorBox) {
    Services().ErrorBox(text);
    return;
  }
  std::fprintf(stderr, "Vamo: %s\n", ErrorBoxText(text).c_str());
}

void SetPictureLoader(PictureLoaderFn fn) { PictureLoader = std::move(fn); }

bool LoadPictureFile(const std::string& path, Bitmap32& into, std::string& error) {
  if (!PictureLoader) {
    error = "No picture reader for " + path;
    return false;
  }
  return PictureLoader(path, into, error);
}

void SetTextRenderer(TextRendererFn fn) { TextRenderer = std::move(fn); }

void RenderText(Bitmap32& target, int32_t x, int32_t y, const std::string& cp1250, int32_t pointSize) {
  // Without a font engine (unit tests of layout) text is simply not drawn.
  if (TextRenderer) TextRenderer(target, x, y, cp1250, pointSize);
}

void SetGamePointer(TPointerShape shape) {
  // Stored before the service is asked, so CurrentGamePointer answers correctly even with no
  // window.
  GamePointer = shape;
  if (Services().PointerShape) Services().PointerShape(shape);
}

TPointerShape CurrentGamePointer() { return GamePointer; }

void RepaintMainWindow() {
  if (Services().RepaintWindow) Services().RepaintWindow();
}
