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

  std::vector<Bitmap32> pictures(source.Levels.size());
  if (errors.empty()) {
    for (size_t k = 0; k < source.Levels.size(); ++k) {
      const SourceLevel& l = source.Levels[k];
      const std::string where = "line " + std::to_string(l.Line) + ": ";
      if (!LoadAuthorPicture(JoinPath(FolderOf(sourcePath), l.Picture), pictures[k], error)) {
        errors.push_back(where + error);
      } else if (pictures[k].Width != LevelPictureSide || pictures[k].Height != LevelPictureSide) {
        errors.push_back(where + "the picture '" + l.Picture + "' is " + std::to_string(pictures[k].Width) + " x " +
                         std::to_string(pictures[k].Height) + " pixels; level pictures are 400 x 400");
      }
    }
  }
  if (!errors.empty()) {
    for (const std::string& e : errors) err << sourcePath << ": " << e << "\n";
    err << "Nothing written.\n";
    return 1;
  }

  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    err << "cannot create the folder '" << folder << "': " << ec.message() << "\n";
    return 1;
  }
  for (size_t k = 0; k < pictures.size(); ++k) {
    const std::vector<uint8_t> bmp = EncodeBmp24(pictures[k]);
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
