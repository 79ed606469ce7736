// Extended values as text: the shortest decimal that reads back to the same value,
// so reports written on any processor are the same bytes.
#pragma once

#include <string>
#include <string_view>

#include "platform/extended.h"

// Whole numbers below 10^18 in magnitude as integers; anything else as the shortest
// "%.Ng" text (N up to 21) that reads back to v.
std::string ShortestDecimal(Extended v);

// Whether the decimal text (optional '-', digits with an optional '.', optional
// exponent, as printf's %g writes it) rounds to v in the 80-bit format, to nearest,
// ties to even; decided exactly, without the host's strtold. v finite and nonzero.
bool DecimalReadsBackAs(std::string_view text, SoftExtended v);
