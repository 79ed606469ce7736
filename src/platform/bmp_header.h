// A look at a BMP file's header before the picture reader sees it: the reader
// allocates what the header claims before it looks at the pixels, so an oversized
// claim is turned away first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// False (with reason set) when the header claims a picture wider or higher than
// maxSide pixels. Anything that is not a readable BMP header is accepted here and left
// to the reader, which reports it in its own words.
bool BmpHeaderSizeAcceptable(const unsigned char* data, size_t size, int32_t maxSide, std::string& reason);

// The width and height a BMP header claims (a bottom-up picture's height made
// positive); false when the bytes hold no BMP header to read them from.
bool BmpClaimedSize(const unsigned char* data, size_t size, int64_t& width, int64_t& height);
