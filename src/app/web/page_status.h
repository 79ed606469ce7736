// What the page's script reads of the running game (window.vamoStatus() in
// web/vamo-page.js): where the game is, as a small JSON object.
#pragma once

#include <cstdint>
#include <functional>

struct PageRun {
  bool startFailed = false;  // the start-up's error is on the page
  bool ended = false;        // the game or the playback ended
  bool recording = false;
  bool playing = false;
  std::function<int64_t()> framesBegun;
};

// The run the status describes, from now on (nullptr: none).
void SetPageRun(const PageRun* run);
