#include "editor/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

namespace {
// The program's path: argv[0] itself when it names a folder, else the first match in
// PATH. Looked up before the fork, where the child may no longer allocate.
std::string ProgramPath(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  for (;;) {
    const size_t end = folders.find(':', start);
    std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (folder.empty()) folder = ".";
    const std::string candidate = folder + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    if (end == std::string::npos) return name;
    start = end + 1;
  }
}

void KeepUpTo(std::string& kept, const char* data, size_t size, size_t maxOutput) {
  if (kept.size() < maxOutput) kept.append(data, std::min(size, maxOutput - kept.size()));
}

// Hands over every whole line in `pending` (a line longer than the bound is cut).
void HandLines(std::string& pending, const ProgramWatch& watch, bool atEnd) {
  constexpr size_t MaxLine = 4096;
  size_t start = 0;
  for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1)
    if (watch.OnErrorLine) watch.OnErrorLine(pending.substr(start, std::min(end - start, MaxLine)));
  pending.erase(0, start);
  if ((atEnd && !pending.empty()) || pending.size() > MaxLine) {
    if (watch.OnErrorLine) watch.OnErrorLine(pending.substr(0, MaxLine));
    pending.clear();
  }
}

void CloseBoth(int fds[2]) {
  for (int k = 0; k < 2; ++k)
    if (fds[k] >= 0) close(fds[k]);
}
}  // namespace

bool ChildProcess::Start(const std::vector<std::string>& argv, bool capture, std::string& error) {
  Stop();
  if (argv.empty()) return error = "no program to run", false;
  int outFds[2] = {-1, -1}, errFds[2] = {-1, -1}, execFds[2] = {-1, -1};
  if ((capture && (pipe2(outFds, O_CLOEXEC) != 0 || pipe2(errFds, O_CLOEXEC) != 0)) || pipe2(execFds, O_CLOEXEC) != 0) {
    error = std::string("cannot make a pipe: ") + std::strerror(errno);
    CloseBoth(outFds);
    CloseBoth(errFds);
    CloseBoth(execFds);
    return false;
  }
  const std::string path = ProgramPath(argv[0]);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // The child: only calls that are safe after a fork in a threaded program.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);  // the editor ended before the line above
    const int devNull = open("/dev/null", O_RDONLY);
    if (devNull >= 0) dup2(devNull, 0);
    if (capture) {
      dup2(outFds[1], 1);
      dup2(errFds[1], 2);
    }
    execv(path.c_str(), args.data());
    const int failure = errno;
    (void)!write(execFds[1], &failure, sizeof failure);
    _exit(127);
  }
  const int forkError = errno;
  if (capture) {
    close(outFds[1]);
    close(errFds[1]);
  }
  close(execFds[1]);
  if (pid < 0) {
    CloseBoth(execFds);
    if (capture) {
      close(outFds[0]);
      close(errFds[0]);
    }
    error = "cannot start " + argv[0] + ": " + std::strerror(forkError);
    return false;
  }
  // Set here too, so that the group exists before anyone signals it.
  setpgid(pid, pid);
  pid_ = pid;
  out_ = capture ? outFds[0] : -1;
  err_ = capture ? errFds[0] : -1;
  // The exec pipe closes on a successful exec; a failed one writes its errno first.
  int failure = 0;
  ssize_t n;
  while ((n = read(execFds[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
  }
  close(execFds[0]);
  if (n == ssize_t(sizeof failure)) {
    int status = 0;
    Reap(status);
    CloseStreams();
    error = "cannot start " + argv[0] + ": " + std::strerror(failure);
    return false;
  }
  return true;
}

void ChildProcess::Collect(const ProgramWatch& watch, ProgramRun& run, size_t maxOutput) {
  run = ProgramRun{};
  pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
  out_ = err_ = -1;  // closed below
  std::string pending;
  char buffer[4096];
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    if (watch.Cancel && watch.Cancel->load() && !run.Cancelled) {
      run.Cancelled = true;
      if (pid_ > 0) kill(-pid_, SIGTERM);
    }
    // A short wait, so that a cancel is seen soon.
    const int ready = poll(fds, 2, 200);
    if (ready < 0 && errno != EINTR) break;
    for (pollfd& p : fds) {
      if (p.fd < 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t n = read(p.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        close(p.fd);
        p.fd = -1;
        continue;
      }
      if (&p == &fds[0]) {
        KeepUpTo(run.Output, buffer, size_t(n), maxOutput);
      } else {
        KeepUpTo(run.Errors, buffer, size_t(n), maxOutput);
        pending.append(buffer, size_t(n));
        HandLines(pending, watch, false);
      }
    }
  }
  for (const pollfd& p : fds)
    if (p.fd >= 0) close(p.fd);
  HandLines(pending, watch, true);
  Reap(run.Status);
}

void ChildProcess::Reap(int& status) {
  // Still a zombie, the leader keeps its group's number from being reused: what it
  // left behind in the group is ended first, then it is reaped.
  siginfo_t info{};
  while (waitid(P_PID, id_t(pid_), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
  }
  kill(-pid_, SIGKILL);
  int raw = 0;
  pid_t done;
  while ((done = waitpid(pid_, &raw, 0)) < 0 && errno == EINTR) {
  }
  status = done == pid_ && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  pid_ = -1;
}

bool ChildProcess::Ended(int& status) {
  if (pid_ <= 0) return false;
  siginfo_t info{};
  if (waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0) return false;
  Reap(status);
  CloseStreams();
  return true;
}

void ChildProcess::Stop() {
  if (pid_ > 0) {
    kill(-pid_, SIGTERM);
    // A moment to end on its own (the game writes its settings), then no choice.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    siginfo_t info{};
    while (waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0 &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    kill(-pid_, SIGKILL);
    int status = 0;
    Reap(status);
  }
  CloseStreams();
}

void ChildProcess::CloseStreams() {
  if (out_ >= 0) close(out_);
  if (err_ >= 0) close(err_);
  out_ = err_ = -1;
}

bool RunProgram(const std::vector<std::string>& argv, const ProgramWatch& watch, ProgramRun& run, std::string& error,
                size_t maxOutput) {
  run = ProgramRun{};
  ChildProcess child;
  if (!child.Start(argv, true, error)) return false;
  child.Collect(watch, run, maxOutput);
  return true;
}

bool MakeTemporaryFolder(const std::string& prefix, std::string& folder, std::string& error) {
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / (prefix + "XXXXXX")).string();
  if (ec) pattern = "/tmp/" + prefix + "XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    error = "cannot make a temporary folder: " + std::string(std::strerror(errno));
    return false;
  }
  folder = pattern;
  return true;
}

void RemoveFolder(const std::string& folder) {
  if (folder.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
