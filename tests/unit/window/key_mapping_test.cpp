/*
 * Runs a table of SDL key symbols and scancodes through VirtualKeyOf and compares the game's key
 * codes, with 0 for a key that has none.
 */
#include <gtest/gtest.h>

#include "app/window/key_mapping.h"

namespace {

TEST(KeyMapping, SdlKeysGiveTheGamesKeyCodes) {
  struct Case {
    const char* what;
    // The symbol is what the keyboard layout types; the scancode is the key's physical place.
    SDL_Keycode sym;
    SDL_Scancode scancode;
    uint16_t key;
  };
  // Letters go by the symbol, and by the place only when the symbol gives no code, as with 0x444
  // on the A key. The number row goes by the place, so 0xF6 there still gives '0'. Keypad digits
  // count up from 96, so 5 is 101, but with Num Lock off the arrow symbol wins.
  const Case cases[] = {
      {"letter", SDLK_a, SDL_SCANCODE_A, 'A'},
      {"QWERTZ Z key types Z", SDLK_z, SDL_SCANCODE_Y, 'Z'},
      {"QWERTZ Y key types Y", SDLK_y, SDL_SCANCODE_Z, 'Y'},
      {"AZERTY A key", SDLK_a, SDL_SCANCODE_Q, 'A'},
      {"Cyrillic layout falls back to the key's place", 0x444, SDL_SCANCODE_A, 'A'},
      {"Hungarian number row 0 types o-acute", 0xF6, SDL_SCANCODE_0, '0'},
      {"AZERTY number row types symbols", SDLK_AMPERSAND, SDL_SCANCODE_1, '1'},
      {"number row 9", SDLK_9, SDL_SCANCODE_9, '9'},
      {"keypad 0", SDLK_KP_0, SDL_SCANCODE_KP_0, 96},
      {"keypad 5", SDLK_KP_5, SDL_SCANCODE_KP_5, 101},
      {"keypad 9", SDLK_KP_9, SDL_SCANCODE_KP_9, 105},
      {"keypad 4 with Num Lock off is an arrow", SDLK_LEFT, SDL_SCANCODE_KP_4, 37},
      {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
      {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
      {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
      {"Space", SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
      {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
      {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
      {"Up", SDLK_UP, SDL_SCANCODE_UP, 38},
      {"Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
      {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
      {"Tab has no code", SDLK_TAB, SDL_SCANCODE_TAB, 0},
      {"F1 has no code", SDLK_F1, SDL_SCANCODE_F1, 0},
      {"minus has no code", SDLK_MINUS, SDL_SCANCODE_MINUS, 0},
      {"Shift has no code", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyOf(c.sym, c.scancode), c.key) << c.what;
}

}  // namespace
