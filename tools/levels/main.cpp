// vamo-levels: the level authors' tool chain (pack, unpack, check, codes, contact sheet).
#include <iostream>
#include <string>
#include <vector>

#include "code_commands.h"
#include "contact_sheet.h"
#include "folder_check.h"
#include "levelpack/json_writer.h"
#include "pack_command.h"
#include "probe_command.h"
#include "prove_command.h"
#include "platform/sdl/sdl_platform.h"
#include "unpack_command.h"

namespace {
// Goes to standard output when help is asked for and to standard error after a wrong call, so it
// never mixes with a command's results.
constexpr const char* Usage =
    "usage: vamo-levels COMMAND ...\n"
    "  pack SOURCE -o DIR [--force] [--json]\n"
    "                               build DIR/palyak.dat and the level pictures from a pack source\n"
    "  unpack DIR -o SOURCE [--force]  turn a game folder back into a source and PNG pictures\n"
    "  check DIR [--json]           list every problem of a game folder (exit 1 if any)\n"
    "  sheet DIR -o PNG [--force]   all levels of a game folder on one contact sheet\n"
    "  code A B                     the level code of two code numbers\n"
    "  numbers CODE                 two code numbers that give CODE\n"
    "  probe DIR [--code CODE | --level N] [--fast | --deep] [--jobs N] [--out DIR]\n"
    "        [--forbid-one-action] [--forbid-early] [--forbid-swapped] [--needs TOOL[,TOOL]]\n"
    "        [--json]\n"
    "                               search for cheap wins (idle, pushes, tools at spots or after\n"
    "                               quick early moves, tools used in another order) and which\n"
    "                               tools a level needs;\n"
    "                               see vamo-levels(1)\n"
    "  prove DIR --code CODE --solution SCRIPT [--needs-player] [--each-step] [--swapped]\n"
    "        [--jobs N] [--json]\n"
    "                               prove a level fair: two seeds, input shifted by -3..+3\n"
    "                               frames (each step alone too with --each-step), 5 % spare\n"
    "                               water, won within a minute of flow (and, with --swapped,\n"
    "                               not won with the tools in another order)\n"
    "Output files are never written through a link unless --force is given.\n"
    "In pack, unpack and sheet, \"--\" ends the options (for a name starting with '-').\n"
    "--json prints the results as one JSON object on standard output (for the editor).\n"
    "See vamo-levels(1).\n";

// Status 2 marks a wrong command line; check uses 1 for a folder with problems.
int UsageError() {
  std::cerr << Usage;
  return 2;
}

// "X -o Y" with an optional --force (and, for pack, --json) anywhere after the command;
// "--" ends the options.
bool InputAndOutput(const std::vector<std::string>& args, std::string& input, std::string& output, bool& force,
                    bool& json) {
  std::vector<std::string> plain;
  bool optionsEnded = false;  // after "--" a name that starts with '-' is a name
  for (size_t i = 1; i < args.size(); ++i) {
    // Tested before the option names, so after the first "--" even "--force" or a second "--" is
    // taken as a name.
    if (optionsEnded) {
      plain.push_back(args[i]);
    } else if (args[i] == "--") {
      optionsEnded = true;
    } else if (args[i] == "--force") {
      // force and json are only ever set to true here, so the caller must pass them in as false.
      force = true;
    } else if (args[i] == "--json" && args[0] == "pack") {
      // For unpack and sheet, --json falls through to the plain names, where it normally makes one
      // name too many and so a usage error.
      json = true;
    } else if (args[i] == "-o" && i + 1 < args.size()) {
      // Takes the next argument whatever it looks like, so an output name may start with '-'. If
      // -o is repeated, the last one counts.
      output = args[++i];
    } else {
      // Misspelt options and a final -o without a value end up here too. "pack a --forse -o b" has
      // two plain names and is refused below instead of running without the option.
      plain.push_back(args[i]);
    }
  }
  if (plain.size() != 1 || output.empty()) return false;
  input = plain[0];
  return true;
}

// Pictures and the game's font need the SDL services.
int WithPlatform(int (*run)(const std::vector<std::string>&), const std::vector<std::string>& args) {
  // run is a plain function pointer, so the lambdas passed in cannot capture anything and get all
  // they need from args. If the start-up fails, run is not called and the status is 1.
  std::string error;
  if (!InitSdlPlatform(error)) {
    std::cerr << "vamo-levels: " << error << "\n";
    return 1;
  }
  // The status is held until the services are closed, so run must be finished with its pictures
  // and font when it returns.
  const int status = run(args);
  ShutdownSdlPlatform();
  return status;
}
}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    std::cout << Usage;
    // Help that was asked for is a success; a call with no arguments prints the same text but
    // counts as a wrong call.
    return args.empty() ? 2 : 0;
  }
  if (args[0] == "--version" || args[0] == "-V") {
    // The literals are joined at compile time, so VAMO_VERSION must be defined as a quoted string.
    std::cout << "vamo-levels " VAMO_VERSION "\n";
    return 0;
  }
  const std::string& command = args[0];
  if (command == "code") return args.size() == 3 ? CodeCommand(args[1], args[2], std::cout, std::cerr) : UsageError();
  if (command == "numbers") return args.size() == 2 ? NumbersCommand(args[1], std::cout, std::cerr) : UsageError();
  // Both run the game through the replay, which opens and closes the SDL services itself.
  if (command == "probe") return ProbeCommand(args, std::cout, std::cerr);
  if (command == "prove") return ProveCommand(args, std::cout, std::cerr);
  if (command == "check") {
    // The flag is accepted only after the folder: "check --json DIR" has three arguments but no
    // flag in the last place, and ends as a usage error.
    const bool json = args.size() == 3 && args[2] == "--json";
    if (args.size() != 2 && !json) return UsageError();
    if (json)
      return WithPlatform(
          [](const std::vector<std::string>& a) {
            const std::vector<FolderProblem> problems = CheckGameFolderProblems(a[1]);
            JsonWriter writer;
            writer.BeginObject();
            WriteProblemsJson(problems, writer);
            std::cout << writer.EndObject().Text() << "\n";
            // The exit status is the same as in the plain form, so a script can test it without
            // reading the JSON.
            return problems.empty() ? 0 : 1;
          },
          args);
    return WithPlatform(
        [](const std::vector<std::string>& a) {
          const std::vector<std::string> problems = CheckGameFolder(a[1]);
          for (const std::string& problem : problems) std::cout << problem << "\n";
          if (problems.empty()) {
            std::cout << a[1] << ": no problems found.\n";
            return 0;
          }
          std::cout << problems.size() << " problem(s).\n";
          return 1;
        },
        args);
  }
  std::string input, output;
  bool force = false, json = false;
  // Unknown commands stop here, which lets the last lambda treat whatever is neither pack nor
  // unpack as sheet.
  if (command != "pack" && command != "unpack" && command != "sheet") return UsageError();
  // Parsed before the platform starts, so a wrong call gets the usage text even where SDL cannot
  // start.
  if (!InputAndOutput(args, input, output, force, json)) return UsageError();
  return WithPlatform(
      [](const std::vector<std::string>& a) {
        std::string in, out;
        bool overwrite = false, asJson = false;
        // The same arguments are parsed again because the lambda cannot capture the results above.
        // They have already passed once, so the return value is not tested.
        InputAndOutput(a, in, out, overwrite, asJson);
        if (a[0] == "pack") return PackCommand(in, out, std::cout, std::cerr, overwrite, asJson);
        if (a[0] == "unpack") return UnpackCommand(in, out, overwrite, std::cout, std::cerr);
        return ContactSheetCommand(in, out, std::cout, std::cerr, overwrite);
      },
      args);
}
