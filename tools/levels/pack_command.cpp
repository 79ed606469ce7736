#include "pack_command.h"

#include <filesystem>
#include <set>

#include "catalogue_writer.h"
#include "folder_check.h"
#include "level_files.h"
#include "picture_check.h"
#include "platform/bmp_writer.h"

namespace {
bool PictureNames(const LevelSource& source, std::vector<std::string>& names, std::vector<std::string>& errors) {
  std::set<std::string> seen;
  for (size_t k = 1; k <= source.Levels.size(); ++k) {
    std::string name, error;
    if (!PictureNameOf(source.Pattern, int32_t(k), name, error)) {
      errors.push_back("pattern: " + error);
      return false;
    }
    if (!IsPlainFileName(name)) {
      errors.push_back("pattern: the picture name '" + name + "' must be a plain file name inside the game folder");
      return false;
    }
    if (!seen.insert(name).second) {
      errors.push_back("pattern: it gives the same picture name '" + name + "' to two levels; use %d in it");
      return false;
    }
    names.push_back(name);
  }
  return true;
}
}  // namespace

int PackCommand(const std::string& sourcePath, const std::string& folder, std::ostream& out, std::ostream& err,
                bool force) {
  std::string text, error;
  if (!ReadWholeFile(sourcePath, text, error)) {
    err << error << "\n";
    return 1;
  }
  LevelSource source;
  std::vector<std::string> errors;
  ParseLevelSource(text, source, errors);
  std::vector<std::string> names;
  if (errors.empty()) PictureNames(source, names, errors);

  // Every picture is checked before anything is written, and read again to be written:
  // a source of thousands of levels never holds more than one picture.
  const auto loadPicture = [&](const SourceLevel& l, Bitmap32& picture) {
    const std::string where = "line " + std::to_string(l.Line) + ": ";
    if (!LoadAuthorPicture(JoinPath(FolderOf(sourcePath), l.Picture), picture, error)) {
      errors.push_back(where + error);
      return false;
    }
    if (picture.Width != LevelPictureSide || picture.Height != LevelPictureSide) {
      errors.push_back(where + "the picture '" + l.Picture + "' is " + std::to_string(picture.Width) + " x " +
                       std::to_string(picture.Height) + " pixels; level pictures are 400 x 400");
      return false;
    }
    return true;
  };
  if (errors.empty()) {
    for (const SourceLevel& l : source.Levels) {
      Bitmap32 picture;
      loadPicture(l, picture);
    }
  }
  if (!errors.empty()) {
    for (const std::string& e : errors) err << sourcePath << ": " << e << "\n";
    err << "Nothing written.\n";
    return 1;
  }
  // A link where an output goes is refused before anything is written.
  if (!force) {
    std::vector<std::string> outputs = names;
    outputs.push_back("palyak.dat");
    for (const std::string& name : outputs) {
      std::error_code ignored;
      if (std::filesystem::is_symlink(JoinPath(folder, name), ignored)) {
        err << "'" << JoinPath(folder, name) << "' is a link; nothing is written through it (give --force to do so)\n"
            << "Nothing written.\n";
        return 1;
      }
    }
  }

  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    err << "cannot create the folder '" << folder << "': " << ec.message() << "\n";
    return 1;
  }
  for (size_t k = 0; k < source.Levels.size(); ++k) {
    Bitmap32 picture;
    if (!loadPicture(source.Levels[k], picture)) {  // changed since it was checked
      err << sourcePath << ": " << errors.back() << "\n";
      return 1;
    }
    const std::vector<uint8_t> bmp = EncodeBmp24(picture);
    if (!WriteWholeFile(JoinPath(folder, names[k]), std::string(bmp.begin(), bmp.end()), error, force)) {
      err << error << "\n";
      return 1;
    }
  }
  if (!WriteWholeFile(JoinPath(folder, "palyak.dat"), CatalogueBytes(source), error, force)) {
    err << error << "\n";
    return 1;
  }
  out << "Packed " << source.Levels.size() << " level(s) into " << folder << ".\n";

  const std::vector<std::string> problems = CheckGameFolder(folder);
  for (const std::string& problem : problems) err << problem << "\n";
  if (!problems.empty()) {
    err << problems.size() << " problem(s) in the packed folder; see above.\n";
    return 1;
  }
  return 0;
}
