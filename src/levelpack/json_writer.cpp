/*
 * Builds JSON text piece by piece in one string, with the calls chained by the caller. BeforeValue
 * runs ahead of each key and value and places the commas, using one flag per open container and
 * one that marks a key still waiting for its value. The caller must pair each Begin with its End
 * and give a key before each object member.
 */
#include "levelpack/json_writer.h"

#include <cstdio>

#include "platform/sdl/cp1250_text.h"

namespace {
void AppendEscape(std::string& out, uint32_t unit) {
  // Holds the backslash, the u, four digits and the terminating zero; the mask keeps the digits to
  // four.
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\u%04x", unsigned(unit & 0xFFFF));
  out += hex;
}
}  // namespace

std::string JsonQuoted(const std::string& cp1250) {
  // Windows-1250 holds only characters of the basic plane: one escape each.
  const std::string utf8 = Cp1250ToUtf8(cp1250);
  std::string out = "\"";
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      if (c == '"' || c == '\\') {
        out += '\\';
        out += char(c);
      } else if (c == '\n') {
        out += "\\n";
      } else if (c < 0x20 || c == 0x7F) {
        AppendEscape(out, c);
      } else {
        out += char(c);
      }
      ++i;
      continue;
    }
    const size_t length = c >= 0xE0 ? 3 : 2;
    uint32_t code = length == 3 ? c & 0x0Fu : c & 0x1Fu;
    for (size_t k = 1; k < length && i + k < utf8.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    AppendEscape(out, code);
    i += length;
  }
  out += '"';
  return out;
}

void JsonWriter::BeforeValue() {
  // A value right after its key needs no comma, as Key has already placed the one for the whole
  // member.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // Outside any container there is nothing to separate.
  if (hasMembers_.empty()) return;
  if (hasMembers_.back()) text_ += ',';
  hasMembers_.back() = true;
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue();
  text_ += '{';
  hasMembers_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  text_ += '}';
  // Drops this object's flag, so the next comma is decided by the enclosing container; with
  // nothing open, there would be no flag to drop.
  hasMembers_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  text_ += '[';
  hasMembers_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  text_ += ']';
  hasMembers_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::Key(const std::string& name) {
  BeforeValue();
  text_ += JsonQuoted(name);
  text_ += ':';
  // Set after BeforeValue, which would otherwise use the flag up on the key itself.
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(const std::string& cp1250) {
  BeforeValue();
  text_ += JsonQuoted(cp1250);
  return *this;
}

JsonWriter& JsonWriter::Int(int64_t value) {
  BeforeValue();
  text_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
  return *this;
}
