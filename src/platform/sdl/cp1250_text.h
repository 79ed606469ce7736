// The game keeps its texts as Windows-1250 bytes; the font engine wants UTF-8.
#pragma once

#include <string>

// UTF-8 for a Windows-1250 string. Bytes the code page leaves undefined become '?'.
std::string Cp1250ToUtf8(const std::string& cp1250);
