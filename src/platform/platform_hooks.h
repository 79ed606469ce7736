// The few services the game logic needs from the window system, reached through the
// installed services table (platform/services.h) so the logic builds and tests without
// SDL. Pictures and text are the SDL backend's, registered once by InitSdlPlatform.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/bitmap32.h"

// Shows the platform's standard error box ("Vamo" caption, stop icon, OK). The text
// is the error's own; the box adds a full stop when it does not end in one.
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
void SetGamePointer(TPointerShape shape);
TPointerShape CurrentGamePointer();

// Asks the window to repaint itself now (a level start does, before play begins).
void RepaintMainWindow();
