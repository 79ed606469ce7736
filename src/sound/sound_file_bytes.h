// Reading a sound file into memory without trusting what the path names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Larger files are refused: no sound of the game comes near it.
inline constexpr size_t MaxSoundFileBytes = size_t(64) << 20;

// Reads a regular file whole into bytes. A FIFO, a device, a folder, a file over
// maxBytes, or any read error gives false; nothing blocks waiting for a writer.
bool ReadSoundFileBytes(const std::string& path, std::vector<uint8_t>& bytes, size_t maxBytes = MaxSoundFileBytes);
