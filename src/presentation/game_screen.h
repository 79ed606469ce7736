// The game screen as the player sees it: the field stretched over the whole control,
// then every visible overlay layer in index order, each stretched into its location
// and blended by alpha × master alpha.
#pragma once

#include "platform/bitmap32.h"

// Paints into `screen`, sized to the game-screen control (GameScreenWidth × GameScreenHeight).
void ComposeGameScreen(Bitmap32& screen);

// The data panel as its view shows it at its design size, 200 × 600: the panel bitmap
// stretched opaque.
void ComposePanel(Bitmap32& panel);
