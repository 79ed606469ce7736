// Start-up of the SDL-backed platform services that need no window: the BMP picture
// loader and the text renderer are installed into the platform hooks.
#pragma once

#include <string>

// Initialises SDL_image (PNG) and SDL_ttf and installs LoadBmpPicture and the game
// text renderer. Works without a display (SDL_VIDEODRIVER=dummy). False with error
// when a library cannot start or the game font is unusable.
bool InitSdlPlatform(std::string& error);
// Closes the fonts and the two libraries again.
void ShutdownSdlPlatform();
