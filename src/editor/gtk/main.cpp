// vamo-editor: the level editor's window, or with --batch FILE its actions from a file.
#include <iostream>
#include <string>

#include "editor/batch_runner.h"
#include "editor/companion_programs.h"
#include "platform/regular_file.h"
#include "platform/sdl/sdl_platform.h"

namespace {
constexpr const char* Usage =
    "usage: vamo-editor [PACK_SOURCE | GAME_FOLDER]   edit a level pack in the window\n"
    "       vamo-editor --batch FILE                  run editor actions from FILE (see vamo-editor(1))\n";
}

// Has to match the definition's parameters exactly: a difference would declare another overload
// and show up only when linking.
int RunEditorWindow(int argc, char** argv, const CompanionPrograms& programs);

// Exit status 0 is success, 1 a failure to read or start, 2 wrong usage; a batch run returns its
// own status. Without arguments first is empty, so the comparisons below need no further check.
int main(int argc, char** argv) {
  const std::string first = argc > 1 ? argv[1] : "";
  if (first == "--help" || first == "-h") {
    std::cout << Usage;
    return 0;
  }
  if (first == "--version" || first == "-V") {
    std::cout << "vamo-editor " VAMO_VERSION "\n";
    return 0;
  }
  const CompanionPrograms programs = FindCompanionPrograms();
  if (first == "--batch") {
    if (argc != 3) {
      std::cerr << Usage;
      return 2;
    }
    std::string script, error;
    if (!ReadRegularFile(argv[2], uint64_t{4} << 20, script, error)) {
      std::cerr << "vamo-editor: " << argv[2] << ": " << error << "\n";
      return 1;
    }
    // Pictures and the panel's font come from the SDL services.
    if (!InitSdlPlatform(error)) {
      std::cerr << "vamo-editor: " << error << "\n";
      return 1;
    }
    // The status is kept so that the SDL services can be shut down before returning it.
    const int status = RunBatch(script, argv[2], programs, std::cout, std::cerr);
    ShutdownSdlPlatform();
    return status;
  }
  // An unknown option is refused instead of being opened as a path; a file whose name begins with
  // a dash can be given as ./-name. The empty test comes before first[0] is looked at.
  if (argc > 2 || (!first.empty() && first[0] == '-')) {
    std::cerr << Usage;
    return 2;
  }
  return RunEditorWindow(argc, argv, programs);
}
