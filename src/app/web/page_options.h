// What the page's address asks of the game: the browser's command line.
//   ?level=N    start level N after the start-up, as --level N does
//   ?record=1   record the session (the page offers it for download)
//   ?play=URL   play the recording at URL (this site only), then show its state report
//   ?frames=N   with ?play: the length of a recording that does not give its own
//   ?speed=N    with ?play: watch it N times faster (1 to 16, or max: as fast as the
//               page can), the frames still beginning at their recorded steps
//   ?bench=1    measure every whole frame
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct PageOptions {
  std::optional<int32_t> level;
  bool record = false;
  std::string playUrl;
  int64_t frames = 0;  // 0: the recording's own length, or vamo-replay's default
  int32_t speed = 1;
  bool bench = false;
};

// Reads the page's address; false with the message the player sees.
bool ReadPageOptions(PageOptions& options, std::string& error);

// The frames a played recording runs, as vamo-replay --script runs it: its own length
// and one frame more (the frame its close came in), the page's ?frames, or
// vamo-replay's default.
int64_t PlaybackFrameLimit(const PageOptions& options, std::optional<int64_t> recordedFrames);
