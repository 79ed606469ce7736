/*
 * Turns the argument list into one TCommandLine, or into one whose Action is Error and whose Error
 * holds the message. ParseCommandLine walks the arguments once from the left, offering each to the
 * file options, then to --level, then to the plain switches; the helpers move the shared index
 * past a value they consume. The first bad argument ends the walk, while conflicts between options
 * are judged after it, so their order does not matter there. The text functions only build strings
 * and print nothing.
 */
#include "app/command_line.h"

#include <charconv>
#include <optional>

namespace {
// An option that takes a file, as "--record FILE" or "--record=FILE".
struct TFileOption {
  const char* Name;
  // A pointer to member lets one loop check and fill whichever field belongs to the option.
  std::string TCommandLine::*File;
};
constexpr TFileOption FileOptions[] = {{"--record", &TCommandLine::RecordFile},
                                       {"--play", &TCommandLine::PlayFile},
                                       {"--report", &TCommandLine::ReportFile},
                                       {"--game-dir", &TCommandLine::GameDir}};

TCommandLine Fail(std::string error) {
  // Starts from a fresh line, so options read before the error are dropped.
  TCommandLine line;
  line.Action = TCommandLine::TAction::Error;
  line.Error = std::move(error);
  return line;
}

// Reads the file option at args[i], moving i past its value. nullopt when args[i] is
// no file option; an error text when it is one but its file is missing.
std::optional<std::string> TakeFileOption(const std::vector<std::string>& args, size_t& i, TCommandLine& line,
                                          bool& matched) {
  // Tells the two nullopt results apart: false means the argument is still to be handled, true
  // that it was consumed.
  matched = false;
  for (const TFileOption& option : FileOptions) {
    const std::string name = option.Name;
    const std::string& arg = args[i];
    std::string value;
    if (arg == name) {
      if (i + 1 >= args.size()) return "option '" + name + "' requires an argument";
      // The next argument is taken as it stands, even if it looks like an option: "--record
      // --play" names a file "--play".
      value = args[++i];
    } else if (arg.rfind(name + "=", 0) == 0) {
      value = arg.substr(name.size() + 1);
    } else {
      continue;
    }
    matched = true;
    if (value.empty()) return "option '" + name + "' needs a file name";
    // The field itself marks the option as given, which works because an empty value was refused
    // just above.
    if (!(line.*option.File).empty()) return "option '" + name + "' given twice";
    line.*option.File = value;
    return std::nullopt;
  }
  return std::nullopt;
}
// Reads "--level N" or "--level=N" at args[i]: a catalogue entry, 1 or more (whether
// the catalogue has it is known only after the start-up).
std::optional<std::string> TakeLevelOption(const std::vector<std::string>& args, size_t& i, TCommandLine& line) {
  std::string value;
  if (args[i] == "--level") {
    if (i + 1 >= args.size()) return "option '--level' requires an argument";
    value = args[++i];
  } else {
    // Relies on the caller having checked that the argument is "--level" or begins with
    // "--level=".
    value = args[i].substr(std::string("--level=").size());
  }
  if (line.Level >= 1) return "option '--level' given twice";
  const char* end = value.data() + value.size();
  // The whole value must be a number: "7x" stops before the end, "+7" does not parse and
  // "99999999999" is out of range, so each is refused below.
  const auto [stop, ec] = std::from_chars(value.data(), end, line.Level);
  if (value.empty() || ec != std::errc() || stop != end || line.Level < 1) {
    line.Level = -1;
    // At most 200 characters of the value are echoed, which bounds the message.
    return "option '--level' needs a level number from 1, not '" + value.substr(0, 200) + "'";
  }
  return std::nullopt;
}
}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  TCommandLine line;
  bool help = false, version = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool matched = false;
    // The error is tested before matched, which is still false when an option lacks its argument.
    if (const auto error = TakeFileOption(args, i, line, matched)) return Fail(*error);
    if (matched) continue;
    if (arg == "--level" || arg.rfind("--level=", 0) == 0) {
      if (const auto error = TakeLevelOption(args, i, line)) return Fail(*error);
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--version" || arg == "-V") {
      version = true;
    } else if (arg.rfind("--", 0) == 0) {
      return Fail("unrecognized option '" + arg + "'");
    } else if (arg.size() > 1 && arg[0] == '-') {
      // Only the first letter is named: "-xyz" reports 'x'. A lone "-" falls through to the
      // operand error.
      return Fail("invalid option -- '" + arg.substr(1, 1) + "'");
    } else {
      return Fail("extra operand '" + arg + "'");
    }
  }
  // As in GNU programs, --help wins over everything else and --version over playing.
  if (help) line.Action = TCommandLine::TAction::Help;
  else if (version) line.Action = TCommandLine::TAction::Version;
  else if (!line.RecordFile.empty() && !line.PlayFile.empty()) return Fail("--record and --play cannot be used together");
  else if (!line.PlayFile.empty() && (!line.GameDir.empty() || line.Level >= 0))
    return Fail("--play replays a recording as it was made; it takes no --game-dir or --level");
  else if (!line.ReportFile.empty() && line.PlayFile.empty()) return Fail("--report goes with --play");
  // Action is still Play here unless help or version changed it.
  return line;
}

std::string UsageText() {
  return "Usage: vamo [OPTION]...\n"
         "Play Vamo, a water puzzle game: guide the falling water into its goal.\n"
         "The game runs in its game folder (palyak.dat, the level pictures, beallit.dat, Hang/).\n"
         "\n"
         "      --record FILE  play and record the session into FILE (and FILE.json)\n"
         "      --play FILE    watch a recorded session (Esc ends it)\n"
         "      --report FILE  with --play, write the state at its end as JSON into FILE\n"
         "      --game-dir DIR play the game folder DIR instead of the current folder\n"
         "      --level N      start level N of the catalogue at once (with --record, the\n"
         "                     level editor's Play)\n"
         "  -h, --help         display this help and exit\n"
         "  -V, --version      output version information and exit\n"
         "\n"
         "Keys: arrows steer, Space uses the tool, Q and E choose it, Enter restarts the\n"
         "level, Esc leaves it; F11 or Alt+Enter switches full screen. Gamepads work too.\n"
         "See vamo(6) for the whole key table and the files the game keeps.\n";
}

std::string VersionText() {
  return std::string("vamo ") + VAMO_VERSION + "\n";
}

std::string CommandLineErrorText(const std::string& error) {
  // For "-x" the first line reads "vamo: invalid option -- 'x'".
  return "vamo: " + error + "\nTry 'vamo --help' for more information.\n";
}
