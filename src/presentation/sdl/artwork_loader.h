// Filling the image lists from the artwork built into the program (library
// vamo_presentation_sdl). Called once at start-up, before anything draws.
#pragma once

#include <string>

#include "platform/bitmap32.h"
#include "presentation/artwork_lists.h"

// Fills BitmapList (21) and EszkozList (12), each image opaque, master alpha 255,
// nearest filter. On failure the lists are left empty and error names the image that
// is missing, unreadable or of the wrong size.
bool LoadArtwork(std::string& error);

// The 32 × 32 window icon; its alpha channel is the transparency mask (0 or 255).
bool LoadWindowIcon(Bitmap32& icon, std::string& error);
