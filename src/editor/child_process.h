// Running the game's own programs (vamo-levels, vamo-replay, vamo) from the editor.
// Arguments go straight to the program, never through a shell, so no file name or
// level text can become a command. Every program runs in a process group of its own
// and is ended with everything it started when its owner goes: a cancel, the object's
// end, or the editor's own end (the kernel tells the child when the editor dies).
#pragma once

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

struct ProgramRun {
  int Status = -1;     // exit status; -1 when it could not start or was killed
  std::string Output;  // standard output
  std::string Errors;  // standard error
  bool Cancelled = false;
};

// What RunProgram reports while the program runs, and how it is stopped.
struct ProgramWatch {
  std::function<void(const std::string& line)> OnErrorLine;  // each line of standard error
  const std::atomic<bool>* Cancel = nullptr;                   // true: stop the program
};

class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() { Stop(); }

  // Starts argv[0] (a path, or a name searched in PATH) with standard input from
  // /dev/null. With `capture` its standard output and error come to Collect; else it
  // writes to the editor's own. False with error when it could not be started.
  bool Start(const std::vector<std::string>& argv, bool capture, std::string& error);
  // Reads both streams until the program closes them (each cut at maxOutput bytes),
  // handing over standard error a line at a time, then reaps it. A cancel ends the
  // whole group.
  void Collect(const ProgramWatch& watch, ProgramRun& run, size_t maxOutput);
  // True once the program has ended and was reaped, with its exit status (-1 when it
  // was killed); never waits.
  bool Ended(int& status);
  // Ends the program and every process of its group, and reaps it.
  void Stop();
  bool Running() const { return pid_ > 0; }

 private:
  void Reap(int& status);
  void CloseStreams();

  pid_t pid_ = -1;
  int out_ = -1, err_ = -1;
};

// Starts the program, collects its output and waits for it (ChildProcess above).
bool RunProgram(const std::vector<std::string>& argv, const ProgramWatch& watch, ProgramRun& run, std::string& error,
                size_t maxOutput = size_t{1} << 20);

// A new empty folder under the system's temporary folder; false with error if none.
bool MakeTemporaryFolder(const std::string& prefix, std::string& folder, std::string& error);
// Removes a folder made above with all it holds; quietly does nothing for "".
void RemoveFolder(const std::string& folder);
