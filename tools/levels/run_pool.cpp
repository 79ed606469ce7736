/*
 * Splits the runs among forked children and gathers their results over one pipe each. The parent
 * polls the pipes, appends what it reads to a buffer per worker and unpacks a record once it is
 * complete. A result is filed under the run index it carries, so the order of arrival does not
 * matter. Runs whose result did not arrive are done in the parent after the children have been
 * reaped.
 */
#include "run_pool.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {
// One result on the pipe: fixed numbers, then the error text's length and bytes.
struct WireResult {
  // The record travels as raw memory: both ends are the same program after a fork, so layout and
  // byte order agree.
  uint64_t index;
  int64_t framesRun, playStartFrame, flowStartFrame, emissionEndFrame, winFrame;
  int32_t emittedAtWin, collected, goal, particleTotal;
  uint8_t started, won;
  uint32_t errorLength;
};

bool WriteAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    // write may take only part of the data, so the loop goes on from where it stopped; an
    // interrupted call is repeated.
    const ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= size_t(n);
  }
  return true;
}

void SendResult(int fd, size_t index, const LevelRunResult& r) {
  WireResult w{};
  w.index = index;
  w.framesRun = r.framesRun;
  w.playStartFrame = r.playStartFrame;
  w.flowStartFrame = r.flowStartFrame;
  w.emissionEndFrame = r.emissionEndFrame;
  w.winFrame = r.winFrame;
  w.emittedAtWin = r.emittedAtWin;
  w.collected = r.collected;
  w.goal = r.goal;
  w.particleTotal = r.particleTotal;
  w.started = r.started;
  w.won = r.won;
  w.errorLength = uint32_t(r.error.size());
  // The parent does not look at the exit status: a result cut short here is missing there, and its
  // run is done again.
  if (!WriteAll(fd, &w, sizeof w) || !WriteAll(fd, r.error.data(), r.error.size())) _exit(3);
}

LevelRunResult FromWire(const WireResult& w, std::string error) {
  LevelRunResult r;
  r.framesRun = w.framesRun;
  r.playStartFrame = w.playStartFrame;
  r.flowStartFrame = w.flowStartFrame;
  r.emissionEndFrame = w.emissionEndFrame;
  r.winFrame = w.winFrame;
  r.emittedAtWin = w.emittedAtWin;
  r.collected = w.collected;
  r.goal = w.goal;
  r.particleTotal = w.particleTotal;
  r.started = w.started != 0;
  r.won = w.won != 0;
  r.error = std::move(error);
  return r;
}

// Reads what one worker's pipe holds; false at its end.
bool ReadSome(int fd, std::string& buffer) {
  char chunk[4096];
  ssize_t n;
  do n = read(fd, chunk, sizeof chunk);
  while (n < 0 && errno == EINTR);
  if (n <= 0) return false;
  buffer.append(chunk, size_t(n));
  return true;
}
}  // namespace

std::vector<LevelRunResult> RunAll(const std::vector<LevelRun>& runs, int jobs, const RunProgress& progress) {
  std::vector<LevelRunResult> results(runs.size());
  if (jobs < 2 || runs.size() < 2) {
    for (size_t i = 0; i < runs.size(); ++i) {
      results[i] = RunLevel(runs[i]);
      if (progress) progress(i + 1, runs.size());
    }
    return results;
  }
  struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string buffer;
  };
  std::vector<Worker> workers;
  std::vector<bool> arrived(runs.size(), false);
  for (int w = 0; w < jobs && size_t(w) < runs.size(); ++w) {
    int fds[2];
    if (pipe(fds) != 0) break;
    const pid_t pid = fork();
    if (pid == 0) {
      // A worker has no use once the pool is gone (stopped or killed): it goes too.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close(fds[0]);
      // With 5 runs and 2 jobs, worker 0 takes runs 0, 2 and 4, worker 1 takes 1 and 3. The step
      // stays jobs even if fewer workers could be started.
      for (size_t i = size_t(w); i < runs.size(); i += size_t(jobs)) SendResult(fds[1], i, RunLevel(runs[i]));
      close(fds[1]);
      // _exit skips the exit handlers and stdio buffers copied from the parent, which would
      // otherwise take effect twice.
      _exit(0);
    }
    // Must happen before the next fork: a later worker holding a copy of this end would keep the
    // pipe from reaching its end.
    close(fds[1]);
    if (pid < 0) {
      close(fds[0]);
      break;
    }
    workers.push_back({pid, fds[0], {}});
  }
  size_t done = 0;
  std::vector<pollfd> polls;
  for (;;) {
    polls.clear();
    for (const Worker& worker : workers)
      if (worker.fd >= 0) polls.push_back({worker.fd, POLLIN, 0});
    if (polls.empty()) break;
    if (poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) break;
    for (Worker& worker : workers) {
      if (worker.fd < 0) continue;
      bool ready = false;
      // A pipe whose worker is gone may report only POLLHUP, so any event counts.
      for (const pollfd& p : polls)
        if (p.fd == worker.fd && p.revents != 0) ready = true;
      if (!ready) continue;
      if (!ReadSome(worker.fd, worker.buffer)) {
        close(worker.fd);
        worker.fd = -1;
      }
      while (worker.buffer.size() >= sizeof(WireResult)) {
        WireResult w;
        std::memcpy(&w, worker.buffer.data(), sizeof w);
        // The error text is still under way; the record waits in the buffer for the next read.
        if (worker.buffer.size() < sizeof w + w.errorLength) break;
        if (w.index < runs.size() && !arrived[w.index]) {
          results[w.index] = FromWire(w, worker.buffer.substr(sizeof w, w.errorLength));
          arrived[w.index] = true;
          ++done;
          if (progress) progress(done, runs.size());
        }
        worker.buffer.erase(0, sizeof w + w.errorLength);
      }
    }
  }
  for (const Worker& worker : workers) {
    int status = 0;
    waitpid(worker.pid, &status, 0);
  }
  // A worker that failed to start or died leaves its runs to this process.
  for (size_t i = 0; i < runs.size(); ++i)
    if (!arrived[i]) {
      results[i] = RunLevel(runs[i]);
      if (progress) progress(++done, runs.size());
    }
  return results;
}
