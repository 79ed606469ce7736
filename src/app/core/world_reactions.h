// The game's pictures and sound following what the world reports, and the world's
// pictures from the game's artwork: what every host installs into the world.
#pragma once

#include "world/world_bindings.h"

// Draws the overlay layers, restores the panel and plays the sounds an event asks for.
void ReactToWorldEvent(WorldEvent event, int32_t value);

// The reactions above and the artwork's pictures, bound together.
WorldBindings GameWorldBindings();
