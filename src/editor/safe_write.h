// The editor's writes go through the one file replacement (platform/replace_file.h): a
// failure never leaves a file half written, and a link in the way is replaced, never
// written through.
#pragma once

#include <functional>
#include <string>

// `write` writes the whole content to the scratch path it is given (an encoder that
// only writes files); those bytes then replace the file at path.
bool WriteThroughTemporary(const std::string& path,
                           const std::function<bool(const std::string& temp, std::string& error)>& write,
                           std::string& error);
bool WriteFileThroughTemporary(const std::string& path, const std::string& bytes, std::string& error);
