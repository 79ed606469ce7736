// Reads the level catalogue (palyak.dat) into LevelCatalogue and LevelFileFormat; the
// catalogue's size gives CurrentLevel.LevelCount().
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

// Far beyond any real catalogue (the shipped one has 30 levels); they keep a broken
// file from asking for unbounded memory (each tool line and each level is its own
// allocation). The level tools and the editor hold the same level limit, and a level
// there is a 400 x 400 picture: some 0.9 MB in the editor, 0.5 MB written by a pack.
inline constexpr int32_t MaxLevelCount = 1000;
inline constexpr int32_t MaxToolCount = 1000;
// ParticleTotal has no limit here: reading it allocates nothing, and the emission
// bounds the particles it keeps (MaxParticles, world/particles.h).

// Throws InOutError (platform/text_file.h) when the file cannot be opened or its level
// count is out of range (nothing changes then), or when a block is broken: the
// catalogue then keeps its full size, LevelCount() + 1 entries, with the levels and
// fields read so far and zero entries after them.
void LoadLevelCatalogue(const std::string& fileName);

// The same from an open stream; sourceName names it in error messages.
void LoadLevelCatalogue(std::istream& in, std::string_view sourceName);
