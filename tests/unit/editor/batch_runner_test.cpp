/*
 * Runs short batch scripts and checks which coordinates the drawing actions accept. Points that
 * must lie on the field are held to it exactly, while shapes may run over its edges by a moderate
 * distance but not by a huge one.
 */
#include "editor/batch_runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "editor_test_platform.h"

namespace {
// Registered while globals are initialised, before the tests run; the test framework takes
// ownership of the object and deletes it.
const auto* const platform = ::testing::AddGlobalTestEnvironment(new EditorPlatform);

// Runs "new", "add", then `action` as line 3.
int RunThird(const std::string& action, std::string& errors) {
  // Ordinary output is dropped; callers get the status, 0 for success or 1 for an error, and the
  // error text.
  std::ostringstream out, err;
  const int status = RunBatch("new\nadd\n" + action + "\n", "t.batch", CompanionPrograms{}, out, err);
  errors = err.str();
  return status;
}

TEST(BatchRunner, PointsOutsideTheFieldAreErrorsWithTheirLine) {
  // The field runs from 0 to 399 in both directions, so 400 and -1 are the nearest values outside
  // it.
  for (const char* action : {"source 400 0", "source 0 -1", "fill -1 -1", "fill 0 400"}) {
    std::string errors;
    EXPECT_EQ(RunThird(action, errors), 1) << action;
    EXPECT_NE(errors.find("t.batch:3: "), std::string::npos) << action << ": " << errors;
    EXPECT_NE(errors.find("outside the field"), std::string::npos) << errors;
  }
  for (const char* action : {"source 399 0", "fill 0 399", "line -50 -50 450 450", "ramp -10 390 410 200"}) {
    std::string errors;
    EXPECT_EQ(RunThird(action, errors), 0) << action << ": " << errors;
  }
}

TEST(BatchRunner, ShapesFarOutsideTheFieldAreRefusedAtOnce) {
  // Several spans do not fit in 32 bits: 2147483647 minus -2147483648 is 4294967295.
  const char* actions[] = {
      "line -2147483648 0 2147483647 0",
      "rectangle 0 0 2147483647 2147483647",
      "rectangle -2147483648 -2147483648 10 10 filled",
      "ellipse -100000 -100000 100000 100000",
      "ramp 0 0 2147483647 10",
      "cup 0 0 2147483647 2147483647",
      "pencil 0 0 99999999 99999999",
  };
  for (const char* action : actions) {
    std::string errors;
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(RunThird(action, errors), 1) << action;
    // The time limit tells a refusal made up front from one reached only after walking millions of
    // points.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2)) << action;
    EXPECT_NE(errors.find("t.batch:3: "), std::string::npos) << action << ": " << errors;
    EXPECT_NE(errors.find("far outside the field"), std::string::npos) << errors;
  }
}
}  // namespace
