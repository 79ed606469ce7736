#include "settings/settings_file.h"

#include <cerrno>
#include <cstdio>
#include <fstream>

#include "app/uvamo.h"
#include "platform/text_file.h"

void LoadSettings(const std::string& fileName) {
  std::ifstream file = OpenTextFile(fileName);
  TextFileReader reader(file);
  Form1.SoundOn = reader.ReadLine() == "1";
  Form1.Volume = uint8_t(uint32_t(reader.ReadInteger()));  // the low 8 bits
  Form1.GameFilter = reader.ReadLine() == "1";
  Form1.PanelFilter = reader.ReadLine() == "1";
  Form1.PanelRate = uint8_t(uint32_t(reader.ReadInteger()));
}

void SaveSettings(const std::string& fileName) {
  const std::string text = std::string(Form1.SoundOn ? "1" : "0") + "\r\n" +
                           std::to_string(unsigned(Form1.Volume)) + "\r\n" +
                           (Form1.GameFilter ? "1" : "0") + "\r\n" +
                           (Form1.PanelFilter ? "1" : "0") + "\r\n" +
                           std::to_string(unsigned(Form1.PanelRate)) + "\r\n";
  const std::string temporary = fileName + ".new";
  errno = 0;
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  if (!out.is_open()) throw InOutError(InOutErrorText(errno != 0 ? errno : EIO));
  out << text;
  out.close();
  if (!out) {
    const int error = errno != 0 ? errno : EIO;
    std::remove(temporary.c_str());
    throw InOutError(InOutErrorText(error));
  }
  if (std::rename(temporary.c_str(), fileName.c_str()) != 0) {
    const int error = errno != 0 ? errno : EIO;
    std::remove(temporary.c_str());
    throw InOutError(InOutErrorText(error));
  }
}
