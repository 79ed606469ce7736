#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {
using TAction = TCommandLine::TAction;

struct TCase {
  std::vector<std::string> Args;
  TAction Action;
  std::string Record, Play, Error;
};

TEST(CommandLineTest, ReadsEveryFormOfTheOptions) {
  const TCase cases[] = {
      {{}, TAction::Play, "", "", ""},
      {{"--record", "run.txt"}, TAction::Play, "run.txt", "", ""},
      {{"--record=run.txt"}, TAction::Play, "run.txt", "", ""},
      {{"--play", "run.txt"}, TAction::Play, "", "run.txt", ""},
      {{"--play=a=b.txt"}, TAction::Play, "", "a=b.txt", ""},
      {{"--help"}, TAction::Help, "", "", ""},
      {{"-h"}, TAction::Help, "", "", ""},
      {{"--version"}, TAction::Version, "", "", ""},
      {{"-V"}, TAction::Version, "", "", ""},
      {{"--version", "--help"}, TAction::Help, "", "", ""},
      {{"--play", "x", "--version"}, TAction::Version, "", "x", ""},
      {{"--fullscreen"}, TAction::Error, "", "", "unrecognized option '--fullscreen'"},
      {{"-x"}, TAction::Error, "", "", "invalid option -- 'x'"},
      {{"level01"}, TAction::Error, "", "", "extra operand 'level01'"},
      {{"--record"}, TAction::Error, "", "", "option '--record' requires an argument"},
      {{"--record", ""}, TAction::Error, "", "", "option '--record' needs a file name"},
      {{"--play="}, TAction::Error, "", "", "option '--play' needs a file name"},
      {{"--play", "a", "--play", "b"}, TAction::Error, "", "", "option '--play' given twice"},
      {{"--record", "a", "--play", "b"}, TAction::Error, "", "", "--record and --play cannot be used together"},
      // The file after --record is a file, even when it looks like an option.
      {{"--record", "--help"}, TAction::Play, "--help", "", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.Args));
    const TCommandLine line = ParseCommandLine(c.Args);
    EXPECT_EQ(line.Action, c.Action);
    EXPECT_EQ(line.RecordFile, c.Action == TAction::Error ? line.RecordFile : c.Record);
    EXPECT_EQ(line.PlayFile, c.Action == TAction::Error ? line.PlayFile : c.Play);
    EXPECT_EQ(line.Error, c.Error);
  }
}

TEST(CommandLineTest, AWrongCommandLinePointsToHelp) {
  EXPECT_EQ(CommandLineErrorText("extra operand 'x'"),
            "vamo: extra operand 'x'\nTry 'vamo --help' for more information.\n");
}

TEST(CommandLineTest, HelpNamesEveryOption) {
  const std::string usage = UsageText();
  for (const char* option : {"--record FILE", "--play FILE", "-h, --help", "-V, --version"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  EXPECT_EQ(VersionText().rfind("vamo ", 0), 0u);
}
}  // namespace
