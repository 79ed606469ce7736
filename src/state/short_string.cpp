/*
 * Cuts text on entry: with 10 characters held, an append takes only 2.
 */
#include "state/short_string.h"

void ShortString::Assign(std::string_view text) {
  text_.assign(text.substr(0, MaxLength));
}

ShortString& ShortString::operator+=(std::string_view text) {
  if (text_.size() < MaxLength) text_.append(text.substr(0, MaxLength - text_.size()));
  return *this;
}
