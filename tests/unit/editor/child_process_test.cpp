#include "editor/child_process.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {
TEST(WatchedProgram, ErrorLinesComeApartFromTheOutput) {
  std::vector<std::string> lines;
  ProgramWatch watch;
  watch.OnErrorLine = [&](const std::string& line) { lines.push_back(line); };
  ProgramRun run;
  std::string error;
  ASSERT_TRUE(RunWatchedProgram({"sh", "-c", "echo report; echo one >&2; printf 'two' >&2; exit 3"}, watch, run, error))
      << error;
  EXPECT_EQ(run.Status, 3);
  EXPECT_EQ(run.Output, "report\n");
  EXPECT_EQ(run.Errors, "one\ntwo");
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two"}));  // the last line without its newline too
  EXPECT_FALSE(run.Cancelled);
}

TEST(WatchedProgram, ACancelEndsTheProgramAndWhatItStarted) {
  std::atomic<bool> cancel{false};
  ProgramWatch watch;
  watch.Cancel = &cancel;
  watch.OnErrorLine = [&](const std::string& line) {
    if (line == "started") cancel = true;
  };
  ProgramRun run;
  std::string error;
  const auto began = std::chrono::steady_clock::now();
  // The sleeps stand for the workers vamo-levels forks; they hold the pipes open.
  ASSERT_TRUE(RunWatchedProgram({"sh", "-c", "sleep 30 & sleep 30 & echo started >&2; wait"}, watch, run, error));
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
  EXPECT_TRUE(run.Cancelled);
  EXPECT_EQ(run.Status, -1);
}

TEST(WatchedProgram, AMissingProgramIsAnError) {
  ProgramRun run;
  std::string error;
  EXPECT_FALSE(RunWatchedProgram({"/nonexistent/vamo-levels"}, {}, run, error));
  EXPECT_NE(error.find("/nonexistent/vamo-levels"), std::string::npos);
}
}  // namespace
