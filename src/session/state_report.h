// The state report: the game state as one JSON object, as vamo-replay prints it and a
// recording leaves beside itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/extended.h"

// Every number of the cursor in full extended precision, texts as UTF-8. errors
// are the texts the error box showed during the run, in order.
std::string ReplayReportJson(int64_t frames, uint32_t tick, const std::vector<std::string>& errors = {});
// That report, as it stands at the current tick, written as one line to the file path;
// false with a message in error when it cannot be written.
bool WriteReplayReport(const std::string& path, int64_t frames, const std::vector<std::string>& errors,
                       std::string& error);

// An extended value as the shortest decimal text that reads back to the same value.
std::string ExactDecimal(Extended v);
