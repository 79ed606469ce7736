#include "level_files.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "levels/level_catalogue.h"
#include "levels/level_file_name.h"
#include "platform/sdl/picture_files.h"
#include "platform/text_file.h"

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty() || (!name.empty() && name.front() == '/')) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) {
    error = "cannot open '" + path + "': " + std::strerror(errno);
    return false;
  }
  std::ostringstream content;
  content << file.rdbuf();
  if (file.bad()) {
    error = "cannot read '" + path + "'";
    return false;
  }
  bytes = content.str();
  return true;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file.is_open()) {
    error = "cannot write '" + path + "': " + std::strerror(errno);
    return false;
  }
  file.write(bytes.data(), std::streamsize(bytes.size()));
  file.close();
  if (!file) {
    error = "cannot write '" + path + "'";
    return false;
  }
  return true;
}

bool PictureNameOf(const std::string& pattern, int32_t index, std::string& name, std::string& error) {
  return FormatLevelFileName(pattern, index, name, error);
}

bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

namespace {
bool EndsWithNoCase(const std::string& text, const std::string& suffix) {
  if (text.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    const char c = text[text.size() - suffix.size() + i];
    if (std::tolower(static_cast<unsigned char>(c)) != suffix[i]) return false;
  }
  return true;
}
}  // namespace

bool LoadAuthorPicture(const std::string& path, Bitmap32& picture, std::string& error) {
  if (!std::ifstream(path, std::ios::binary).is_open()) {
    error = "cannot open the picture '" + path + "': " + std::strerror(errno);
    return false;
  }
  if (EndsWithNoCase(path, ".png")) {
    if (!LoadPngFile(path, picture, error)) return false;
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
  if (EndsWithNoCase(path, ".bmp")) return LoadBmpPicture(path, picture, error);
  error = "the picture '" + path + "' is neither a .png nor a .bmp file";
  return false;
}

bool LoadFolderCatalogue(const std::string& folder, std::string& bytes, std::ostream& err) {
  std::string error;
  if (!ReadWholeFile(JoinPath(folder, "palyak.dat"), bytes, error)) {
    err << error << "\n";
    return false;
  }
  std::istringstream in(bytes);
  try {
    LoadLevelCatalogue(in, "palyak.dat");
  } catch (const InOutError& e) {
    err << "palyak.dat: the game cannot read it: " << e.what() << "\n";
    return false;
  }
  return true;
}
