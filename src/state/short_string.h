// A counted string of at most 12 single-byte characters: assigning or appending longer
// text keeps only the first 12. Level codes and the typed code are of this kind.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class ShortString {
 public:
  static constexpr size_t MaxLength = 12;

  ShortString() = default;
  ShortString(std::string_view text) { Assign(text); }  // NOLINT: behaves like a string
  ShortString(const char* text) : ShortString(std::string_view(text)) {}  // NOLINT

  ShortString& operator=(std::string_view text) { Assign(text); return *this; }
  ShortString& operator=(const char* text) { Assign(text); return *this; }
  ShortString& operator+=(std::string_view text);
  ShortString& operator+=(char c) { return *this += std::string_view(&c, 1); }

  const std::string& str() const { return text_; }
  operator std::string_view() const { return text_; }  // NOLINT
  size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  void PopBack() { if (!text_.empty()) text_.pop_back(); }
  void Clear() { text_.clear(); }

  friend bool operator==(const ShortString& a, const ShortString& b) { return a.text_ == b.text_; }
  friend bool operator==(const ShortString& a, std::string_view b) { return a.text_ == b; }
  friend bool operator==(const ShortString& a, const char* b) { return a.text_ == b; }
  friend bool operator==(const ShortString& a, const std::string& b) { return a.text_ == b; }

 private:
  void Assign(std::string_view text);
  std::string text_;
};
