/*
 * Turns the loaded catalogue and its BMP pictures into a source text and PNG files. Everything is
 * first gathered in memory, and problems with names, pictures or existing targets are collected,
 * so one call reports them together before anything is written. Then come the pictures folder, the
 * PNGs and, last, the source text.
 */
#include "unpack_command.h"

#include <filesystem>
#include <sstream>

#include "state/uvamo.h"
#include "catalogue_lines.h"
#include "levelpack/level_files.h"
#include "levelpack/level_source.h"
#include "levels/level_catalogue.h"
#include "platform/sdl/picture_files.h"
#include "platform/text_file.h"

namespace {
constexpr const char* PictureFolder = "pictures";

// Only the last extension is replaced: "a.b.bmp" becomes "a.b.png", and a name without a dot just
// gets ".png" added.
std::string PngNameFor(const std::string& bmpName) {
  const size_t dot = bmpName.find_last_of('.');
  return (dot == std::string::npos ? bmpName : bmpName.substr(0, dot)) + ".png";
}
}  // namespace

int UnpackCommand(const std::string& folder, const std::string& sourcePath, bool overwrite, std::ostream& out,
                  std::ostream& err) {
  std::string bytes;
  if (!LoadFolderCatalogue(folder, bytes, err)) return 1;
  std::string error;
  const CatalogueScan scan = ScanCatalogueLines(bytes);
  for (const std::string& problem : scan.Problems) err << "warning: palyak.dat " << problem << "\n";

  LevelSource source;
  source.Pattern = LevelFileFormat;
  std::vector<Bitmap32> pictures;
  std::vector<std::string> errors;
  for (int32_t k = 1; k <= CurrentLevel.LevelCount(); ++k) {
    const TLevelEntry& e = LevelCatalogue[size_t(k)];
    SourceLevel l;
    // LevelCatalogue is indexed by k itself, the scanned code numbers by k - 1. The scan may hold
    // fewer entries than the catalogue; the codes of such a level are left as SourceLevel sets
    // them.
    if (size_t(k) <= scan.CodeNumbers.size()) {
      l.CodeA = scan.CodeNumbers[size_t(k) - 1].A;
      l.CodeB = scan.CodeNumbers[size_t(k) - 1].B;
    }
    l.StageNumber = e.StageNumber;
    l.LevelNumber = e.LevelNumber;
    l.FlowRate = e.FlowRate;
    l.HoldTime = e.HoldTime;
    l.ParticleTotal = e.ParticleTotal;
    l.Goal = e.Goal;
    // Element 0 of ToolList is left out, so Tools[0] is ToolList[1].
    l.Tools.assign(e.ToolList.begin() + 1, e.ToolList.end());
    l.Texts = {e.Text1, e.Text2, e.Text3, e.Text4};
    std::string name;
    if (!PictureNameOf(LevelFileFormat, k, name, error) || !IsPlainFileName(name)) {
      errors.push_back("level " + std::to_string(k) + ": no usable picture name from the pattern '" + LevelFileFormat + "'");
      break;
    }
    l.Picture = std::string(PictureFolder) + "/" + PngNameFor(name);
    Bitmap32 picture;
    if (!LoadBmpPicture(JoinPath(folder, name), picture, error)) errors.push_back("level " + std::to_string(k) + ": " + error);
    // Pushed even when loading failed, to keep pictures and source.Levels in step; the recorded
    // error stops the command before the writing.
    pictures.push_back(picture);
    source.Levels.push_back(l);
  }

  const std::string sourceFolder = FolderOf(sourcePath);
  std::vector<std::string> targets = {sourcePath};
  for (const SourceLevel& l : source.Levels) targets.push_back(JoinPath(sourceFolder, l.Picture));
  for (const std::string& target : targets) {
    if (!overwrite && std::filesystem::exists(target)) {
      errors.push_back("'" + target + "' exists already; give --force to overwrite it");
    }
  }
  if (!errors.empty()) {
    for (const std::string& e : errors) err << e << "\n";
    err << "Nothing written.\n";
    return 1;
  }

  std::error_code ec;
  std::filesystem::create_directories(JoinPath(sourceFolder, PictureFolder), ec);
  if (ec) {
    err << "cannot create '" << JoinPath(sourceFolder, PictureFolder) << "': " << ec.message() << "\n";
    return 1;
  }
  // A failure from here on leaves the files written so far in place, so a second try without
  // overwrite stops at them.
  for (size_t k = 0; k < pictures.size(); ++k) {
    std::string png;
    if (!EncodePng(pictures[k], png, error) ||
        !WriteWholeFile(JoinPath(sourceFolder, source.Levels[k].Picture), png, error, overwrite)) {
      err << error << "\n";
      return 1;
    }
  }
  if (!WriteWholeFile(sourcePath, WriteLevelSource(source), error, overwrite)) {
    err << error << "\n";
    return 1;
  }
  out << "Unpacked " << source.Levels.size() << " level(s) into " << sourcePath << ".\n";
  return 0;
}
