// The game keeps its texts as Windows-1250 bytes; the font engine wants UTF-8.
#pragma once

#include <string>

// UTF-8 for a Windows-1250 string. Bytes the code page leaves undefined become '?'.
std::string Cp1250ToUtf8(const std::string& cp1250);

// True when the byte is one the code page leaves undefined (shown as '?').
bool IsUndefinedCp1250Byte(unsigned char byte);

// Windows-1250 for a UTF-8 string. False, with error naming the first offending
// character, when the text is not valid UTF-8 or holds a character the code page
// cannot encode; nothing is ever replaced silently.
bool Utf8ToCp1250(const std::string& utf8, std::string& cp1250, std::string& error);
