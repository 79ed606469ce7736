#include "editor/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

extern char** environ;

bool RunProgram(const std::vector<std::string>& argv, const std::string& workDir, ProgramRun& run, std::string& error,
                size_t maxOutput) {
  run = ProgramRun{};
  if (argv.empty()) {
    error = "no program to run";
    return false;
  }
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    error = std::string("cannot make a pipe: ") + std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    error = "cannot start " + argv[0] + ": " + std::strerror(spawned);
    return false;
  }
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (run.Output.size() < maxOutput) run.Output.append(buffer, std::min(size_t(n), maxOutput - run.Output.size()));
  }
  close(pipeFds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return true;
}

namespace {
void KeepUpTo(std::string& kept, const char* data, size_t size, size_t maxOutput) {
  if (kept.size() < maxOutput) kept.append(data, std::min(size, maxOutput - kept.size()));
}

// Hands over every whole line in `pending` (a line longer than the buffer bound is cut).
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
}  // namespace

bool RunWatchedProgram(const std::vector<std::string>& argv, const ProgramWatch& watch, ProgramRun& run,
                       std::string& error, size_t maxOutput) {
  run = ProgramRun{};
  if (argv.empty()) {
    error = "no program to run";
    return false;
  }
  int outFds[2], errFds[2];
  if (pipe2(outFds, O_CLOEXEC) != 0) {
    error = std::string("cannot make a pipe: ") + std::strerror(errno);
    return false;
  }
  if (pipe2(errFds, O_CLOEXEC) != 0) {
    error = std::string("cannot make a pipe: ") + std::strerror(errno);
    close(outFds[0]);
    close(outFds[1]);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outFds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errFds[1], 2);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(outFds[1]);
  close(errFds[1]);
  if (spawned != 0) {
    close(outFds[0]);
    close(errFds[0]);
    error = "cannot start " + argv[0] + ": " + std::strerror(spawned);
    return false;
  }
  pollfd fds[2] = {{outFds[0], POLLIN, 0}, {errFds[0], POLLIN, 0}};
  std::string pending;
  char buffer[4096];
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    if (watch.Cancel && watch.Cancel->load() && !run.Cancelled) {
      run.Cancelled = true;
      kill(-pid, SIGTERM);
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
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
