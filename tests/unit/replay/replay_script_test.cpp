/*
 * Checks how replay scripts and command lines are read, without running a game. A script becomes a
 * list of events ordered by frame, while a command line fills a ReplayOptions whose unnamed
 * members keep their defaults. Both parsers answer false on bad input and explain it in the error
 * string, which the tests search for the telling part. The tests share no state: each parse starts
 * with fresh output objects.
 */
#include <gtest/gtest.h>

#include "input/key_codes.h"
#include "replay_options.h"
#include "session/script_events.h"

namespace {

// The line for frame 10 stands first in the text but must come out last, while the events of frame
// 2 stay in the order written.
TEST(ReplayScript, ParsesEveryActionAndSortsByFrameKeepingOrder) {
  std::vector<ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(ParseReplayScript("# comment\n"
                                "10 key Enter   # trailing comment\n"
                                "\n"
                                "2 type ab9\n"
                                "2 move 300 -4\n"
                                "5 down Left\n"
                                "6 up 37\n"
                                "7 click\n"
                                "8 close\n"
                                "9 activate\n",
                                events, error))
      << error;
  // Eight action lines give ten events, because "type ab9" makes one for each character; comments
  // and blank lines give none.
  ASSERT_EQ(events.size(), 10u);
  // Typed letters arrive as key codes, which are the capitals, so 'a' becomes 'A'.
  EXPECT_EQ(events[0].key, 'A');
  EXPECT_EQ(events[1].key, 'B');
  EXPECT_EQ(events[2].key, '9');
  EXPECT_EQ(events[3].kind, ScriptEvent::Kind::Move);
  EXPECT_EQ(events[3].x, 300);
  EXPECT_EQ(events[3].y, -4);
  EXPECT_EQ(events[4].kind, ScriptEvent::Kind::KeyDown);
  EXPECT_EQ(events[4].key, VK_LEFT);
  EXPECT_EQ(events[5].key, VK_LEFT);  // decimal code 37
  EXPECT_EQ(events[6].kind, ScriptEvent::Kind::Click);
  EXPECT_EQ(events[7].kind, ScriptEvent::Kind::Close);
  EXPECT_EQ(events[8].kind, ScriptEvent::Kind::Activate);
  EXPECT_EQ(events[9].frame, 10);
  EXPECT_EQ(events[9].key, VK_RETURN);
}

TEST(ReplayScript, RejectsWhatItDoesNotUnderstandNamingTheLine) {
  // With two faulty lines the first is the one named. A missing key name is treated as an empty
  // one, and words left over after a complete action are refused.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"x key A", "line 1: bad frame"},
      {"-1 key A", "line 1: bad frame"},
      {"1\n2 jump", "line 1: no action"},
      {"1 key\n", "unknown key ''"},
      {"1 key F13", "unknown key 'F13'"},
      {"1 move 3", "move needs"},
      {"1 click now", "unexpected 'now'"},
      {"1 activate 2", "unexpected '2'"},
      {"1 type a-b", "cannot type '-'"},
      {"1 fly", "unknown action 'fly'"},
  };
  for (const auto& c : cases) {
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(ParseReplayScript(c.text, events, error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(ReplayScript, KeyNames) {
  EXPECT_EQ(KeyCodeOfName("Space"), VK_SPACE);
  EXPECT_EQ(KeyCodeOfName("Esc"), VK_ESCAPE);
  EXPECT_EQ(KeyCodeOfName("Backspace"), VK_BACK);
  EXPECT_EQ(KeyCodeOfName("q"), 'Q');
  EXPECT_EQ(KeyCodeOfName("5"), '5');    // one digit is the digit key
  EXPECT_EQ(KeyCodeOfName("96"), 96);    // two or more digits are a key code
  // Cut to 16 bits, 70000 would pass for key 4464; the answer is 0 instead, the same as for an
  // unknown name.
  EXPECT_EQ(KeyCodeOfName("70000"), 0);
  EXPECT_EQ(KeyCodeOfName("up"), 0);     // names are case-sensitive
}

TEST(ReplayOptions, UsageErrors) {
  // In order: no folder, a negative count, an unknown condition, an option without its value, an
  // unknown option, two folders, and two ways of choosing the level at once.
  const std::vector<std::vector<const char*>> bad = {
      {"vamo-replay"},
      {"vamo-replay", "--frames", "-1", "dir"},
      {"vamo-replay", "--until", "lost", "dir"},
      {"vamo-replay", "--seed"},
      {"vamo-replay", "--bogus", "1", "dir"},
      {"vamo-replay", "a", "b"},
      {"vamo-replay", "--code", "X", "--level", "1", "dir"},
  };
  for (const auto& args : bad) {
    ReplayOptions options;
    std::string error;
    EXPECT_FALSE(ParseReplayOptions(int(args.size()), args.data(), options, error)) << args.size();
    EXPECT_FALSE(error.empty());
  }
  // This start tick lies 7296 below the 32-bit wrap and does not fit a signed 32-bit number, so it
  // must be read as unsigned.
  const std::vector<const char*> good = {"vamo-replay", "--level", "2", "--start-tick", "4294960000",
                                         "--until", "won", "game"};
  ReplayOptions options;
  std::string error;
  ASSERT_TRUE(ParseReplayOptions(int(good.size()), good.data(), options, error)) << error;
  EXPECT_EQ(*options.level, 2);
  EXPECT_EQ(options.startTick, 4294960000u);
  EXPECT_EQ(options.until, UntilCondition::Won);
  EXPECT_EQ(options.gameDir, "game");
  // Neither option was given, so these are the defaults; at 15.625 ms a frame, 6400 frames last
  // 100 seconds.
  EXPECT_EQ(options.frames, 6400);
  EXPECT_EQ(options.seed, 1u);
}

}  // namespace
