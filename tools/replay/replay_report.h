// The JSON object vamo-replay prints: the game state when the run stopped.
#pragma once

#include <cstdint>
#include <string>

// Every number of the cursor in full long-double precision, texts as UTF-8.
std::string ReplayReportJson(int64_t frames, uint32_t tick);

// A long double as the shortest decimal text that reads back to the same value.
std::string ExactDecimal(long double v);
