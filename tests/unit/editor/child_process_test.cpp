/*
 * Starts real shell commands and checks both ways of running a child: RunProgram, which waits and
 * collects the output, and ChildProcess, which owns a program running in the background. The main
 * rule is that ending a child also ends the processes it started. To prove it, scripts write their
 * process ids to a file and the tests watch those ids through /proc, so this needs Linux.
 */
#include "editor/child_process.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>


namespace {
TEST(ChildProgram, ErrorLinesComeApartFromTheOutput) {
  std::vector<std::string> lines;
  ProgramWatch watch;
  watch.OnErrorLine = [&](const std::string& line) { lines.push_back(line); };
  ProgramRun run;
  std::string error;
  ASSERT_TRUE(RunProgram({"sh", "-c", "echo report; echo one >&2; printf 'two' >&2; exit 3"}, watch, run, error))
      << error;
  EXPECT_EQ(run.Status, 3);
  EXPECT_EQ(run.Output, "report\n");
  EXPECT_EQ(run.Errors, "one\ntwo");
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two"}));  // the last line without its newline too
  EXPECT_FALSE(run.Cancelled);
}

TEST(ChildProgram, ACancelEndsTheProgramAndWhatItStarted) {
  std::atomic<bool> cancel{false};
  ProgramWatch watch;
  watch.Cancel = &cancel;
  // The cancel is raised from the line callback, so it cannot come before the shell has started
  // its sleeps.
  watch.OnErrorLine = [&](const std::string& line) {
    if (line == "started") cancel = true;
  };
  ProgramRun run;
  std::string error;
  const auto began = std::chrono::steady_clock::now();
  // The sleeps stand for the workers vamo-levels forks; they hold the pipes open.
  ASSERT_TRUE(RunProgram({"sh", "-c", "sleep 30 & sleep 30 & echo started >&2; wait"}, watch, run, error));
  // Far below the 30 seconds of the sleeps, so waiting for them to finish by themselves would fail
  // here.
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
  EXPECT_TRUE(run.Cancelled);
  EXPECT_EQ(run.Status, -1);
}

TEST(ChildProgram, AMissingProgramIsAnError) {
  ProgramRun run;
  std::string error;
  EXPECT_FALSE(RunProgram({"/nonexistent/vamo-levels"}, {}, run, error));
  EXPECT_NE(error.find("/nonexistent/vamo-levels"), std::string::npos);
}
// True while the process runs (a zombie no one reaped has ended).
bool Alive(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  // The program name stands in parentheses and may itself contain spaces or a parenthesis, so the
  // last one is sought. The state letter is two places on: in "123 (sh) S" the parenthesis is at 7
  // and the S at 9.
  const size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

// Polls, because a process may take a moment to disappear after it is signalled.
bool GoneWithin(pid_t pid, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (Alive(pid)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// Waits for the file the child writes its own and its grandchild's ids to.
bool ReadIds(const std::string& path, pid_t& child, pid_t& grandchild) {
  // Up to 500 tries 10 ms apart, about five seconds; a missing file or a single number counts as
  // not ready.
  for (int k = 0; k < 500; ++k) {
    std::ifstream in(path);
    long a = 0, b = 0;
    if (in >> a >> b) {
      child = pid_t(a);
      grandchild = pid_t(b);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(ChildProgram, TheOwnersEndEndsTheChildAndWhatItStarted) {
  // The grandchild ignores the polite signal: it goes all the same.
  const std::string ids = ::testing::TempDir() + "vamo-child-ids-" + std::to_string(getpid());
  // Removes a file left by an earlier run, whose ids would belong to other processes.
  std::remove(ids.c_str());
  // An ignored signal stays ignored in the programs a shell starts, so the sleep ignores TERM too.
  // The ids, $$ for the shell and $! for the sleep, go to a .part file that is then renamed, so
  // the reader cannot see it half written.
  const std::string script = "trap '' TERM; sleep 60 & echo $$ $! > '" + ids + ".part'; mv '" + ids + ".part' '" +
                             ids + "'; wait";
  pid_t child = 0, grandchild = 0;
  {
    // The block's end destroys the owner, and that alone must end both processes.
    ChildProcess owner;
    std::string error;
    ASSERT_TRUE(owner.Start({"sh", "-c", script}, false, error)) << error;
    ASSERT_TRUE(ReadIds(ids, child, grandchild));
    EXPECT_TRUE(Alive(child));
    EXPECT_TRUE(Alive(grandchild));
    int status = 0;
    EXPECT_FALSE(owner.Ended(status));
  }
  std::remove(ids.c_str());
  // Five seconds is well short of the 60 second sleep, so its natural end cannot satisfy these
  // checks.
  EXPECT_TRUE(GoneWithin(child, std::chrono::seconds(5)));
  EXPECT_TRUE(GoneWithin(grandchild, std::chrono::seconds(5)));
}

TEST(ChildProgram, AnEndedChildIsReapedAndLeavesNothingBehind) {
  const std::string ids = ::testing::TempDir() + "vamo-ended-ids-" + std::to_string(getpid());
  std::remove(ids.c_str());
  ChildProcess owner;
  std::string error;
  // The shell exits with 4 at once and leaves its sleep running in the background.
  ASSERT_TRUE(owner.Start({"sh", "-c", "sleep 60 & echo $$ $! > '" + ids + ".part'; mv '" + ids + ".part' '" + ids +
                                           "'; exit 4"},
                          false, error))
      << error;
  pid_t child = 0, grandchild = 0;
  ASSERT_TRUE(ReadIds(ids, child, grandchild));
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!owner.Ended(status) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::remove(ids.c_str());
  // If the deadline passed first, status would still be 0 and this would fail.
  EXPECT_EQ(status, 4);
  EXPECT_FALSE(owner.Running());
  EXPECT_TRUE(GoneWithin(child, std::chrono::seconds(5)));
  // The owner is still alive here, so the sleep must have been ended when the exit was noticed and
  // not by the destructor.
  EXPECT_TRUE(GoneWithin(grandchild, std::chrono::seconds(5)));
}
}  // namespace
