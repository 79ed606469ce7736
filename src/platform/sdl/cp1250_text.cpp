#include "platform/sdl/cp1250_text.h"

#include <SDL.h>

std::string Cp1250ToUtf8(const std::string& cp1250) {
  if (cp1250.empty()) return {};
  // Converted byte by byte so that one undefined byte (0x81, 0x83, ...) spoils only itself.
  std::string out;
  out.reserve(cp1250.size() * 2);
  for (const char c : cp1250) {
    if (static_cast<unsigned char>(c) < 0x80) {
      out += c;
      continue;
    }
    char* utf8 = SDL_iconv_string("UTF-8", "WINDOWS-1250", &c, 1);
    if (utf8 != nullptr && utf8[0] != '\0') {
      out += utf8;
    } else {
      out += '?';
    }
    SDL_free(utf8);
  }
  return out;
}
