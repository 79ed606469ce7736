// Running the game's own programs (vamo-levels, vamo-replay, vamo) from the editor.
// Arguments go straight to the program, never through a shell, so no file name or
// level text can become a command.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

struct ProgramRun {
  int Status = -1;     // exit status; -1 when it could not start or was killed
  std::string Output;  // standard output and standard error, interleaved (RunProgram);
                       // standard output alone (RunWatchedProgram)
  std::string Errors;  // standard error (RunWatchedProgram)
  bool Cancelled = false;
};

// Runs argv[0] (a path, or a name searched in PATH) with the given arguments in the
// folder `workDir` ("" for the current one) and waits for it. The output kept is cut at
// maxOutput bytes. False with error when the program could not be started.
bool RunProgram(const std::vector<std::string>& argv, const std::string& workDir, ProgramRun& run, std::string& error,
                size_t maxOutput = size_t{1} << 20);

// What RunWatchedProgram reports while the program runs, and how it is stopped.
struct ProgramWatch {
  std::function<void(const std::string& line)> OnErrorLine;  // each line of standard error
  const std::atomic<bool>* Cancel = nullptr;                   // true: stop the program
};

// Like RunProgram, but keeps standard error apart and hands it over a line at a time
// as it comes (the level tools report their progress there). The program runs in a
// process group of its own, so a cancel ends it together with the workers it forked.
bool RunWatchedProgram(const std::vector<std::string>& argv, const ProgramWatch& watch, ProgramRun& run,
                       std::string& error, size_t maxOutput = size_t{1} << 20);

// A new empty folder under the system's temporary folder; false with error if none.
bool MakeTemporaryFolder(const std::string& prefix, std::string& folder, std::string& error);
// Removes a folder made above with all it holds; quietly does nothing for "".
void RemoveFolder(const std::string& folder);
