// The settings reader on arbitrary bytes: it either reads the five settings or throws
// InOutError, never anything else.
#include <cstdint>
#include <sstream>
#include <string>

#include "state/uvamo.h"
#include "platform/in_out_error.h"
#include "settings/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Settings = TSettings{};
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    ReadSettings(in);
  } catch (const InOutError&) {
  }
  return 0;
}
