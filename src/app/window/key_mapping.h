// SDL key events → the game's virtual-key codes. Letters follow the keyboard layout
// (a QWERTZ keyboard's Z key is Z); the main-keyboard digits come from the number
// row's position, so a number row that types symbols unshifted still gives 48–57;
// keypad digits get their own codes 96–105, which the code box never accepts.
#pragma once

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <cstdint>

// The game's code for a key, or 0 for a key the game has no code for.
uint16_t VirtualKeyOf(SDL_Keycode sym, SDL_Scancode scancode);
