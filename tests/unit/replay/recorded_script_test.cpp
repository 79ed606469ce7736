// Scripts written by a recording read back to the same events, headers and late
// frames; scripts written before recordings existed read as they always did.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "input/key_codes.h"
#include "session/recorded_script.h"
#include "session/script_writer.h"

namespace {

// Reduces an event to a comparable tuple. The last member, written as {} in the list below, is
// left out.
auto Fields(const ScriptEvent& e) { return std::tuple(e.frame, int(e.kind), e.key, e.x, e.y); }

// Sends one event list through ScriptWriter and back through ParseRecordedScript. Seed and start
// tick lie near the top of the 32-bit range, so a signed or narrower reading would show.
TEST(RecordedScript, WhatTheWriterWritesReadsBackTheSame) {
  std::ostringstream text;
  ScriptWriter writer(text);
  writer.Header(4294967295u, 4294960000u, 450, 338);
  writer.Step(0, 3);
  using K = ScriptEvent::Kind;
  // Ordered by frame, with several events sharing one, because the order within a frame must
  // survive as well.
  const ScriptEvent events[] = {
      {2, K::Move, 0, -7, 399, {}},   {2, K::Click, 0, 0, 0, {}},     {5, K::KeyDown, VK_UP, 0, 0, {}},
      {5, K::KeyDown, 'Q', 0, 0, {}}, {5, K::KeyDown, '7', 0, 0, {}}, {8, K::KeyUp, 9, 0, 0, {}},  // Tab: code 9
      {8, K::KeyDown, VK_NUMPAD0, 0, 0, {}}, {8, K::KeyUp, 65535, 0, 0, {}}, {8, K::KeyDown, VK_BACK, 0, 0, {}},
      {9, K::Screen, 0, 800, 640, {}}, {11, K::Activate, 0, 0, 0, {}}, {11, K::Close, 0, 0, 0, {}},
  };
  for (const ScriptEvent& e : events) {
    // Writes the step for frame 7 between the events of frames 5 and 8, so the reader has to sort
    // it out of the event stream.
    if (e.frame == 8 && e.kind == K::KeyUp && e.key == 9) writer.Step(7, 40);
    switch (e.kind) {
      case K::KeyDown: writer.KeyDown(e.frame, e.key); break;
      case K::KeyUp: writer.KeyUp(e.frame, e.key); break;
      case K::Move: writer.Move(e.frame, e.x, e.y); break;
      case K::Click: writer.Click(e.frame); break;
      case K::Close: writer.Close(e.frame); break;
      case K::Activate: writer.Activate(e.frame); break;
      case K::Screen: writer.Screen(e.frame, e.x, e.y); break;
      // The list above holds no event of this kind or the next.
      case K::Key: break;
      case K::Dialog: break;
    }
  }
  writer.AudioOff();
  // The frame count is written after the events, and the reader accepts it there.
  writer.Frames(12);

  RecordedScript script;
  std::string error;
  ASSERT_TRUE(ParseRecordedScript(text.str(), script, error)) << error << "\n" << text.str();
  EXPECT_EQ(script.seed, 4294967295u);
  EXPECT_EQ(script.startTick, 4294960000u);
  EXPECT_EQ(script.frames, 12);
  EXPECT_TRUE(script.audioOff);
  EXPECT_EQ(script.screen, std::pair(450, 338));
  // Late() maps a frame to its step number, and both Step() calls must appear in it.
  EXPECT_EQ(script.steps.Late(), (std::map<int64_t, int64_t>{{0, 3}, {7, 40}}));
  ASSERT_EQ(script.events.size(), std::size(events));
  for (size_t i = 0; i < script.events.size(); ++i) EXPECT_EQ(Fields(script.events[i]), Fields(events[i])) << i;
}

// Parses each script with both readers: the events must agree and the recording fields must stay
// unset.
TEST(RecordedScript, ScriptsWithoutRecordingLinesReadAsBefore) {
  int read = 0;
  for (const auto& file : std::filesystem::directory_iterator(VAMO_TEST_SCRIPTS)) {
    std::ifstream in(file.path());
    std::stringstream text;
    text << in.rdbuf();
    std::vector<ScriptEvent> before;
    RecordedScript now;
    std::string error;
    ASSERT_TRUE(ParseReplayScript(text.str(), before, error)) << file.path() << error;
    ASSERT_TRUE(ParseRecordedScript(text.str(), now, error)) << file.path() << error;
    EXPECT_FALSE(now.seed || now.startTick || now.frames || now.screen || now.audioOff) << file.path();
    EXPECT_TRUE(now.steps.Late().empty()) << file.path();
    // Stops here on a mismatch, because the loop below indexes both lists with one counter.
    ASSERT_EQ(now.events.size(), before.size()) << file.path();
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Fields(now.events[i]), Fields(before[i]));
    ++read;
  }
  // An empty folder would otherwise pass without comparing anything.
  EXPECT_GT(read, 0) << "no scripts found in " << VAMO_TEST_SCRIPTS;
}

TEST(RecordedScript, RefusesBadLinesNamingTheLine) {
  // Each message is only searched for within the error, so many cases give just its beginning.
  // Line numbers count blank lines and comments. A step must leave room for the frames before it:
  // after step 20 at frame 5, frame 9 needs at least step 24, so 22 is refused.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"seed\n", "line 1: seed needs a whole number"},
      {"seed -1", "line 1: seed needs"},
      {"seed 4294967296", "line 1: seed needs"},
      {"seed 1\n\nseed 2", "line 3: seed given twice"},
      {"start-tick 5 6", "line 1: unexpected '6'"},
      {"frames x", "line 1: frames needs"},
      {"screen 600", "line 1: screen needs a width and a height"},
      {"screen 0 600", "line 1: screen needs"},
      {"screen 600 600 1", "line 1: unexpected '1'"},
      {"4 screen 600 100001", "line 1: screen needs"},
      {"frames 1000000000001", "line 1: frames needs"},
      {"1 key A\nx step 4", "line 2: bad frame number 'x'"},
      {"3 step", "line 1: step needs"},
      {"audio on", "line 1: the only audio line is 'audio off'"},
      {"audio off now", "line 1: the only audio line is 'audio off'"},
      {"3 step -2", "line 1: step needs"},
      {"3 step 9 9", "line 1: unexpected '9'"},
      {"3 step 9\n3 step 10", "line 2: a second step for frame 3"},
      {"5 step 20\n# late frames\n9 step 22", "line 3: step 22 of frame 9 comes before"},
      {"2 step 1", "line 1: step 1 of frame 2 comes before"},
      {"seed 4\n\n7 fly", "line 3: unknown action 'fly'"},  // events keep their line numbers
      // Beyond what a display shows or a session lasts.
      {"screen 8193 600", "line 1: screen needs a width and a height from 1 to 8192"},
      {"5 screen 100000 100000", "line 1: screen needs a width and a height from 1 to 8192"},
      {"1 step 274877907", "line 1: step needs a whole number from 0 to 274877906"},
      {"1 step 1000000000000", "line 1: step needs"},
      {"274877907 key A", "line 1: bad frame number '274877907'"},
      {"frames 274877907", "line 1: frames needs"},
  };
  for (const auto& c : cases) {
    RecordedScript script;
    std::string error;
    EXPECT_FALSE(ParseRecordedScript(c.text, script, error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
  }
  // Steps only need room for the frames between them; a comment may follow a header.
  RecordedScript script;
  std::string error;
  // Four steps for the four frames from 5 to 9 are just enough, and the later frame may be written
  // first.
  EXPECT_TRUE(ParseRecordedScript("9 step 22\n5 step 18\nseed 3 # chosen\n", script, error)) << error;
  EXPECT_EQ(script.seed, 3u);
}

TEST(RecordedScript, BoundsHoldAtTheirLimits) {
  RecordedScript script;
  std::string error;
  // Puts 8192 and 1 on each axis in turn, and the largest accepted step and frame count beside
  // them.
  EXPECT_TRUE(ParseRecordedScript("screen 8192 1\n9 screen 1 8192\n1 step 274877906\nframes 274877906\n", script,
                                  error))
      << error;
  // A line is at most 1024 bytes; a script at most a million events and late frames.
  EXPECT_TRUE(ParseRecordedScript("1 type " + std::string(1017, 'a'), script, error)) << error;
  // "1 type " takes 7 bytes, so 1017 letters fill a line to exactly 1024 and 1018 pass the limit.
  // A comment counts towards the length too, as the second case shows.
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"1 click\n1 type " + std::string(1018, 'a'), "script line 2: longer than 1024 bytes"},
      {"seed 1 # " + std::string(2000, '#'), "script line 1: longer than 1024 bytes"},
  };
  for (const auto& c : cases) {
    RecordedScript refused;
    EXPECT_FALSE(ParseRecordedScript(c.text, refused, error));
    EXPECT_EQ(error, c.message);
  }
  std::string many;
  for (int line = 0; line < 1001; ++line) many += "1 type " + std::string(1000, 'a') + "\n";
  RecordedScript refused;
  EXPECT_FALSE(ParseRecordedScript(many, refused, error));
  EXPECT_EQ(error, "script line 1001: more than 1000000 events");
}

TEST(RecordedScript, ABadWordIsQuotedShort) {
  RecordedScript script;
  std::string error;
  EXPECT_FALSE(ParseRecordedScript("1 " + std::string(1000, 'x'), script, error));
  // The quoted word is cut to 200 characters, with dots to mark the cut.
  EXPECT_EQ(error, "script line 1: unknown action '" + std::string(200, 'x') + "...'");
  // Control bytes are not written to the terminal.
  EXPECT_FALSE(ParseRecordedScript("1 f\x01y", script, error));
  EXPECT_EQ(error, "script line 1: unknown action 'f?y'");
  // Only the escape byte becomes a question mark, and the printable rest is kept. The exact match
  // also shows that the previous message is replaced, not added to.
  EXPECT_FALSE(ParseRecordedScript("1 \x1b[2J", script, error));
  EXPECT_EQ(error, "script line 1: unknown action '?[2J'");
}

// Whatever stands at the recording's name, reading it ends at once with a message
// that names the file and says what is wrong: the same reader serves vamo-replay and
// vamo --play.
TEST(RecordedScript, FilesThatAreNoRecordingAreRefused) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time apart. Leftovers under the same name are
  // removed first, since mkfifo fails if its target exists.
  const fs::path dir = fs::temp_directory_path() / ("vamo_recording_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "folder");
  // Opening a fifo in the ordinary way waits for a writer, and none ever comes here, so a reader
  // that did so would hang the test.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::ofstream(dir / "huge").close();
  // Makes the file one byte too long by setting its size, without writing the data.
  fs::resize_file(dir / "huge", MaxRecordingFileSize + 1);
  // /dev/zero never comes to an end, so it has to be refused for its type and not after reading.
  const struct {
    std::string path;
    const char* message;
  } cases[] = {
      {(dir / "missing").string(), "': File not found"},
      {(dir / "folder").string(), "': it is a folder"},
      {(dir / "fifo").string(), "': Not a regular file: "},
      {"/dev/zero", "': Not a regular file: /dev/zero"},
      {(dir / "huge").string(), "': File too large: "},
  };
  for (const auto& c : cases) {
    RecordedScript script;
    std::string error;
    EXPECT_FALSE(ReadRecordedScript(c.path, script, error)) << c.path;
    // rfind with position 0 can match only at the start, so this checks that the error begins with
    // the prefix and the path.
    EXPECT_EQ(error.rfind("cannot read the recording '" + c.path + "': ", 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  // A readable file with a bad line: the file and the line are named.
  std::ofstream(dir / "bad.txt") << "seed 1\n3 fly\n";
  // The unnamed stream above is destroyed at the end of its statement, so the text has been
  // written out before the file is read.
  RecordedScript script;
  std::string error;
  EXPECT_FALSE(ReadRecordedScript((dir / "bad.txt").string(), script, error));
  // A file that can be read but not parsed gets another form of message: the path followed by the
  // parser's own error, without the "cannot read" prefix.
  EXPECT_EQ(error, (dir / "bad.txt").string() + ": script line 2: unknown action 'fly'");
  fs::remove_all(dir);
}

TEST(RecordedScript, KeyNamesReadBackAsTheirCodes) {
  // The counter is wider than 16 bits, because a uint16_t would wrap to 0 after 65535 and the loop
  // would never end. Reading back each code also proves that no two codes share a name.
  for (unsigned code = 1; code <= 65535; ++code)
    ASSERT_EQ(KeyCodeOfName(ScriptKeyName(uint16_t(code))), code) << ScriptKeyName(uint16_t(code));
}

}  // namespace
