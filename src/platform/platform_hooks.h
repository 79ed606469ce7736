// The few services the game logic needs from the window system, reached through
// replaceable functions so the logic builds and tests without SDL. The SDL layer
// installs the real ones at start-up; tests install recording fakes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/bitmap32.h"

// Shows the platform's standard error box ("Vamo" caption, stop icon, OK). The text
// is the error's own; the box adds a full stop when it does not end in one.
using ErrorBoxFn = std::function<void(const std::string& text)>;
void SetErrorBox(ErrorBoxFn fn);  // empty restores the default (stderr)
void ShowErrorBox(const std::string& text);
// The text as the box shows it: a full stop added when missing.
std::string ErrorBoxText(const std::string& text);

// Loads a picture file into `into` (size and pixels, alpha 255). On failure returns
// false and sets `error` to a message naming the file.
using PictureLoaderFn = std::function<bool(const std::string& path, Bitmap32& into, std::string& error)>;
void SetPictureLoader(PictureLoaderFn fn);
bool LoadPictureFile(const std::string& path, Bitmap32& into, std::string& error);

// Draws Windows-1250 text in opaque black, anti-aliased, with the text cell's top-left
// at (x, y), in the bold italic game font at the given point size.
using TextRendererFn = std::function<void(Bitmap32& target, int32_t x, int32_t y, const std::string& cp1250, int32_t pointSize)>;
void SetTextRenderer(TextRendererFn fn);
void RenderText(Bitmap32& target, int32_t x, int32_t y, const std::string& cp1250, int32_t pointSize);

// The mouse pointer over the game screen.
enum TPointerShape : uint8_t { crArrow, crNone, crHandPoint };
using PointerShapeFn = std::function<void(TPointerShape)>;
void SetPointerShapeHandler(PointerShapeFn fn);
void SetGamePointer(TPointerShape shape);
TPointerShape CurrentGamePointer();

// Asks the window to repaint itself now (a level start does, before play begins).
using RepaintFn = std::function<void()>;
void SetMainWindowRepaint(RepaintFn fn);
void RepaintMainWindow();
