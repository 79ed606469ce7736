/*
 * Reads and writes the files of a level pack and turns failures into messages that name the file.
 * Reads are capped in size and go through the platform's regular-file reader, writes through its
 * file replacement. An author's picture passes a chain of checks before it is accepted: first
 * bytes, claimed size, decoding, then full opacity. The catalogue loader returns true only once
 * the game's own reader has accepted the bytes.
 */
#include "levelpack/level_files.h"

#include <cstring>

#include <sstream>

#include "levels/level_catalogue.h"
#include "levels/level_file_name.h"
#include "platform/bmp_header.h"
#include "platform/sdl/picture_files.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"
#include "platform/text_file.h"

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  // The slash stays on the folder: "a/b.bmp" gives "a/", to which JoinPath adds no second one.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  // A name that starts with a slash is absolute and wins over the folder.
  if (folder.empty() || (!name.empty() && name.front() == '/')) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
  return ReadNamedFile(path, MaxTextFileSize, "'" + NameForMessage(path) + "'", bytes, error);
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error, bool replaceLinks) {
  const std::string name = NameForMessage(path);
  ReplaceFailure failure;
  if (ReplaceFile(path, bytes, replaceLinks ? InTheWay::Replace : InTheWay::Refuse, failure)) return true;
  switch (failure.kind) {
    case ReplaceFailure::Kind::Link:
      error = "'" + name + "' is a link; nothing is written through it (give --force to do so)";
      break;
    case ReplaceFailure::Kind::NotRegular:
      error = "cannot write '" + name + "': not a regular file";
      break;
    default:
      error = "cannot write '" + name + "': " + std::strerror(failure.errorNumber);
      break;
  }
  return false;
}

bool PictureNameOf(const std::string& pattern, int32_t index, std::string& name, std::string& error) {
  return FormatLevelFileName(pattern, index, name, error);
}

bool IsPlainFileName(const std::string& name) {
  // The backslash is refused along with the slash, as Windows takes both as separators.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

namespace {
enum class PictureFormat { Png, Bmp, Other };

// Told by the file's first bytes, never by its name: a BMP named .png is a BMP.
PictureFormat FormatOf(const std::string& bytes) {
  // compare clamps its range to the string's size, so a file shorter than the signature simply
  // does not match.
  if (bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) return PictureFormat::Png;
  if (bytes.compare(0, 2, "BM") == 0) return PictureFormat::Bmp;
  return PictureFormat::Other;
}

// The size the header claims; false when it cannot be read there (the decoder then
// says what is wrong).
bool ClaimedSize(const std::string& bytes, PictureFormat format, int64_t& width, int64_t& height) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (format == PictureFormat::Bmp) return BmpClaimedSize(data, bytes.size(), width, height);
  // A PNG has an 8-byte signature, a 4-byte chunk length and the type IHDR at offset 12; width and
  // height follow as big-endian 32-bit values at 16 and 20, hence the 24 bytes needed.
  if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) return false;
  const auto bigEndian = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | data[at + i];
    // Widened to 64 bits so that a claim past 2147483647 stays positive and fails the side limit.
    return int64_t(v);
  };
  width = bigEndian(16);
  height = bigEndian(20);
  return true;
}
}  // namespace

bool LoadAuthorPicture(const std::string& path, Bitmap32& picture, std::string& error) {
  std::string bytes;
  const std::string name = NameForMessage(path);
  if (!ReadNamedFile(path, MaxLevelPictureFileSize, "'" + name + "'", bytes, error)) return false;
  if (bytes.empty()) {
    error = "the picture '" + name + "' is empty";
    return false;
  }
  const PictureFormat format = FormatOf(bytes);
  if (format == PictureFormat::Other) {
    error = "the picture '" + name + "' is neither a PNG nor a BMP picture (by its first bytes, whatever its name)";
    return false;
  }
  // The decoders allocate what the header claims before they read a pixel.
  int64_t width = 0, height = 0;
  if (ClaimedSize(bytes, format, width, height) && (width > MaxLevelPictureSide || height > MaxLevelPictureSide)) {
    error = "the picture '" + name + "' claims " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels; the game reads at most " + std::to_string(MaxLevelPictureSide) + " x " +
            std::to_string(MaxLevelPictureSide);
    return false;
  }
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const bool decoded = format == PictureFormat::Png ? LoadPngFromMemory(data, bytes.size(), picture, error)
                                                    : LoadBmpFromMemory(data, bytes.size(), picture, error);
  if (!decoded) {
    // The decoder's reason, still in error, is read into the new message before that message
    // replaces it.
    error = "the picture '" + name + "' cannot be read: " + error;
    return false;
  }
  // The field has no transparency, and what colour a paint program keeps under a
  // transparent pixel is anyone's guess: such pixels are refused, not guessed.
  for (int32_t y = 0; y < picture.Height; ++y) {
    for (int32_t x = 0; x < picture.Width; ++x) {
      if (AlphaOf(picture.At(x, y)) != 255) {
        error = "the picture '" + path + "' has transparent pixels (the first at x " + std::to_string(x) + ", y " +
                std::to_string(y) + "); paint empty space opaque white";
        return false;
      }
    }
  }
  return true;
}

bool LoadFolderCatalogue(const std::string& folder, std::string& bytes, std::ostream& err) {
  std::string error;
  if (!ReadWholeFile(JoinPath(folder, "palyak.dat"), bytes, error)) {
    err << error << "\n";
    return false;
  }
  // The stream works on a copy, so the caller gets the bytes exactly as read; they stay filled
  // even when the game's reader refuses them and the result is false.
  std::istringstream in(bytes);
  try {
    LoadLevelCatalogue(in, "palyak.dat");
  } catch (const InOutError& e) {
    err << "palyak.dat: the game cannot read it: " << e.what() << "\n";
    return false;
  }
  return true;
}
