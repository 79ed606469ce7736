// Writers for the two sound file formats the game reads.
#pragma once

#include <string>

#include "synth.h"

// 16-bit PCM WAV, one channel per track given (1 or 2), at 44.1 kHz.
bool WriteWav(const std::string& path, const synth::Track& left, const synth::Track* right, std::string& error);
// Ogg Vorbis, stereo, 44.1 kHz, variable bit rate at the given quality (-0.1 .. 1).
bool WriteOggVorbis(const std::string& path, const synth::Track& left, const synth::Track& right, float quality,
                    std::string& error);
