/*
 * Runs a script of editor actions, one per line, against a level pack held in memory. RunBatch
 * feeds the lines to a single Batch, which splits each into words, matches the first and calls the
 * pack directly or through a helper. The pack, selected level, colour and brush size carry over
 * from line to line, so the order of lines matters. Actions matched before the level-count check
 * can run on an empty pack; later ones need a level, and a word that matches nothing falls through
 * to the drawing actions. A failing action returns false with a text, which ends the run.
 */
#include "editor/batch_runner.h"

#include <charconv>
#include <filesystem>
#include <sstream>
#include <vector>

#include "editor/child_process.h"
#include "editor/editor_pack.h"
#include "editor/field_palette.h"
#include "editor/field_tools.h"
#include "editor/level_properties.h"
#include "editor/level_proof.h"
#include "editor/proof_setup.h"
#include "levelpack/level_files.h"
#include "levels/level_catalogue.h"
#include "platform/regular_file.h"
#include "world/field.h"

namespace {
constexpr uint64_t MaxScriptSize = uint64_t{4} << 20;

// What outlasts a line sits in one struct, so `new` and `open` replace it whole: the selection,
// colour and brush size return to these defaults together with the pack.
struct BatchState {
  EditorPack pack;
  // Zero-based, while scripts and messages count from 1: `select 3` stores 2.
  size_t selected = 0;
  int32_t colour = FloorColour;
  int32_t size = 1;
};

// How far past the field's edge a shape's positions may lie.
constexpr int32_t MaxReach = 4 * FieldSide;

std::string PackFull() {
  return "the pack has " + std::to_string(MaxLevelCount) + " levels, the most the game reads; no level is added";
}

// Appends the words from index `from` on as decimal int32 values. Each word must be consumed
// entirely, so `-5` passes while `12px`, `+5` and `99999999999` fail. No words at all is a success
// that adds nothing, so callers check the count as well.
bool Numbers(const std::vector<std::string>& words, size_t from, std::vector<int32_t>& values) {
  for (size_t i = from; i < words.size(); ++i) {
    int32_t v = 0;
    const std::string& w = words[i];
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || end != w.data() + w.size()) return false;
    values.push_back(v);
  }
  return true;
}

// The rest of the line after the first `skip` words, as typed.
std::string RestOf(const std::string& line, size_t skip) {
  size_t i = 0;
  for (size_t w = 0; w < skip; ++w) {
    while (i < line.size() && line[i] == ' ') ++i;
    while (i < line.size() && line[i] != ' ') ++i;
  }
  // Only one space goes, so further leading spaces belong to the value. A line that ends with the
  // key leaves i at its length, where substr gives an empty string.
  if (i < line.size()) ++i;  // the one space after the key
  return line.substr(std::min(i, line.size()));
}

// Keeps references to the programs and the output stream, so both must outlive it.
class Batch {
 public:
  Batch(const CompanionPrograms& programs, std::ostream& out) : programs_(programs), out_(out) {}

  // False with error when the action failed.
  bool Run(const std::string& line, std::string& error) {
    // The words serve for action names and numbers; paths and free text are cut from the line
    // itself by RestOf, which preserves their inner spaces.
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string word; in >> word;) w.push_back(word);
    // Extraction never yields an empty word, so w[0][0] exists once w is not empty.
    if (w.empty() || w[0][0] == '#') return true;
    const std::string& a = w[0];
    std::vector<int32_t> n;
    if (a == "new") {
      s_ = BatchState{};
      return true;
    }
    if (a == "open") return Need(w, 2, error) && Open(RestOf(line, 1), error);
    if (a == "save") {
      // Without an argument the pack is saved to the path it already has, if any.
      const std::string path = w.size() > 1 ? RestOf(line, 1) : s_.pack.SourcePath();
      if (path.empty()) return Fail("save needs a file name the first time", error);
      return s_.pack.Save(path, error);
    }
    if (a == "export") return Need(w, 2, error) && Export(RestOf(line, 1), error);
    if (a == "check") return Check(error);
    if (a == "add") {
      if (s_.pack.Full()) return Fail(PackFull(), error);
      // The selected index goes in and the new level's index comes back, so later actions apply to
      // the new level.
      s_.selected = s_.pack.AddLevel(s_.selected);
      out_ << "level " << s_.selected + 1 << ": " << LevelCode(s_.pack.Level(s_.selected)) << "\n";
      return true;
    }
    if (a == "select") {
      // The test for less than 1 comes before the cast, which would turn a negative number into a
      // huge size_t. With an empty pack no number passes.
      if (!Numbers(w, 1, n) || n.size() != 1 || n[0] < 1 || size_t(n[0]) > s_.pack.LevelCount())
        return Fail("select needs a level number from 1 to " + std::to_string(s_.pack.LevelCount()), error);
      s_.selected = size_t(n[0] - 1);
      return true;
    }
    if (a == "colour") return SetColour(w, RestOf(line, 1), error);
    if (a == "size") {
      if (!Numbers(w, 1, n) || n.size() != 1 || n[0] < 1 || n[0] > MaxBrushSize)
        return Fail("size needs a brush size from 1 to " + std::to_string(MaxBrushSize), error);
      s_.size = n[0];
      return true;
    }
    if (a == "undo" || a == "redo") {
      const HistoryMove move = a == "undo" ? s_.pack.Undo() : s_.pack.Redo();
      if (!move.Done) return Fail("nothing to " + a, error);
      // The level it concerns is selected, as the window shows it.
      const size_t at = s_.pack.IndexOfId(move.LevelId);
      // An index not below the count means the level is no longer in the pack; the old selection
      // then stays and the next line brings it back into range.
      if (at < s_.pack.LevelCount()) s_.selected = at;
      if (s_.selected >= s_.pack.LevelCount()) s_.selected = s_.pack.LevelCount() ? s_.pack.LevelCount() - 1 : 0;
      return true;
    }
    // Everything below indexes the selected level, so this check must stay ahead of it.
    if (s_.pack.LevelCount() == 0) return Fail("the pack has no level yet (use add)", error);
    const size_t k = s_.selected;
    if (a == "duplicate") {
      if (s_.pack.Full()) return Fail(PackFull(), error);
      s_.selected = s_.pack.DuplicateLevel(k);
      return true;
    }
    if (a == "delete") {
      s_.pack.DeleteLevel(k);
      // Deleting the last of three levels (index 2) moves the selection to 1. Elsewhere the index
      // stays and names the level that followed; after the only level goes, it remains 0.
      if (s_.selected >= s_.pack.LevelCount() && s_.selected > 0) --s_.selected;
      return true;
    }
    if (a == "move") {
      if (!Numbers(w, 1, n) || n.size() != 1 || n[0] < 1 || size_t(n[0]) > s_.pack.LevelCount())
        return Fail("move needs the new place, 1 to " + std::to_string(s_.pack.LevelCount()), error);
      s_.pack.MoveLevel(k, size_t(n[0] - 1));
      // The selection follows the moved level to its new place.
      s_.selected = size_t(n[0] - 1);
      return true;
    }
    if (a == "set") {
      if (w.size() < 2) return Fail("set needs a property and a value", error);
      const std::string value = RestOf(line, 2);
      return s_.pack.SetProperty(k, w[1], value, error);
    }
    if (a == "prove") return Prove(w.size() > 1 ? RestOf(line, 1) : "", error);
    if (a == "solution") {
      std::string script;
      // The file is read completely before the pack is touched, so a failed read leaves the
      // level's solution as it was.
      if (!Need(w, 2, error) || !ReadRegularFile(RestOf(line, 1), MaxScriptSize, script, error)) return false;
      s_.pack.SetSolution(k, script);
      return true;
    }
    return Paint(a, w, error);
  }

  const EditorPack& Pack() const { return s_.pack; }

 private:
  // Always returns false, so a caller can store the message and leave in one expression, also
  // behind `||`.
  static bool Fail(const std::string& text, std::string& error) {
    error = text;
    return false;
  }
  // `count` includes the action word, which is why the message subtracts one.
  static bool Need(const std::vector<std::string>& w, size_t count, std::string& error) {
    return w.size() >= count || Fail(w[0] + " needs " + std::to_string(count - 1) + " argument(s)", error);
  }
  bool Open(const std::string& path, std::string& error) {
    // Loading goes into a fresh state that replaces s_ only on success; a failed open leaves the
    // current pack alone.
    BatchState fresh;
    std::error_code ec;
    // An error while looking at the path counts as not a folder, so OpenSource gets the path and
    // supplies the message.
    const bool folder = std::filesystem::is_directory(path, ec);
    if (!(folder ? fresh.pack.OpenGameFolder(path, programs_, error) : fresh.pack.OpenSource(path, error))) return false;
    s_ = std::move(fresh);
    out_ << "opened " << path << ": " << s_.pack.LevelCount() << " level(s)\n";
    return true;
  }

  bool Export(const std::string& folder, std::string& error) {
    std::vector<PackProblem> problems;
    if (!s_.pack.Export(folder, programs_, problems, error)) return false;
    // Problems are listed first and then fail the action, unlike in Check, which succeeds however
    // many it lists.
    for (const PackProblem& p : problems) out_ << p.Text << "\n";
    if (!problems.empty()) return Fail(std::to_string(problems.size()) + " problem(s) in the exported folder", error);
    out_ << "exported " << s_.pack.LevelCount() << " level(s) to " << folder << "\n";
    return true;
  }

  bool Check(std::string& error) {
    std::vector<PackProblem> problems;
    if (!s_.pack.Check(programs_, problems, error)) return false;
    for (const PackProblem& p : problems) out_ << p.Text << "\n";
    out_ << problems.size() << " problem(s)\n";
    return true;
  }

  // Proves the selected level; with a folder, the shortcut scripts are kept there.
  bool Prove(const std::string& keep, std::string& error) {
    std::string work;
    if (!MakeTemporaryFolder("vamo-editor-prove-", work, error)) return false;
    ProofFolders folders;
    std::vector<PackProblem> problems;
    const bool prepared = PrepareProof(s_.pack, s_.selected, programs_, work, folders, problems, error);
    // Printed before the result is tested, so the problems are seen even when preparation failed.
    for (const PackProblem& p : problems) out_ << p.Text << "\n";
    if (!prepared) {
      RemoveFolder(work);
      return false;
    }
    // Must precede ProveLevel: scripts written to the caller's folder survive the removal of
    // `work` below. Only then are their paths printed.
    if (!keep.empty()) folders.Wins = keep;
    const std::string code = LevelCode(s_.pack.Level(s_.selected));
    const ProofResult result = ProveLevel(programs_, folders.Game, code, folders.Solution, folders.Wins,
                                          [](double) {}, nullptr);
    RemoveFolder(work);
    out_ << "level " << s_.selected + 1 << " " << code << ": " << result.Note() << "\n" << result.Text();
    for (const Shortcut& c : result.Probe.Shortcuts)
      out_ << "shortcut " << c.Family << (c.OneAction ? " (one action) " : " ") << c.Label << ": " << c.Collected
           << "/" << c.Goal << " at frame " << c.Frame << (keep.empty() ? "" : " -> " + c.Script) << "\n";
    // Comes after the printing, so an unproven level still shows its full result before the script
    // stops.
    if (!result.Proven()) return Fail("level " + code + " is not proven", error);
    return true;
  }

  bool SetColour(const std::vector<std::string>& w, const std::string& rest, std::string& error) {
    std::vector<int32_t> n;
    // Three numbers are taken as channels; anything else, including a name of three words, is
    // looked up in the palette as typed.
    if (w.size() == 4 && Numbers(w, 1, n)) {
      for (const int32_t c : n) {
        if (c < 0 || c > 255) return Fail("colour channels are 0 to 255", error);
      }
      s_.colour = PackedRgb(n[0], n[1], n[2]);
      return true;
    }
    if (PaletteColourNamed(rest, s_.colour)) return true;
    return Fail("'" + rest + "' is neither a palette colour nor R G B", error);
  }

  bool Paint(const std::string& a, const std::vector<std::string>& w, std::string& error) {
    std::vector<int32_t> n;
    // A trailing `filled` is cut off for every action so that the rest parses as numbers, but only
    // `rectangle` uses it. Run guarantees at least one word, so back() is valid.
    const bool filled = w.back() == "filled";
    const std::vector<std::string> numbers(w.begin(), filled ? w.end() - 1 : w.end());
    if (!Numbers(numbers, 1, n))
      return Fail(a + ": the arguments are pixel positions", error);
    // Far past the field no shape can reach it; a bound here keeps every shape's loops
    // short and its arithmetic inside int32.
    for (const int32_t v : n)
      if (v < -MaxReach || v > FieldSide + MaxReach)
        return Fail(a + ": " + std::to_string(v) + " is far outside the field (positions are " +
                        std::to_string(-MaxReach) + " to " + std::to_string(FieldSide + MaxReach) + ")",
                    error);
    // A point action does nothing outside the field: that is a mistake in the script.
    if ((a == "fill" || a == "source") && n.size() == 2 && !(n[0] >= 0 && n[0] < FieldSide && n[1] >= 0 && n[1] < FieldSide))
      return Fail(a + ": " + std::to_string(n[0]) + " " + std::to_string(n[1]) + " is outside the field (0 to " +
                      std::to_string(FieldSide - 1) + ")",
                  error);
    // Yields true on the right count; otherwise it stores the error and yields false, so each
    // branch can simply return.
    const auto count = [&](size_t wanted) { return n.size() == wanted || Fail(a + " needs " + std::to_string(wanted) + " numbers", error); };
    const size_t k = s_.selected;
    // A reference into the pack: the drawing calls change the level's picture in place.
    Bitmap32& p = s_.pack.Level(k).Picture;
    s_.pack.BeginStroke(k);
    if (a == "pencil" || a == "eraser") {
      if (n.empty() || n.size() % 2 != 0) return Fail(a + " needs points X Y ...", error);
      const int32_t colour = a == "eraser" ? EmptyColour : s_.colour;
      PaintDot(p, n[0], n[1], colour, s_.size);
      for (size_t i = 2; i + 1 < n.size(); i += 2) PaintLine(p, n[i - 2], n[i - 1], n[i], n[i + 1], colour, s_.size);
    } else if (a == "line") {
      if (!count(4)) return false;
      PaintLine(p, n[0], n[1], n[2], n[3], s_.colour, s_.size);
    } else if (a == "rectangle") {
      if (!count(4)) return false;
      PaintRectangle(p, n[0], n[1], n[2], n[3], s_.colour, s_.size, filled);
    } else if (a == "ellipse") {
      if (!count(4)) return false;
      FillEllipse(p, n[0], n[1], n[2], n[3], s_.colour);
    } else if (a == "fill") {
      if (!count(2)) return false;
      FloodFill(p, n[0], n[1], s_.colour);
    } else if (a == "cup") {
      if (!count(4)) return false;
      PaintGoalCup(p, n[0], n[1], n[2], n[3], s_.colour);
    } else if (a == "ramp") {
      if (!count(4)) return false;
      PaintRamp(p, n[0], n[1], n[2], n[3], s_.colour);
    } else if (a == "source") {
      if (!count(2)) return false;
      PlaceSourceMarker(p, n[0], n[1]);
    } else if (a == "pick") {
      if (!count(2)) return false;
      const int32_t c = PickColour(p, n[0], n[1]);
      // `pick` is not covered by the point check above, so a position outside the field is caught
      // here by the negative result.
      if (c < 0) return Fail("pick: outside the field", error);
      s_.colour = c;
      // The low byte is printed first: 0x030201 gives 1 2 3.
      out_ << "colour " << (c & 255) << " " << ((c >> 8) & 255) << " " << (c >> 16) << " (" << ColourClassName(c)
           << ")\n";
    } else {
      return Fail("unknown action '" + a + "'", error);
    }
    s_.pack.EndStroke(k);
    return true;
  }

  const CompanionPrograms& programs_;
  std::ostream& out_;
  BatchState s_;
};
}  // namespace

// Files written by lines before a failing one stay on disk; the pack in memory is dropped on
// return, so a script must save or export to keep its work.
int RunBatch(const std::string& script, const std::string& name, const CompanionPrograms& programs, std::ostream& out,
             std::ostream& err) {
  Batch batch(programs, out);
  std::istringstream lines(script);
  std::string line;
  // Blank lines and `#` lines are counted too, so the number in a message matches the script's own
  // line.
  for (int32_t number = 1; std::getline(lines, line); ++number) {
    // getline removes only the newline; a carriage return left from a Windows line ending would
    // become part of a path or value.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string error;
    if (!batch.Run(line, error)) {
      err << name << ":" << number << ": " << error << "\n";
      return 1;
    }
  }
  return 0;
}
