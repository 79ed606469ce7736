// The page around the canvas (web/vamo-page.js), as the game's C++ reaches it. Texts
// cross as UTF-8.
#pragma once

#include <optional>
#include <string>

// A parameter of the page's address ("level" of "?level=3"), decoded; none when the
// address does not name it.
std::optional<std::string> PageParameter(const std::string& name);
// The page is not visible (another tab, a minimised browser).
bool PageHidden();

// The error box: the text joins the page's error list (#vamo-error).
void PageShowError(const std::string& text);
// A played recording ended: its state report goes into #vamo-report and the console.
void PageShowReport(const std::string& json);
// The game (or the playback) has ended: the page says so where the canvas was.
void PageShowEnded();
// The recording being written to path can be downloaded from now on (#vamo-download).
void PageOfferRecording(const std::string& path);

// Full screen is the browser's to grant, only in answer to a click or key: asking
// outside one makes the page ask at the player's next click or key.
void PageRequestFullScreen(bool on);
// The page covers the screen now.
bool PageFullScreen();

// Fetches url (the page's own origin only) into the file path; false with a message.
bool PageFetchFile(const std::string& url, const std::string& path, std::string& error);
