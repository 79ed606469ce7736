// Writing a file so that a failure never leaves it half written: the bytes go to a
// temporary file in the same folder, which then replaces the file in one rename.
#pragma once

#include <functional>
#include <string>

// `write` writes the whole content to the temporary path it is given.
bool WriteThroughTemporary(const std::string& path,
                           const std::function<bool(const std::string& temp, std::string& error)>& write,
                           std::string& error);
bool WriteFileThroughTemporary(const std::string& path, const std::string& bytes, std::string& error);
