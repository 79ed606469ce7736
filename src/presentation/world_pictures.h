// The world's pictures (the cursor, its eraser, the stamps) as the game's artwork
// keeps them, for a host to install into the world (world/world_bindings.h).
#pragma once

#include "world/world_pictures.h"

WorldPictureSource ArtworkWorldPictures();
