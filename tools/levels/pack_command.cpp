#include "pack_command.h"

#include <filesystem>
#include <set>

#include "catalogue_writer.h"
#include "folder_check.h"
#include "levelpack/level_files.h"
#include "levelpack/json_writer.h"
#include "levelpack/picture_check.h"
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

// Loads a level's picture as the source names it; false with the error added.
bool LoadLevelPicture(const std::string& sourcePath, const SourceLevel& l, Bitmap32& picture,
                      std::vector<std::string>& errors) {
  const std::string where = "line " + std::to_string(l.Line) + ": ";
  std::string error;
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
}

// What a pack did: the problems that stopped it, or the folder it wrote and the
// problems a check of that folder found.
struct PackOutcome {
  std::vector<FolderProblem> stopped;  // each as the line printed for it
  bool nothingWritten = false;         // stopped before the first write
  size_t packed = 0;                   // levels written (0: no folder)
  std::vector<FolderProblem> found;    // the check of the written folder
};

// Reads the source and checks every picture before anything is written, and reads
// each again to write it: a source of thousands of levels never holds more than one.
bool ReadPackSource(const std::string& sourcePath, const std::string& text, LevelSource& source,
                    std::vector<std::string>& names, std::vector<std::string>& errors) {
  ParseLevelSource(text, source, errors);
  if (errors.empty()) PictureNames(source, names, errors);
  if (errors.empty()) {
    for (const SourceLevel& l : source.Levels) {
      Bitmap32 picture;
      LoadLevelPicture(sourcePath, l, picture, errors);
    }
  }
  for (std::string& e : errors) e = sourcePath + ": " + e;
  return errors.empty();
}

// A link where an output goes is refused before anything is written; "" when none is.
std::string LinkAmongOutputs(const std::string& folder, std::vector<std::string> outputs) {
  outputs.push_back("palyak.dat");
  for (const std::string& name : outputs) {
    std::error_code ignored;
    if (std::filesystem::is_symlink(JoinPath(folder, name), ignored))
      return "'" + JoinPath(folder, name) + "' is a link; nothing is written through it (give --force to do so)";
  }
  return "";
}

// What writing the pack adds to its disk: every picture at 24 bits a pixel and the
// catalogue, less the files of the same names it replaces, and one picture more while
// a file and its replacement stand side by side.
uint64_t PackBytes(const LevelSource& source, const std::vector<std::string>& names, const std::string& folder) {
  constexpr uint64_t PictureBytes = 54 + uint64_t(LevelPictureSide) * ((LevelPictureSide * 3 + 3) / 4 * 4);
  const uint64_t written = PictureBytes * source.Levels.size() + CatalogueBytes(source).size();
  uint64_t replaced = 0;
  std::vector<std::string> outputs = names;
  outputs.push_back("palyak.dat");
  for (const std::string& name : outputs) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(JoinPath(folder, name), ec);
    if (!ec) replaced += size;
  }
  return (written > replaced ? written - replaced : 0) + PictureBytes;
}

// Writes the pictures and the catalogue; false with the first error.
bool WritePack(const std::string& sourcePath, const LevelSource& source, const std::vector<std::string>& names,
               const std::string& folder, bool force, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return error = "cannot create the folder '" + folder + "': " + ec.message(), false;
  for (size_t k = 0; k < source.Levels.size(); ++k) {
    Bitmap32 picture;
    std::vector<std::string> errors;
    if (!LoadLevelPicture(sourcePath, source.Levels[k], picture, errors))  // changed since it was checked
      return error = sourcePath + ": " + errors.back(), false;
    const std::vector<uint8_t> bmp = EncodeBmp24(picture);
    if (!WriteWholeFile(JoinPath(folder, names[k]), std::string(bmp.begin(), bmp.end()), error, force)) return false;
  }
  return WriteWholeFile(JoinPath(folder, "palyak.dat"), CatalogueBytes(source), error, force);
}

PackOutcome Pack(const std::string& sourcePath, const std::string& folder, bool force) {
  PackOutcome o;
  std::string text, error;
  if (!ReadWholeFile(sourcePath, text, error)) {
    o.stopped.push_back({0, -1, -1, error});
    return o;
  }
  LevelSource source;
  std::vector<std::string> names, errors;
  if (!ReadPackSource(sourcePath, text, source, names, errors)) {
    for (const std::string& e : errors) o.stopped.push_back({0, -1, -1, e});
    o.nothingWritten = true;
    return o;
  }
  const std::string link = force ? "" : LinkAmongOutputs(folder, names);
  if (!link.empty()) {
    o.stopped.push_back({0, -1, -1, link});
    o.nothingWritten = true;
    return o;
  }
  const std::string room = NoRoomForPack(folder, PackBytes(source, names, folder));
  if (!room.empty()) {
    o.stopped.push_back({0, -1, -1, room});
    o.nothingWritten = true;
    return o;
  }
  if (!WritePack(sourcePath, source, names, folder, force, error)) {
    o.stopped.push_back({0, -1, -1, error});
    return o;
  }
  o.packed = source.Levels.size();
  o.found = CheckGameFolderProblems(folder);
  return o;
}

void PrintPackText(const PackOutcome& o, const std::string& folder, std::ostream& out, std::ostream& err) {
  for (const FolderProblem& p : o.stopped) err << p.Text << "\n";
  if (o.nothingWritten) err << "Nothing written.\n";
  if (!o.stopped.empty()) return;
  out << "Packed " << o.packed << " level(s) into " << folder << ".\n";
  for (const FolderProblem& p : o.found) err << p.Text << "\n";
  if (!o.found.empty()) err << o.found.size() << " problem(s) in the packed folder; see above.\n";
}
}  // namespace

std::string NoRoomForPack(const std::string& folder, uint64_t bytes) {
  std::filesystem::path existing = folder.empty() ? "." : folder;
  std::error_code ec;
  while (!std::filesystem::exists(existing, ec) && existing.has_parent_path() && existing != existing.parent_path())
    existing = existing.parent_path();
  const std::filesystem::space_info space = std::filesystem::space(existing.empty() ? "." : existing, ec);
  if (ec || space.available == static_cast<std::uintmax_t>(-1) || bytes <= space.available) return "";
  constexpr uint64_t MB = 1 << 20;
  return "'" + folder + "': the pack needs " + std::to_string((bytes + MB - 1) / MB) + " MB and its disk has " +
         std::to_string(space.available / MB) + " MB free; nothing is written";
}

int PackCommand(const std::string& sourcePath, const std::string& folder, std::ostream& out, std::ostream& err,
                bool force, bool json) {
  const PackOutcome o = Pack(sourcePath, folder, force);
  if (json) {
    JsonWriter writer;
    writer.BeginObject().Key("packed").Int(int64_t(o.packed));
    std::vector<FolderProblem> all = o.stopped;
    all.insert(all.end(), o.found.begin(), o.found.end());
    WriteProblemsJson(all, writer);
    out << writer.EndObject().Text() << "\n";
  } else {
    PrintPackText(o, folder, out, err);
  }
  return o.stopped.empty() && o.found.empty() ? 0 : 1;
}
