/*
 * Turns the argument list into a ReplayOptions in one pass from left to right, stopping at the
 * first error. An argument is either the game folder or an option, and all options but help and
 * version consume the argument after them. Rules that concern the whole line, such as the folder
 * being present, are checked after the loop. The flags for frames, seed and start tick let
 * RunHeadlessReplay tell a given value from a default.
 */
#include "replay_options.h"

#include <charconv>
#include <string_view>

// The default values in this text are typed by hand and must follow ReplayOptions, where frames
// starts at 6400. The text ends in its own line break because main prints it without adding one.
const char* const ReplayUsage =
    "usage: vamo-replay [options] GAME_DIR\n"
    "Runs the game headless in GAME_DIR on a virtual clock with scripted input and prints\n"
    "the final state as one JSON object. Every frame runs as in the window: the play frame\n"
    "or the menu, then the data panel. A start-up that fails (missing beallit.dat, broken\n"
    "palyak.dat) does not end the run: its error is listed in \"errors\", no frame runs,\n"
    "--code and --level are skipped, only Esc, close and activate act, and the status is\n"
    "still 0 (1 only for a game folder that cannot be used).\n"
    "  --code CODE        after start-up, confirm CODE as the code box's Enter does\n"
    "  --level N          after start-up, start catalogue entry N (from 1; one the catalogue\n"
    "                     does not have is a usage error)\n"
    "  --script FILE      input events, one per line: FRAME ACTION [ARGS]; '#' starts a comment\n"
    "                     ACTION: down KEY | up KEY | key KEY | type TEXT | move X Y | click | close\n"
    "                     | activate (the main window gains the focus: the first time, or after\n"
    "                       a failed start-up, it runs the start-up again)\n"
    "                     | screen W H (the game screen is now W x H pixels)\n"
    "                     | step S (frame FRAME began at clock step S: it began late)\n"
    "                     | dialog show|ok|close | dialog preset 1|2|3\n"
    "                     | dialog check 1|2|3 on|off | dialog track 1|2 POS\n"
    "                     (the settings dialog; while shown its 10 ms timer fires in every\n"
    "                     event step, after the step's input; ok and close make the main\n"
    "                     window active again)\n"
    "                     KEY: Up Down Left Right Space Enter Esc Backspace, a letter A-Z,\n"
    "                     a digit 0-9, or a decimal key code of two or more digits\n"
    "                     an event of frame f is handled in the event step of the pass in\n"
    "                     which frame f ran (frames count from 0); before a completed start-up\n"
    "                     no frame runs, but the frame clock steps on and events still arrive\n"
    "                     a recording (vamo --record) also has the lines 'seed S', 'start-tick T',\n"
    "                     'screen W H', 'audio off' and 'frames N'; they stand where --seed, --start-tick and --frames\n"
    "                     are not given, and 'frames N' runs on through the event step after\n"
    "                     frame N, where the session ended (see vamo-replay(1))\n"
    "  --frames N         stop right after the N-th frame (default 6400)\n"
    "  --until won|menu|quit   stop after the first frame in which that holds\n"
    "  --seed S           seed of the random generator (default 1)\n"
    "  --start-tick T     tick count at the first frame (default 1000)\n"
    "  --field FILE.bmp   write the field as a 24-bit BMP when the run stops\n"
    "  --screen FILE.png  write the game screen at 600 x 600 (a recording: at its game\n"
    "                     screen's size) when the run stops\n"
    "  --sound-log FILE   write every call the game made to the audio device when the run\n"
    "                     stops, one per line: the name and the arguments as passed, e.g.\n"
    "                     'SetSFXMasterVolume 128'. The replay's device always starts; the\n"
    "                     sound starts about 1000 ms after start-up, as in the window\n"
    "  --panel FILE.png   write the 200 x 600 data panel when the run stops\n"
    "The JSON holds, among others: playing, codeEntry, typedCode, cursor, layers, spriteX,\n"
    "spriteY, pointer (arrow, none or hand), panelTick, lastPanelTool, panelTextShown (four\n"
    "booleans), initialised, settings {soundOn, volume, gameFilter, panelFilter, panelRate}\n"
    "and errors (the texts the error box showed, in order, with their full stops),\n"
    "and musicPlaying (whether the game has the music playing).\n";

namespace {
// The whole text must be the number: "64x" fails because parsing stops at the x, before end.
// from_chars also refuses leading blanks, a plus sign and values too large for T, and for an
// unsigned T a minus sign. After such a partial match value has already been changed, so callers
// must heed the result.
template <typename T>
bool ParseNumber(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}
// Every option but --help and --version takes a value.
bool TakesValue(std::string_view arg) {
  // A new option with a value needs its name here as well as a branch in ParseReplayOptions;
  // without the entry here it is reported as unknown.
  for (const char* option : {"--code", "--level", "--script", "--frames", "--until", "--seed", "--start-tick",
                             "--field", "--screen", "--panel", "--sound-log"})
    if (arg == option) return true;
  return false;
}
}  // namespace

bool ParseReplayOptions(int argc, const char* const* argv, ReplayOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      // Returns at once, so help works without a game folder and later arguments are not looked
      // at. An error in an earlier argument still comes first.
      options.help = true;
      return true;
    }
    if (arg == "--version" || arg == "-V") {
      options.version = true;
      return true;
    }
    // Only two dashes mark an option: "-x" is taken as the game folder.
    if (arg.rfind("--", 0) != 0) {
      if (!options.gameDir.empty()) {
        error = "more than one game folder given";
        return false;
      }
      options.gameDir = std::string(arg);
      continue;
    }
    // Tested before the value is fetched, so an unknown option at the end of the line is called
    // unknown rather than lacking a value.
    if (!TakesValue(arg)) {
      error = "unknown option " + std::string(arg);
      return false;
    }
    if (i + 1 >= argc) {
      error = "option " + std::string(arg) + " needs a value";
      return false;
    }
    // The value is taken whatever it looks like: "--code --help" sets the code to "--help", and
    // "--frames -5" gets as far as the range check. The increment keeps the loop from reading it
    // again as an argument.
    const std::string_view value = argv[++i];
    bool ok = true;
    if (arg == "--code") {
      options.code = std::string(value);
    } else if (arg == "--level") {
      int32_t n = 0;
      // The upper end is not known before the catalogue is loaded; RunHeadlessReplay reports a
      // usage error when the start-up does not accept the level.
      ok = ParseNumber(value, n) && n >= 1;  // the catalogue counts its levels from 1
      options.level = n;
    } else if (arg == "--script") {
      options.scriptFile = std::string(value);
    } else if (arg == "--frames") {
      // Zero is allowed: the start-up still happens and the report is made, but RunHeadlessReplay
      // enters no frame loop.
      ok = ParseNumber(value, options.frames) && options.frames >= 0;
      // Without the flag, an explicit "--frames 6400" would look like the default and a
      // recording's own length would win over it.
      options.framesGiven = true;
    } else if (arg == "--until") {
      if (value == "won") options.until = UntilCondition::Won;
      else if (value == "menu") options.until = UntilCondition::Menu;
      else if (value == "quit") options.until = UntilCondition::Quit;
      else ok = false;
    } else if (arg == "--seed") {
      ok = ParseNumber(value, options.seed);
      options.seedGiven = true;
    } else if (arg == "--start-tick") {
      ok = ParseNumber(value, options.startTick);
      options.startTickGiven = true;
    } else if (arg == "--field") {
      options.fieldFile = std::string(value);
    } else if (arg == "--screen") {
      options.screenFile = std::string(value);
    } else if (arg == "--panel") {
      options.panelFile = std::string(value);
    } else if (arg == "--sound-log") {
      options.soundLogFile = std::string(value);
    } else {
      // Reached only by a name that TakesValue lists but no branch above handles.
      error = "unknown option " + std::string(arg);
      return false;
    }
    // All branches report a bad value through here, for example "bad value '0' for --level".
    // Fields may already hold the refused number, so options is not to be used after false.
    if (!ok) {
      error = "bad value '" + std::string(value) + "' for " + std::string(arg);
      return false;
    }
  }
  if (options.gameDir.empty()) {
    error = "no game folder given";
    return false;
  }
  // Both are optionals, so presence counts, not content: an empty code beside a level is refused
  // too.
  if (options.code && options.level) {
    error = "--code and --level exclude each other";
    return false;
  }
  return true;
}
