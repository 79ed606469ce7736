// A small JSON writer for the level tools' machine-readable results. Strings are the
// game's Windows-1250 bytes; every byte past ASCII is written as the \u escape of its
// character, so the output is plain ASCII whatever the level texts hold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The name of the next member of the open object.
  JsonWriter& Key(const std::string& name);
  JsonWriter& String(const std::string& cp1250);
  JsonWriter& Int(int64_t value);
  JsonWriter& Bool(bool value);

  // The text so far; whole once every object and array opened is closed.
  const std::string& Text() const { return text_; }

 private:
  void BeforeValue();

  std::string text_;
  std::vector<bool> hasMembers_;  // one per open object or array
  bool afterKey_ = false;
};

// A JSON string literal (quotes included) for Windows-1250 bytes.
std::string JsonQuoted(const std::string& cp1250);
