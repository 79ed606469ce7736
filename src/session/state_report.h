// The state report: the game state as one JSON object, as vamo-replay prints it and a
// recording leaves beside itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Every number of the cursor in full long-double precision, texts as UTF-8. errors
// are the texts the error box showed during the run, in order.
std::string ReplayReportJson(int64_t frames, uint32_t tick, const std::vector<std::string>& errors = {});

// A long double as the shortest decimal text that reads back to the same value.
std::string ExactDecimal(long double v);
