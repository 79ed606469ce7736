/*
 * Parses JSON text into a tree of JsonValue nodes and lets callers query it. A recursive-descent
 * parser moves one offset forward through the text, and the first failure stops it with a reason
 * and a byte position. Numbers stay as text in the tree; they are converted and range-checked only
 * when a caller asks for one.
 */
#include "levelpack/json_reader.h"

#include <charconv>

namespace {
// Bounds the parser's recursion. The outermost value has depth 0, so one at depth 64 is still read
// and one at 65 is refused.
constexpr int MaxDepth = 64;

// Encodes one code point in one to four bytes: 0x151 becomes C5 91. StringBody has already joined
// or refused surrogates, so none arrive here.
void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}
}  // namespace

// Holds the state of a single parse. The Value, Array, Object and StringBody methods start with
// at_ on the first character of their item and leave it just past the last one on success.
class JsonParser {
 public:
  explicit JsonParser(const std::string& text) : text_(text) {}

  bool Document(JsonValue& value, std::string& error) {
    SkipSpace();
    // The comma expression stores the message and then yields false as the result.
    if (!Value(value, 0)) return error = Where(), false;
    SkipSpace();
    if (at_ != text_.size()) return error_ = "text after the value", error = Where(), false;
    return true;
  }

 private:
  // The offset is where reading stopped, which can be just past the offending character.
  std::string Where() const { return error_ + " at byte " + std::to_string(at_); }
  bool Fail(const char* why) {
    error_ = why;
    return false;
  }
  void SkipSpace() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
      ++at_;
  }
  bool Literal(const char* word) {
    const std::string w(word);
    // A text that ends too early simply compares unequal. Letters following a matched word are
    // left for the caller, which refuses them as a missing comma, bracket or trailing text.
    if (text_.compare(at_, w.size(), w) != 0) return Fail("unknown word");
    at_ += w.size();
    return true;
  }

  // The first character alone decides the kind, so no backtracking is needed.
  bool Value(JsonValue& v, int depth) {
    if (depth > MaxDepth) return Fail("nested too deep");
    if (at_ >= text_.size()) return Fail("the text ends where a value should be");
    const char c = text_[at_];
    if (c == '{') return Object(v, depth);
    if (c == '[') return Array(v, depth);
    if (c == '"') return v.kind_ = JsonValue::Kind::String, StringBody(v.text_);
    if (c == 't') return v.kind_ = JsonValue::Kind::Bool, v.boolean_ = true, Literal("true");
    if (c == 'f') return v.kind_ = JsonValue::Kind::Bool, v.boolean_ = false, Literal("false");
    if (c == 'n') return v.kind_ = JsonValue::Kind::Null, Literal("null");
    if (c == '-' || (c >= '0' && c <= '9')) return Number(v);
    return Fail("no value");
  }

  // Only gathers the characters a number may contain. GetInt later decides whether they form a
  // whole number, so 1.5 is accepted here and refused there.
  bool Number(JsonValue& v) {
    const size_t start = at_;
    if (text_[at_] == '-') ++at_;
    while (at_ < text_.size() && ((text_[at_] >= '0' && text_[at_] <= '9') || text_[at_] == '.' ||
                                  text_[at_] == 'e' || text_[at_] == 'E' || text_[at_] == '+' || text_[at_] == '-'))
      ++at_;
    v.kind_ = JsonValue::Kind::Number;
    v.text_ = text_.substr(start, at_ - start);
    return v.text_ != "-" || Fail("a lone minus");
  }

  // Reads four hex digits, most significant first, into one UTF-16 unit; at_ must be just past the
  // u.
  bool Hex4(uint32_t& unit) {
    if (at_ + 4 > text_.size()) return Fail("a short \\u escape");
    unit = 0;
    for (int k = 0; k < 4; ++k) {
      const char h = text_[at_++];
      unit <<= 4;
      if (h >= '0' && h <= '9') unit |= uint32_t(h - '0');
      else if (h >= 'a' && h <= 'f') unit |= uint32_t(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F') unit |= uint32_t(h - 'A' + 10);
      else return Fail("a broken \\u escape");
    }
    return true;
  }

  bool StringBody(std::string& out) {
    ++at_;  // the opening quote
    for (;;) {
      if (at_ >= text_.size()) return Fail("a string without its closing quote");
      // Unsigned, because with a signed char the bytes of UTF-8 sequences would be negative and
      // fail the control character test below.
      const unsigned char c = static_cast<unsigned char>(text_[at_++]);
      if (c == '"') return true;
      if (c < 0x20) return Fail("a control character in a string");
      if (c != '\\') {
        out += char(c);
        continue;
      }
      if (at_ >= text_.size()) return Fail("a string without its closing quote");
      const char e = text_[at_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          uint32_t unit = 0;
          if (!Hex4(unit)) return false;
          if (unit >= 0xDC00 && unit <= 0xDFFF) return Fail("a lone low surrogate");
          // Characters beyond 0xFFFF are written as two escapes, so a high surrogate must be
          // followed directly by a low one.
          if (unit >= 0xD800 && unit <= 0xDBFF) {
            uint32_t low = 0;
            if (text_.compare(at_, 2, "\\u") != 0) return Fail("a lone high surrogate");
            at_ += 2;
            if (!Hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return Fail("a lone high surrogate");
            // Each half supplies ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          }
          AppendUtf8(out, unit);
          break;
        }
        default:
          return Fail("an unknown escape");
      }
    }
  }

  bool Array(JsonValue& v, int depth) {
    v.kind_ = JsonValue::Kind::Array;
    ++at_;
    SkipSpace();
    // Emptiness is tested only here, before the loop. After a comma a value is required, so [1,]
    // fails.
    if (at_ < text_.size() && text_[at_] == ']') return ++at_, true;
    for (;;) {
      SkipSpace();
      // The element is added first and parsed in place; if it fails, ParseJson throws away the
      // partial tree.
      v.elements_.emplace_back();
      if (!Value(v.elements_.back(), depth + 1)) return false;
      SkipSpace();
      if (at_ >= text_.size()) return Fail("an array without its closing bracket");
      const char c = text_[at_++];
      if (c == ']') return true;
      if (c != ',') return Fail("a comma or a closing bracket expected");
    }
  }

  bool Object(JsonValue& v, int depth) {
    v.kind_ = JsonValue::Kind::Object;
    ++at_;
    SkipSpace();
    if (at_ < text_.size() && text_[at_] == '}') return ++at_, true;
    for (;;) {
      SkipSpace();
      // Also refuses a trailing comma, since a closing brace is not a quote.
      if (at_ >= text_.size() || text_[at_] != '"') return Fail("a member name expected");
      std::string name;
      if (!StringBody(name)) return false;
      SkipSpace();
      if (at_ >= text_.size() || text_[at_] != ':') return Fail("a colon expected");
      ++at_;
      SkipSpace();
      JsonValue member;
      if (!Value(member, depth + 1)) return false;
      // Repeated names are all kept in text order, and Member then finds the first.
      v.members_.emplace_back(std::move(name), std::move(member));
      SkipSpace();
      if (at_ >= text_.size()) return Fail("an object without its closing brace");
      const char c = text_[at_++];
      if (c == '}') return true;
      if (c != ',') return Fail("a comma or a closing brace expected");
    }
  }

  // A reference, so the text must outlive the parser.
  const std::string& text_;
  // Stays at or below the text's size, which the compare calls rely on, as they throw for a start
  // beyond the end.
  size_t at_ = 0;
  std::string error_;
};

bool ParseJson(const std::string& text, JsonValue& value, std::string& error) {
  value = JsonValue();
  JsonParser parser(text);
  if (parser.Document(value, error)) return true;
  // Clears whatever was built before the failure, so the caller gets a Null value and not half a
  // tree.
  value = JsonValue();
  return false;
}

// A linear search. The pointer refers into this value and is good only while it lives unchanged.
const JsonValue* JsonValue::Member(const std::string& name) const {
  for (const auto& [key, member] : members_)
    if (key == name) return &member;
  return nullptr;
}

bool JsonValue::GetBool(bool& value) const {
  if (kind_ != Kind::Bool) return false;
  value = boolean_;
  return true;
}

bool JsonValue::GetInt(int64_t low, int64_t high, int64_t& value) const {
  if (kind_ != Kind::Number) return false;
  int64_t read = 0;
  const char* end = text_.data() + text_.size();
  const auto [ptr, ec] = std::from_chars(text_.data(), end, read);
  // For 1.5 or 1e3 the conversion stops before the end of the text and is refused; a number too
  // large for 64 bits sets ec. The caller's value is untouched in each case.
  if (ec != std::errc() || ptr != end || read < low || read > high) return false;
  value = read;
  return true;
}

bool JsonValue::GetString(std::string& utf8) const {
  if (kind_ != Kind::String) return false;
  utf8 = text_;
  return true;
}

bool JsonValue::Bool(const std::string& name, bool& value) const {
  const JsonValue* m = Member(name);
  // The null test comes first, so a missing member reads as false just like one of the wrong kind.
  return m && m->GetBool(value);
}

bool JsonValue::Int(const std::string& name, int64_t low, int64_t high, int64_t& value) const {
  const JsonValue* m = Member(name);
  return m && m->GetInt(low, high, value);
}

bool JsonValue::String(const std::string& name, std::string& utf8) const {
  const JsonValue* m = Member(name);
  return m && m->GetString(utf8);
}
