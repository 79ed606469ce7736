// The game's command line, read the GNU way: --help and --version answer on stdout
// and end the program; a wrong option is told on stderr with a pointer to --help.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TCommandLine {
  enum class TAction { Play, Help, Version, Error };
  TAction Action = TAction::Play;
  std::string RecordFile;  // --record FILE
  std::string PlayFile;    // --play FILE
  std::string ReportFile;  // --report FILE: with --play, the state at its end as vamo-replay prints it
  std::string GameDir;     // --game-dir DIR: play this game folder instead of the current one
  int32_t Level = -1;      // --level N: start catalogue entry N (from 1) after start-up; -1 for the menu
  std::string Error;       // what was wrong, for Action Error (no program name, no newline)
};

// args: the arguments after the program name.
TCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The --help text, the --version text and the lines for a wrong command line, each
// ending in a newline.
std::string UsageText();
std::string VersionText();
std::string CommandLineErrorText(const std::string& error);
