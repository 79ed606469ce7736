#include "platform/sdl/cp1250_text.h"

#include <SDL.h>

namespace {
// The UTF-8 text of one Windows-1250 byte, or "" when the byte is undefined.
std::string DecodeByte(char c) {
  if (static_cast<unsigned char>(c) < 0x80) return std::string(1, c);
  std::string out;
  char* utf8 = SDL_iconv_string("UTF-8", "WINDOWS-1250", &c, 1);
  if (utf8 != nullptr) out = utf8;
  SDL_free(utf8);
  return out;
}

// Length of the UTF-8 sequence starting with this byte, 0 for a byte that cannot start one.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}
}  // namespace

bool IsUndefinedCp1250Byte(unsigned char byte) { return byte >= 0x80 && DecodeByte(char(byte)).empty(); }

std::string Cp1250ToUtf8(const std::string& cp1250) {
  // Converted byte by byte so that one undefined byte (0x81, 0x83, ...) spoils only itself.
  std::string out;
  out.reserve(cp1250.size() * 2);
  for (const char c : cp1250) {
    const std::string decoded = DecodeByte(c);
    out += decoded.empty() ? std::string("?") : decoded;
  }
  return out;
}

bool Utf8ToCp1250(const std::string& utf8, std::string& cp1250, std::string& error) {
  cp1250.clear();
  for (size_t i = 0; i < utf8.size();) {
    const size_t length = SequenceLength(static_cast<unsigned char>(utf8[i]));
    bool valid = length != 0 && i + length <= utf8.size();
    for (size_t k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
    if (!valid) {
      error = "the text is not valid UTF-8 (byte " + std::to_string(i + 1) + ")";
      return false;
    }
    const std::string character = utf8.substr(i, length);
    if (length == 1) {
      cp1250 += character;
    } else {
      // Encoded and decoded again: only a character that comes back unchanged is
      // one the code page really holds (no look-alike replacements).
      char* encoded = SDL_iconv_string("WINDOWS-1250", "UTF-8", character.data(), character.size());
      const std::string bytes = encoded != nullptr ? std::string(encoded) : std::string();
      SDL_free(encoded);
      if (bytes.size() != 1 || DecodeByte(bytes[0]) != character) {
        error = "the character '" + character + "' cannot be written in Windows-1250";
        return false;
      }
      cp1250 += bytes;
    }
    i += length;
  }
  return true;
}
