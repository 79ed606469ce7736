// Running the game's own programs (vamo-levels, vamo-replay, vamo) from the editor.
// Arguments go straight to the program, never through a shell, so no file name or
// level text can become a command.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
  int Status = -1;     // exit status; -1 when it could not start or was killed
  std::string Output;  // standard output and standard error, interleaved
};

// Runs argv[0] (a path, or a name searched in PATH) with the given arguments in the
// folder `workDir` ("" for the current one) and waits for it. The output kept is cut at
// maxOutput bytes. False with error when the program could not be started.
bool RunProgram(const std::vector<std::string>& argv, const std::string& workDir, ProgramRun& run, std::string& error,
                size_t maxOutput = size_t{1} << 20);

// A new empty folder under the system's temporary folder; false with error if none.
bool MakeTemporaryFolder(const std::string& prefix, std::string& folder, std::string& error);
// Removes a folder made above with all it holds; quietly does nothing for "".
void RemoveFolder(const std::string& folder);
