#include "settings/settings_file.h"

#include <fstream>

#include "state/uvamo.h"
#include "platform/in_out_error.h"
#include "platform/replace_file.h"
#include "platform/text_file.h"

void ReadSettings(std::istream& in) {
  TextFileReader reader(in);
  Settings.SoundOn = reader.ReadLine() == "1";
  Settings.Volume = uint8_t(uint32_t(reader.ReadInteger()));  // the low 8 bits
  Settings.GameFilter = reader.ReadLine() == "1";
  Settings.PanelFilter = reader.ReadLine() == "1";
  Settings.PanelRate = uint8_t(uint32_t(reader.ReadInteger()));
}

void LoadSettings(const std::string& fileName) {
  std::ifstream file = OpenTextFile(fileName);
  ReadSettings(file);
}

namespace {
std::string SettingsText() {
  return std::string(Settings.SoundOn ? "1" : "0") + "\r\n" + std::to_string(unsigned(Settings.Volume)) + "\r\n" +
         (Settings.GameFilter ? "1" : "0") + "\r\n" + (Settings.PanelFilter ? "1" : "0") + "\r\n" +
         std::to_string(unsigned(Settings.PanelRate)) + "\r\n";
}

}  // namespace

void SaveSettings(const std::string& fileName) {
  // A link or anything else that is not a regular file is replaced by the new file,
  // never written through.
  ReplaceFailure failure;
  if (!ReplaceFile(fileName, SettingsText(), InTheWay::Replace, failure))
    throw InOutError(InOutErrorText(failure.errorNumber));
}
