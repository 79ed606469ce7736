#include "app/window/key_mapping.h"

#include "input/key_codes.h"

namespace {
uint16_t NamedKey(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    default: return 0;
  }
}

// Keypad digits by position: with Num Lock off the same keys report arrows, which
// NamedKey has already taken.
uint16_t KeypadDigit(SDL_Scancode scancode) {
  if (scancode == SDL_SCANCODE_KP_0) return VK_NUMPAD0;
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return uint16_t(VK_NUMPAD0 + 1 + (scancode - SDL_SCANCODE_KP_1));
  return 0;
}

uint16_t NumberRowDigit(SDL_Scancode scancode) {
  if (scancode == SDL_SCANCODE_0) return '0';
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return uint16_t('1' + (scancode - SDL_SCANCODE_1));
  return 0;
}

uint16_t Letter(SDL_Keycode sym, SDL_Scancode scancode) {
  if (sym >= SDLK_a && sym <= SDLK_z) return uint16_t('A' + (sym - SDLK_a));
  // A layout without Latin letters (Cyrillic, Greek) reports other characters: the
  // key's position names the letter, as a Latin layout would.
  const bool latinLetter = sym < 0x80;
  if (!latinLetter && scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return uint16_t('A' + (scancode - SDL_SCANCODE_A));
  return 0;
}
}  // namespace

uint16_t VirtualKeyOf(SDL_Keycode sym, SDL_Scancode scancode) {
  if (const uint16_t named = NamedKey(sym)) return named;
  if (const uint16_t digit = NumberRowDigit(scancode)) return digit;
  if (const uint16_t keypad = KeypadDigit(scancode)) return keypad;
  return Letter(sym, scancode);
}
