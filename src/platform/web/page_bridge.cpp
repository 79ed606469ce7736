/*
 * Wraps small scripts that run in the page, so that C++ callers can use plain strings and bools.
 * Strings go out as pointers the script decodes, and come back as malloc'd copies that Take turns
 * into std::string and frees. Most calls return at once, but PageFetchFile suspends the program
 * until the download has finished or failed.
 */
#include "platform/web/page_bridge.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {
// A string the script allocated with malloc, freed here.
std::string Take(char* text) {
  if (text == nullptr) return {};
  std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return std::string(owned.get());
}
}  // namespace

// Null and empty differ: "?level=" gives an empty string, while an address without the name gives
// 0, which PageParameter turns into nullopt.
EM_JS(char*, JsPageParameter, (const char* name), {
  const value = new URLSearchParams(location.search).get(UTF8ToString(name));
  return value === null ? 0 : stringToNewUTF8(value);
});
EM_JS(int, JsPageHidden, (), { return document.hidden ? 1 : 0; });
EM_JS(void, JsPageShowError, (const char* text), { Module.vamoPage.showError(UTF8ToString(text)); });
EM_JS(void, JsPageShowReport, (const char* json), { Module.vamoPage.showReport(UTF8ToString(json)); });
EM_JS(void, JsPageShowEnded, (), { Module.vamoPage.showEnded(); });
EM_JS(void, JsPageOfferRecording, (const char* path), { Module.vamoPage.offerRecording(UTF8ToString(path)); });
EM_JS(void, JsPageRequestFullScreen, (int on), { Module.vamoPage.requestFullScreen(on != 0); });
EM_JS(int, JsPageFullScreen, (), { return document.fullscreenElement ? 1 : 0; });
// "" when the file was written, else the reason.
EM_ASYNC_JS(char*, JsPageFetchFile, (const char* url, const char* path), {
  const address = UTF8ToString(url);
  let message = "";
  try {
    // A relative address is resolved against the page's own, so "a/b.txt" passes the origin test
    // below, while a full address with another scheme, host or port does not.
    const target = new URL(address, location.href);
    if (target.origin !== location.origin) {
      message = "'" + address + "' is not on this page's site";
    } else {
      const response = await fetch(target.href);
      // fetch rejects only when no response arrives; a 404 still resolves, so the status is tested
      // here before its body could be written as the file.
      if (!response.ok) {
        message = "cannot load '" + address + "': " + response.status + " " + response.statusText;
      } else {
        FS.writeFile(UTF8ToString(path), new Uint8Array(await response.arrayBuffer()));
      }
    }
  } catch (error) {
    message = "cannot load '" + address + "': " + error.message;
  }
  return stringToNewUTF8(message);
});

std::optional<std::string> PageParameter(const std::string& name) {
  char* value = JsPageParameter(name.c_str());
  if (value == nullptr) return std::nullopt;
  return Take(value);
}
bool PageHidden() { return JsPageHidden() != 0; }
void PageShowError(const std::string& text) { JsPageShowError(text.c_str()); }
void PageShowReport(const std::string& json) { JsPageShowReport(json.c_str()); }
void PageShowEnded() { JsPageShowEnded(); }
void PageOfferRecording(const std::string& path) { JsPageOfferRecording(path.c_str()); }
void PageRequestFullScreen(bool on) { JsPageRequestFullScreen(on ? 1 : 0); }
bool PageFullScreen() { return JsPageFullScreen() != 0; }

bool PageFetchFile(const std::string& url, const std::string& path, std::string& error) {
  // The script reads path only after its awaits; the caller's strings stay alive because this call
  // is suspended meanwhile.
  error = Take(JsPageFetchFile(url.c_str(), path.c_str()));
  return error.empty();
}
