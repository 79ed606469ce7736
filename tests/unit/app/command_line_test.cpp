/*
 * Feeds argument lists to ParseCommandLine and compares the action, file names, level and error
 * text it returns. One table covers the accepted and refused forms, while separate tests cover the
 * game folder with the level, the error text a user sees, and the help and version texts. Nothing
 * is opened or started, so the file names in the arguments need not exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {
using TAction = TCommandLine::TAction;

// One row: the arguments without the program name, then what parsing must give. Record and Play
// count only when Action is not Error.
struct TCase {
  std::vector<std::string> Args;
  TAction Action;
  std::string Record, Play, Error;
};

TEST(CommandLineTest, ReadsEveryFormOfTheOptions) {
  // The rows also fix precedence and splitting: help wins over an earlier --version, and
  // "--play=a=b.txt" is cut at its first equals sign, leaving "a=b.txt" as the file.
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
      {{"--level", "x"}, TAction::Error, "", "", "option '--level' needs a level number from 1, not 'x'"},
      {{"--level=-1"}, TAction::Error, "", "", "option '--level' needs a level number from 1, not '-1'"},
      {{"--level", "0"}, TAction::Error, "", "", "option '--level' needs a level number from 1, not '0'"},
      {{"--level", "2", "--level", "3"}, TAction::Error, "", "", "option '--level' given twice"},
      {{"--play", "a", "--report", "a.json"}, TAction::Play, "", "a", ""},
      {{"--report", "a.json"}, TAction::Error, "", "", "--report goes with --play"},
      {{"--record", "a", "--report", "a.json"}, TAction::Error, "", "", "--report goes with --play"},
      {{"--play", "a", "--level", "2"}, TAction::Error, "", "", "--play replays a recording as it was made; it takes no --game-dir or --level"},
      // The file after --record is a file, even when it looks like an option.
      {{"--record", "--help"}, TAction::Play, "--help", "", ""},
  };
  for (const TCase& c : cases) {
    // Names the failing row by its arguments, since every row shares the same checks.
    SCOPED_TRACE(::testing::PrintToString(c.Args));
    const TCommandLine line = ParseCommandLine(c.Args);
    EXPECT_EQ(line.Action, c.Action);
    // After an error the field is compared with itself, so the check passes whatever was read
    // before parsing failed.
    EXPECT_EQ(line.RecordFile, c.Action == TAction::Error ? line.RecordFile : c.Record);
    EXPECT_EQ(line.PlayFile, c.Action == TAction::Error ? line.PlayFile : c.Play);
    EXPECT_EQ(line.Error, c.Error);
  }
}

TEST(CommandLineTest, ReadsTheGameFolderAndLevel) {
  const TCommandLine line = ParseCommandLine({"--game-dir", "/tmp/pack", "--level=3", "--record", "run.txt"});
  EXPECT_EQ(line.Action, TAction::Play);
  EXPECT_EQ(line.GameDir, "/tmp/pack");
  EXPECT_EQ(line.Level, 3);
  EXPECT_EQ(line.RecordFile, "run.txt");
  // With no --level the field holds -1, which cannot be confused with a requested level because
  // those start at 1.
  EXPECT_EQ(ParseCommandLine({}).Level, -1);
}

TEST(CommandLineTest, AWrongCommandLinePointsToHelp) {
  EXPECT_EQ(CommandLineErrorText("extra operand 'x'"),
            "vamo: extra operand 'x'\nTry 'vamo --help' for more information.\n");
}

TEST(CommandLineTest, HelpNamesEveryOption) {
  const std::string usage = UsageText();
  for (const char* option : {"--record FILE", "--play FILE", "--report FILE", "--game-dir DIR", "--level N", "-h, --help", "-V, --version"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // leaves the version number free.
  EXPECT_EQ(VersionText().rfind("vamo ", 0), 0u);
}
}  // namespace
