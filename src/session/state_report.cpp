/*
 * Collects the game's global state into one JSON object and writes it to a file as a single line.
 * The state is read at the moment of the call, so the caller decides which point of the run is
 * reported. ReplayReportJson builds the text through the small formatting helpers, and
 * WriteReplayReport adds the current tick and handles the file. Game texts are converted to UTF-8
 * before they are escaped.
 */
#include "session/state_report.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/extended_decimal.h"
#include "state/uvamo.h"
#include "platform/platform_hooks.h"
#include "platform/replace_file.h"
#include "platform/tick_counter.h"
#include "platform/sdl/cp1250_text.h"
#include "presentation/overlay_layers.h"
#include "session/dialog_commands.h"

namespace {
std::string JsonString(const std::string& utf8) {
  std::string out = "\"";
  // The bytes must be unsigned: as negative chars, the bytes of a multi-byte UTF-8 character would
  // pass the test for control bytes below and be escaped one by one.
  for (unsigned char c : utf8) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
      out += buffer;
    } else {
      out += char(c);
    }
  }
  return out + "\"";
}

std::string Bool(bool b) { return b ? "true" : "false"; }

// crArrow leaves the switch for the final return, which also covers a value outside the three
// names.
const char* PointerName(TPointerShape shape) {
  switch (shape) {
    case crNone: return "none";
    case crHandPoint: return "hand";
    case crArrow: break;
  }
  return "arrow";
}

// Nine significant digits tell any two different floats apart: 0.1f prints as 0.100000001, so a
// difference in the last bit of a layer's place still shows in the report.
std::string Float(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", double(v));
  return buffer;
}
}  // namespace

std::string ExactDecimal(Extended v) { return ShortestDecimal(v); }

// The tick is a parameter and not read here, so the text depends only on the arguments and the
// game state.
std::string ReplayReportJson(int64_t frames, uint32_t tick, const std::vector<std::string>& errors) {
  std::ostringstream o;
  o << "{\"frames\":" << frames << ",\"tick\":" << tick << ",\"playing\":" << Bool(Playing)
    << ",\"flowOn\":" << Bool(FlowOn) << ",\"levelIndex\":" << CurrentLevel.LevelIndex
    << ",\"levelCount\":" << CurrentLevel.LevelCount()
    << ",\"code\":" << JsonString(Cp1250ToUtf8(CurrentLevel.Code.str()))
    << ",\"text1\":" << JsonString(Cp1250ToUtf8(CurrentLevel.Text1))
    << ",\"text2\":" << JsonString(Cp1250ToUtf8(CurrentLevel.Text2))
    << ",\"text3\":" << JsonString(Cp1250ToUtf8(CurrentLevel.Text3))
    << ",\"text4\":" << JsonString(Cp1250ToUtf8(CurrentLevel.Text4))
    << ",\"flowRate\":" << CurrentLevel.FlowRate << ",\"holdTime\":" << CurrentLevel.HoldTime
    << ",\"particleTotal\":" << CurrentLevel.ParticleTotal << ",\"goal\":" << CurrentLevel.Goal
    << ",\"stageNumber\":" << CurrentLevel.StageNumber << ",\"levelNumber\":" << CurrentLevel.LevelNumber
    << ",\"collected\":" << PlayState.Collected << ",\"particleCount\":" << PlayState.ParticleCount()
    << ",\"sourceX\":" << PlayState.SourceX << ",\"sourceY\":" << PlayState.SourceY
    << ",\"cursor\":{\"x\":" << ExactDecimal(ToolCursor.X) << ",\"y\":" << ExactDecimal(ToolCursor.Y)
    << ",\"vx\":" << ExactDecimal(ToolCursor.VX) << ",\"vy\":" << ExactDecimal(ToolCursor.VY)
    << ",\"facingRight\":" << Bool(ToolCursor.FacingRight) << "}"
    << ",\"digging\":" << Bool(Digging) << ",\"selectedTool\":" << SelectedTool
    << ",\"toolCount\":" << ToolCount() << ",\"codeEntry\":" << Bool(CodeEntry)
    << ",\"typedCode\":" << JsonString(Cp1250ToUtf8(PlayState.TypedCode.str()))
    << ",\"mouseX\":" << PlayState.MouseX << ",\"mouseY\":" << PlayState.MouseY
    << ",\"quit\":" << Bool(QuitRequested) << ",\"musicPlaying\":" << Bool(MusicPlaying)
    << ",\"layers\":[";
  // The separator goes before each element but the first, so no comma trails; the arrays below do
  // the same.
  for (int n = 0; n < LayerCountOnScreen; ++n) {
    const TBitmapLayer& layer = Layers[n];
    const TLayerLocation& l = layer.Location;
    // unsigned() makes the stream print a number even where the field is a byte type, which would
    // otherwise come out as a character.
    o << (n ? "," : "") << "{\"visible\":" << Bool(layer.Visible)
      << ",\"masterAlpha\":" << unsigned(layer.Image.MasterAlpha) << ",\"location\":[" << Float(l.Left) << ","
      << Float(l.Top) << "," << Float(l.Right) << "," << Float(l.Bottom) << "]}";
  }
  o << "],\"spriteX\":" << PlayState.SpriteX << ",\"spriteY\":" << PlayState.SpriteY
    << ",\"pointer\":\"" << PointerName(CurrentGamePointer()) << "\""
    << ",\"panelTick\":" << PlayState.PanelTick << ",\"lastPanelTool\":" << LastPanelTool
    << ",\"panelTextShown\":[";
  for (int n = 0; n < 4; ++n) o << (n ? "," : "") << Bool(PanelTextShown[n]);
  o << "],\"initialised\":" << Bool(Initialised) << ",\"settings\":{\"soundOn\":" << Bool(Settings.SoundOn)
    << ",\"volume\":" << unsigned(Settings.Volume) << ",\"gameFilter\":" << Bool(Settings.GameFilter)
    << ",\"panelFilter\":" << Bool(Settings.PanelFilter) << ",\"panelRate\":" << unsigned(Settings.PanelRate)
    << ",\"fieldLinear\":" << Bool(Field.StretchFilter == sfLinear)
    << ",\"panelLinear\":" << Bool(PanelBitmap.StretchFilter == sfLinear) << "},\"errors\":[";
  // With no errors the array is written as [].
  for (size_t n = 0; n < errors.size(); ++n) o << (n ? "," : "") << JsonString(Cp1250ToUtf8(errors[n]));
  // DialogReportJson adds its members to this same object, between the comma and the closing
  // brace, so its text must be neither empty nor wrapped in braces of its own.
  o << "]," << DialogReportJson() << "}";
  return o.str();
}

bool WriteReplayReport(const std::string& path, int64_t frames, const std::vector<std::string>& errors,
                       std::string& error) {
  // Never through a link, never into a pipe or device: a plain file or a new one.
  ReplaceFailure failure;
  // The report is built in full before the file is touched, with the tick read at this point. The
  // failure record is looked at only when ReplaceFile returns false.
  if (ReplaceFile(path, ReplayReportJson(frames, GetTickCount(), errors) + "\n", InTheWay::Refuse, failure)) return true;
  // Only a system failure carries an error number to put into words; the other kind means
  // something other than a plain file stands at the path.
  error = "cannot write '" + path + "': " +
          (failure.kind == ReplaceFailure::Kind::System ? std::strerror(failure.errorNumber) : "not a regular file");
  return false;
}
