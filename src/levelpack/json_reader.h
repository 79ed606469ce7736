// A small JSON reader for what the level tools print with --json. It never throws: a
// broken or hostile text gives false and a reason, and every number is read only into
// a range the caller names.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  Kind Type() const { return kind_; }
  bool IsObject() const { return kind_ == Kind::Object; }
  bool IsArray() const { return kind_ == Kind::Array; }

  // The member `name` of an object, or nullptr (also when this is no object).
  const JsonValue* Member(const std::string& name) const;
  // The elements of an array (none for anything else).
  const std::vector<JsonValue>& Elements() const { return elements_; }

  // Each is false when the value is of another kind or, for numbers, not a whole
  // number within [low, high].
  bool GetBool(bool& value) const;
  bool GetInt(int64_t low, int64_t high, int64_t& value) const;
  bool GetString(std::string& utf8) const;

  // Shortcuts for an object's members; false when the member is missing or wrong.
  bool Bool(const std::string& name, bool& value) const;
  bool Int(const std::string& name, int64_t low, int64_t high, int64_t& value) const;
  bool String(const std::string& name, std::string& utf8) const;

 private:
  friend class JsonParser;
  Kind kind_ = Kind::Null;
  bool boolean_ = false;
  std::string text_;  // a string's UTF-8, or a number as written
  std::vector<JsonValue> elements_;
  std::vector<std::pair<std::string, JsonValue>> members_;
};

// Reads one JSON value that makes up the whole text (white space around it aside).
// Strings come out as UTF-8. Nesting deeper than 64 is refused.
bool ParseJson(const std::string& text, JsonValue& value, std::string& error);
