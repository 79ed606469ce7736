// The error box over the main window: "Vamo", the stop icon, the text (UTF-8) and OK.
#pragma once

#include <SDL.h>

#include <string>

// Shows the box and returns once the player closed it; false when no box could be
// shown (the text is on stderr all the same).
bool ShowWindowErrorBox(SDL_Window* window, const std::string& text);
