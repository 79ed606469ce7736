/*
 * Holds a pack of levels in memory, opened from a text source with its pictures or from a finished
 * game folder, and edits, saves and exports it. Changes go into one undo history as steps that
 * name a level by id, because indexes shift when levels are added, deleted or moved. A brush
 * stroke's pixels stay in the level's own picture history; its step only says whose turn it is.
 * Game folders are read and written by way of a temporary source and the vamo-levels program.
 * BeginStroke must come before EndStroke on the same level.
 */
#include "editor/editor_pack.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <filesystem>
#include <set>
#include <sstream>

#include "editor/child_process.h"
#include "editor/level_properties.h"
#include "editor/safe_write.h"
#include "levelpack/level_files.h"
#include "levelpack/json_reader.h"
#include "platform/bmp_writer.h"
#include "platform/regular_file.h"
#include "platform/sdl/picture_files.h"
#include "world/field.h"

namespace fs = std::filesystem;

namespace {
// A pack keeps this pattern until OpenSource replaces it with the one the source gives.
constexpr const char* DefaultPattern = "level%.2d.bmp";
constexpr const char* PictureFolder = "pictures";
constexpr const char* SolutionFolder = "solutions";
constexpr uint64_t MaxSolutionSize = uint64_t{4} << 20;
// The game will not start without its settings file; a new folder gets the shipped
// game's settings (sound on, volume 50, smooth field, sharp panel, panel rate 11).
constexpr const char* SettingsFile = "beallit.dat";
constexpr const char* ShippedSettings = "1\r\n50\r\n1\r\n0\r\n11\r\n";
constexpr const char* ScreenFile = "kepernyo.dat";  // the full-screen choice
constexpr const char* SoundFolder = "Hang";
constexpr uint64_t MaxGameFileSize = uint64_t{64} << 20;

// Looks at the path itself and does not follow a link, so a link to a folder counts as no folder.
bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(fs::symlink_status(path, ec));
}

// A link to a file is not a plain file here, so copying a folder's files leaves links out.
bool IsPlainFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(path, ec));
}

// Copies a plain file through a temporary file beside its new place.
bool CopyPlainFile(const fs::path& from, const fs::path& to, std::string& error) {
  // The whole file is in memory before the target is touched, so copying a file onto itself cannot
  // lose its content.
  std::string bytes;
  if (!ReadRegularFile(from.string(), MaxGameFileSize, bytes, error)) return error = from.string() + ": " + error, false;
  return WriteFileThroughTemporary(to.string(), bytes, error);
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// solutions/NAME.txt for pictures/NAME.png, beside the source.
std::string SolutionPathOf(const std::string& picture) {
  // The picture's folder and ending both drop out: pictures/cave.png and pictures/cave.bmp lead to
  // solutions/cave.txt.
  return JoinPath(SolutionFolder, fs::path(picture).stem().string() + ".txt");
}

// Ids are unique across every pack opened, so a note kept by id (a proof's outcome)
// never lands on a level of another pack.
int32_t NextLevelId() {
  // Atomic, so packs opened on different threads still get different ids. Counting starts at 1,
  // which leaves the 0 of a fresh EditorLevel to mean that no id was given yet.
  static std::atomic<int32_t> next{1};
  return next++;
}

// A picture is named by a path inside the pack's folder: relative and without "..", so
// that a save or a check never writes beside the pack or in the system.
bool InsideThePack(const std::string& name) {
  if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
  // Compares whole path parts: "a/../b.png" is refused, while "a..b.png" is an ordinary name and
  // passes.
  for (const auto& part : fs::path(name))
    if (part == "..") return false;
  return true;
}

bool AllOpaque(const Bitmap32& picture) {
  return std::all_of(picture.Pixels.begin(), picture.Pixels.end(), [](uint32_t p) { return AlphaOf(p) == 255; });
}
}  // namespace

// A new pack has no source path, so its first save writes every picture and solution.
EditorPack::EditorPack(size_t levelLimit)
    : levelLimit_(levelLimit), pattern_(DefaultPattern), layout_(NewSourceLayout(DefaultPattern)) {}

// Reads and checks everything into local variables and touches the members only after the last
// check, so a failed open leaves the pack that was open as it was.
bool EditorPack::OpenSource(const std::string& path, std::string& error) {
  std::string text;
  if (!ReadWholeFile(path, text, error)) return false;
  LevelSource source;
  std::vector<std::string> errors;
  if (!ParseLevelSource(text, source, errors)) {
    error = path + ":";
    for (const std::string& e : errors) error += "\n" + e;
    return false;
  }
  if (source.Levels.size() > levelLimit_) {
    error = path + ": " + std::to_string(source.Levels.size()) + " levels; the editor holds at most " +
            std::to_string(levelLimit_);
    return false;
  }
  std::vector<EditorLevel> levels(source.Levels.size());
  SourceLayout layout = LayoutOfSource(text);
  const std::string folder = FolderOf(path);
  for (size_t k = 0; k < levels.size(); ++k) {
    EditorLevel& l = levels[k];
    // WrittenProps remembers what the source's lines say; a save compares it with Props to find
    // the lines to rewrite.
    l.Props = l.WrittenProps = source.Levels[k];
    // A level without a block of its own gets "", and is then saved as a newly written block.
    l.SourceLines = k < layout.Blocks.size() ? layout.Blocks[k] : "";
    if (!InsideThePack(l.Props.Picture)) {
      error = path + ": line " + std::to_string(l.Props.Line) + ": the picture '" + l.Props.Picture +
              "' is outside the pack's folder; name it relative to the source, without '..'";
      return false;
    }
    const std::string picturePath = JoinPath(folder, l.Props.Picture);
    if (!LoadAuthorPicture(picturePath, l.Picture, error)) return false;
    if (l.Picture.Width != FieldSide || l.Picture.Height != FieldSide) {
      error = picturePath + ": the picture is " + std::to_string(l.Picture.Width) + " x " +
              std::to_string(l.Picture.Height) + " pixels; level pictures are 400 x 400";
      return false;
    }
    if (!AllOpaque(l.Picture)) {
      error = picturePath + ": the picture has transparent pixels; the game needs every pixel opaque";
      return false;
    }
    // A missing solution is normal and leaves Solution empty; one that is there but cannot be read
    // fails the whole open.
    const std::string solutionPath = JoinPath(folder, SolutionPathOf(l.Props.Picture));
    std::error_code ec;
    if (fs::exists(solutionPath, ec) && !ReadRegularFile(solutionPath, MaxSolutionSize, l.Solution, error)) {
      error = solutionPath + ": " + error;
      return false;
    }
  }
  sourcePath_ = path;
  gameFolder_.clear();
  pattern_ = source.Pattern;
  levels_ = std::move(levels);
  // The blocks now live in the levels' SourceLines. WriteAll appends the blocks afresh to a copy
  // of this layout, so any left here would be written twice.
  layout.Blocks.clear();
  // Gaps[k] is the text before level k, and the list edits below rely on there being one gap for
  // each level.
  layout.Gaps.resize(levels_.size());
  layout_ = std::move(layout);
  history_.Clear();
  ++revision_;
  for (EditorLevel& l : levels_) l.Id = NextLevelId();
  modified_ = false;
  // A picture two levels name would be repainted through either: each later level
  // gets a copy of its own, written at the next save.
  std::set<std::string> named;
  // Runs after the members are set because NewPictureName looks at levels_ and sourcePath_. If
  // levels 1 and 2 both name pictures/a.png and level 2 has the code CAVE, level 2 becomes
  // pictures/CAVE-1.png, or the next free number. WrittenProps keeps the old name, so the save
  // sees that the picture line changed.
  for (EditorLevel& l : levels_) {
    if (named.insert(l.Props.Picture).second) continue;
    l.Props.Picture = NewPictureName(LevelCode(l));
    named.insert(l.Props.Picture);
    l.PictureChanged = true;
    l.SolutionChanged = !l.Solution.empty();
    modified_ = true;
  }
  return true;
}

// Has vamo-levels unpack the folder into a temporary source and opens that as usual. The temporary
// folder can go straight afterwards, since OpenSource has loaded the pictures and solutions into
// memory.
bool EditorPack::OpenGameFolder(const std::string& folder, const CompanionPrograms& programs, std::string& error) {
  std::string temp;
  if (!MakeTemporaryFolder("vamo-editor-open-", temp, error)) return false;
  const std::string source = JoinPath(temp, "pack.txt");
  ProgramRun run;
  // The "--" ends the options, so a folder whose name begins with a dash is still taken as a
  // folder.
  bool ok = RunProgram({programs.Levels, "unpack", "-o", source, "--", folder}, {}, run, error);
  if (ok && run.Status != 0) {
    error = folder + ": " + run.Errors + run.Output;
    ok = false;
  }
  if (ok) ok = OpenSource(source, error);
  RemoveFolder(temp);
  if (!ok) return false;
  // Nothing of it is saved anywhere yet: every picture is to be written.
  sourcePath_.clear();
  std::error_code ec;
  // Must follow OpenSource, which clears gameFolder_. The path is made absolute so that a later
  // export still finds the sounds and settings if the working folder changes.
  gameFolder_ = fs::absolute(folder, ec).string();
  for (EditorLevel& l : levels_) l.PictureChanged = true;
  modified_ = true;
  return true;
}

std::string EditorPack::NewPictureName(const std::string& stem) const {
  // One look through the levels for each name tried: the first is nearly always free.
  const auto used = [&](const std::string& name) {
    return std::any_of(levels_.begin(), levels_.end(), [&](const EditorLevel& l) { return l.Props.Picture == name; });
  };
  // Tries STEM-1, STEM-2 and so on: with pictures/CAVE-1.png taken, CAVE gets pictures/CAVE-2.png.
  // Names on disk count too once the pack has a source, so a new picture does not overwrite a file
  // that no level names.
  for (int32_t n = 1;; ++n) {
    const std::string name = JoinPath(PictureFolder, stem + "-" + std::to_string(n) + ".png");
    std::error_code ec;
    const bool onDisk = !sourcePath_.empty() && fs::exists(JoinPath(FolderOf(sourcePath_), name), ec);
    if (!used(name) && !onDisk) return name;
  }
}

bool EditorPack::Full() const { return levels_.size() >= levelLimit_; }

// Inserts an empty level behind index `after` and returns its index; an `after` past the end
// appends. A full pack is left alone, and the index returned is that of a level already there.
size_t EditorPack::AddLevel(size_t after) {
  if (Full()) return std::min(after, levels_.size() - 1);
  EditorLevel level;
  level.Picture.SetSize(FieldSide, FieldSide);
  level.Picture.Clear(ArgbOfPacked(EmptyColour));
  SourceLevel& p = level.Props;
  // Points into levels_, so it must not be used after the insert below, which may move the levels
  // in memory.
  const EditorLevel* before = after < levels_.size() ? &levels_[after] : levels_.empty() ? nullptr : &levels_.back();
  p.StageNumber = before ? before->Props.StageNumber : 1;
  // Continues from the level before: after stage 2, level 5 comes stage 2, level 6. The levels
  // behind are not renumbered.
  p.LevelNumber = before ? before->Props.LevelNumber + 1 : 1;
  p.FlowRate = NewLevelFlow;
  p.HoldTime = NewLevelHold;
  p.ParticleTotal = NewLevelTotal;
  p.Goal = NewLevelGoal;
  std::string error;
  const size_t at = after < levels_.size() ? after + 1 : levels_.size();
  level.Id = NextLevelId();
  // Taken before the insert, because an undo step needs the order and gaps as they were.
  ListState listBefore = CurrentList();
  levels_.insert(levels_.begin() + ptrdiff_t(at), level);
  // Between the level before and the new one: a blank line, as between most levels.
  layout_.Gaps.insert(layout_.Gaps.begin() + ptrdiff_t(at), layout_.LineEnd);
  // The first level of a pack is the one the code box offers.
  if (levels_.size() == 1 && !SetLevelCode(levels_, at, "START", error)) SetLevelCode(levels_, at, SuggestLevelCode(levels_), error);
  if (levels_.size() > 1) SetLevelCode(levels_, at, SuggestLevelCode(levels_), error);
  // Comes after the code is set, since the picture is named after the code.
  levels_[at].Props.Picture = NewPictureName(LevelCode(levels_[at]));
  levels_[at].PictureChanged = true;
  PushList(std::move(listBefore), {});
  return at;
}

// The copy takes over the pixels, properties and solution, but gets its own id, code and picture
// name and an empty picture history. A shared id would let an undo step land on the wrong one of
// the two.
size_t EditorPack::DuplicateLevel(size_t index) {
  if (Full()) return std::min(index, levels_.size() - 1);
  EditorLevel copy = levels_.at(index);
  copy.History.Clear();
  copy.Id = NextLevelId();
  // A copy is a new level of the source: the original's comments stay with it alone.
  copy.SourceLines.clear();
  ListState before = CurrentList();
  levels_.insert(levels_.begin() + ptrdiff_t(index) + 1, copy);
  layout_.Gaps.insert(layout_.Gaps.begin() + ptrdiff_t(index) + 1, layout_.LineEnd);
  std::string error;
  SetLevelCode(levels_, index + 1, SuggestLevelCode(levels_), error);
  levels_[index + 1].Props.Picture = NewPictureName(LevelCode(levels_[index + 1]));
  levels_[index + 1].PictureChanged = true;
  // The solution's file is named after the picture, so the copy's solution has to be written under
  // the new name.
  levels_[index + 1].SolutionChanged = !copy.Solution.empty();
  PushList(std::move(before), {});
  return index + 1;
}

void EditorPack::DeleteLevel(size_t index) {
  if (index >= levels_.size()) return;
  ListState before = CurrentList();
  // The deleted level is moved into the undo step with its picture history, so undoing the
  // deletion also brings back its strokes.
  std::vector<EditorLevel> parked;
  parked.push_back(std::move(levels_[index]));
  levels_.erase(levels_.begin() + ptrdiff_t(index));
  // One of the two pieces of text around the level goes with it: a blank one, so
  // that a stage separator stays; both are kept when both hold comments.
  std::vector<std::string>& gaps = layout_.Gaps;
  // Gaps[index] stands before the level and Gaps[index + 1] after it. With a blank gap before and
  // a stage comment after, the blank one goes; with comments in both, they are joined in front of
  // the next level.
  if (index + 1 < gaps.size()) {
    if (IsBlankGap(gaps[index + 1])) {
      gaps.erase(gaps.begin() + ptrdiff_t(index) + 1);
    } else {
      if (!IsBlankGap(gaps[index])) gaps[index + 1] = gaps[index] + gaps[index + 1];
      gaps.erase(gaps.begin() + ptrdiff_t(index));
    }
  } else if (index < gaps.size()) {
    // The last level has no gap after it, so a comment before it moves to the start of the tail.
    if (!IsBlankGap(gaps[index])) layout_.Tail = gaps[index] + layout_.Tail;
    gaps.erase(gaps.begin() + ptrdiff_t(index));
  }
  PushList(std::move(before), std::move(parked));
}

// `to` is the index the level has in the end: moving 0 to 2 turns A B C D into B C A D. The gaps
// stay where they are, so comments between levels keep their place in the list and do not travel
// with a level.
void EditorPack::MoveLevel(size_t from, size_t to) {
  if (from >= levels_.size() || to >= levels_.size() || from == to) return;
  ListState before = CurrentList();
  EditorLevel level = std::move(levels_[from]);
  levels_.erase(levels_.begin() + ptrdiff_t(from));
  levels_.insert(levels_.begin() + ptrdiff_t(to), std::move(level));
  PushList(std::move(before), {});
}

// Takes the wanted order as ids. The same count, no unknown id and no id twice together mean that
// it is a true rearrangement, and this is settled before any level is moved, so a refusal changes
// nothing.
bool EditorPack::Reorder(const std::vector<int32_t>& ids) {
  if (ids.size() != levels_.size()) return false;
  std::vector<size_t> from;
  std::vector<bool> taken(levels_.size(), false);
  for (int32_t id : ids) {
    const size_t k = IndexOfId(id);
    if (k >= levels_.size() || taken[k]) return false;
    taken[k] = true;
    from.push_back(k);
  }
  // An unchanged order succeeds without adding an undo step.
  if (ids == Order()) return true;
  ListState before = CurrentList();
  std::vector<EditorLevel> ordered;
  for (size_t k : from) ordered.push_back(std::move(levels_[k]));
  levels_ = std::move(ordered);
  PushList(std::move(before), {});
  return true;
}

ListState EditorPack::CurrentList() const { return {Order(), layout_.Gaps, layout_.Tail}; }

// Call after the list has changed: `before` is the caller's earlier snapshot, and the state after
// is read from the pack as it now stands.
void EditorPack::PushList(ListState before, std::vector<EditorLevel> parked) {
  PackStep step;
  step.What = PackStep::Kind::List;
  step.Before = std::move(before);
  step.After = CurrentList();
  step.Parked = std::move(parked);
  history_.Push(std::move(step));
  Changed();
}

// Pools the present and parked levels, picks those the target names in its order, and parks the
// rest. Deleting id 2 from 1 2 3 parks it; undo pools 1 3 2, builds 1 2 3 and leaves nothing
// parked; redo parks 2 again. One routine thus serves both directions.
void EditorPack::Arrange(const ListState& target, std::vector<EditorLevel>& parked) {
  std::vector<EditorLevel> all = std::move(levels_);
  for (EditorLevel& l : parked) all.push_back(std::move(l));
  // A moved-from vector has no promised content, so it is emptied before it is filled again.
  levels_.clear();
  parked.clear();
  std::vector<bool> placed(all.size(), false);
  for (const int32_t id : target.Order) {
    for (size_t k = 0; k < all.size(); ++k) {
      if (placed[k] || all[k].Id != id) continue;
      levels_.push_back(std::move(all[k]));
      placed[k] = true;
      break;
    }
  }
  for (size_t k = 0; k < all.size(); ++k)
    if (!placed[k]) parked.push_back(std::move(all[k]));
  layout_.Gaps = target.Gaps;
  layout_.Tail = target.Tail;
}

// Returns the number of levels when the id is not in the list; callers test for that before using
// the index.
size_t EditorPack::IndexOfId(int32_t id) const {
  for (size_t k = 0; k < levels_.size(); ++k)
    if (levels_[k].Id == id) return k;
  return levels_.size();
}

std::vector<int32_t> EditorPack::Order() const {
  std::vector<int32_t> ids;
  for (const EditorLevel& l : levels_) ids.push_back(l.Id);
  return ids;
}

bool EditorPack::SetProperty(size_t index, const std::string& key, const std::string& value, std::string& error,
                             bool typing) {
  if (index >= levels_.size()) return error = "no level " + std::to_string(index + 1), false;
  // A copy, because the setters change the level in place and the step needs the old values.
  const SourceLevel before = levels_[index].Props;
  const bool set = key == "code" ? SetLevelCode(levels_, index, value, error)
                                 : SetLevelProperty(levels_[index], key, value, error);
  if (!set) return false;
  EditorLevel& l = levels_[index];
  if (SameWrittenLevel(before, l.Props)) return true;  // nothing to save, nothing to undo
  PackStep* last = history_.Newest();
  // Typing 2, 25, 250 into one field makes a single step: its PropsBefore stays at the value
  // before the 2, and PropsAfter follows each keystroke. Another level or field, or a change that
  // is not typing, begins a new step.
  if (typing && last && last->What == PackStep::Kind::Level && last->Typing && last->LevelId == l.Id &&
      last->Key == key) {
    last->PropsAfter = l.Props;  // one more keystroke of the same typing
  } else {
    PackStep step;
    step.What = PackStep::Kind::Level;
    step.LevelId = l.Id;
    step.Key = key;
    step.Typing = typing;
    step.PropsBefore = before;
    step.PropsAfter = l.Props;
    // Apply restores the solution along with the properties, so a property step must carry the
    // present solution on both sides or undoing it would empty the script.
    step.SolutionBefore = step.SolutionAfter = l.Solution;
    history_.Push(std::move(step));
  }
  Changed();
  return true;
}

// Keeps a full copy of the picture, to be compared when the stroke ends.
void EditorPack::BeginStroke(size_t index) { strokeStart_ = levels_.at(index).Picture; }

void EditorPack::EndStroke(size_t index) {
  EditorLevel& l = levels_.at(index);
  // A stroke that changed no pixel records nothing in either history. The two must stay paired, as
  // each stroke step takes back one entry of the level's picture history.
  if (l.History.Record(strokeStart_, l.Picture)) {
    l.PictureChanged = true;
    PackStep step;
    step.What = PackStep::Kind::Stroke;
    step.LevelId = l.Id;
    history_.Push(std::move(step));
    Changed();
  }
}

// Carries out a step in either direction. An empty result means it could not be done, because the
// level is not in the list or its picture history has nothing left to give.
HistoryMove EditorPack::Apply(PackStep& step, bool undo) {
  HistoryMove move{true, step.LevelId, false};
  if (step.What == PackStep::Kind::List) {
    // Parked levels are swapped in and out of the step itself, so the step must be put back into
    // the history afterwards or those levels would be lost.
    Arrange(undo ? step.Before : step.After, step.Parked);
    move.ListChanged = true;
    Changed();
    return move;
  }
  const size_t k = IndexOfId(step.LevelId);
  if (k >= levels_.size()) return {};
  EditorLevel& l = levels_[k];
  if (step.What == PackStep::Kind::Stroke) {
    if (!(undo ? l.History.Undo(l.Picture) : l.History.Redo(l.Picture))) return {};
    l.PictureChanged = true;
  } else {
    l.Props = undo ? step.PropsBefore : step.PropsAfter;
    const std::string& solution = undo ? step.SolutionBefore : step.SolutionAfter;
    // Marked only when the text really differs, so undoing a property does not cause the solution
    // to be written again.
    if (l.Solution != solution) l.SolutionChanged = true;
    l.Solution = solution;
  }
  Changed();
  return move;
}

HistoryMove EditorPack::Undo() {
  PackStep step;
  // A stroke whose pixels the level's history has already forgotten is dropped.
  while (history_.TakeUndo(step)) {
    const HistoryMove move = Apply(step, true);
    // Goes on to the next older step, so one undo still does something visible when a forgotten
    // stroke was in the way.
    if (!move.Done) continue;
    history_.PutUndone(std::move(step));
    return move;
  }
  return {};
}

HistoryMove EditorPack::Redo() {
  PackStep step;
  // Unlike Undo, this tries a single step; one that cannot be applied is not put back.
  if (!history_.TakeRedo(step)) return {};
  const HistoryMove move = Apply(step, false);
  if (move.Done) history_.PutRedone(std::move(step));
  return move;
}

namespace {
bool IsPropertyStep(const PackStep* step, int32_t id, const std::string& key) {
  return step && step->What == PackStep::Kind::Level && step->LevelId == id && step->Key == key;
}
}  // namespace

// Undoes only when the newest step belongs to this field of this level, so undo inside a text
// field never takes back a stroke or another field's change.
HistoryMove EditorPack::UndoProperty(size_t index, const std::string& key) {
  if (index >= levels_.size() || !IsPropertyStep(history_.Newest(), levels_[index].Id, key)) return {};
  return Undo();
}

HistoryMove EditorPack::RedoProperty(size_t index, const std::string& key) {
  if (index >= levels_.size() || !IsPropertyStep(history_.NewestRedo(), levels_[index].Id, key)) return {};
  return Redo();
}

void EditorPack::SetSolution(size_t index, const std::string& script) {
  EditorLevel& l = levels_.at(index);
  if (l.Solution == script) return;
  PackStep step;
  step.What = PackStep::Kind::Level;
  step.LevelId = l.Id;
  step.Key = "solution";
  // The properties are the same on both sides, as Apply writes them back for this kind of step
  // too.
  step.PropsBefore = step.PropsAfter = l.Props;
  step.SolutionBefore = l.Solution;
  step.SolutionAfter = script;
  history_.Push(std::move(step));
  l.Solution = script;
  l.SolutionChanged = true;
  Changed();
}

// Writes pictures and solutions first and the source last, so a failure on the way leaves the
// source at `path` unwritten. `blocks` returns each level's lines as written, in list order, for
// Save to remember.
bool EditorPack::WriteAll(const std::string& path, bool onlyChanged, std::vector<std::string>& blocks,
                          std::string& error) {
  const std::string folder = FolderOf(path);
  std::error_code ec;
  for (const EditorLevel& l : levels_) {
    const std::string picturePath = JoinPath(folder, l.Props.Picture);
    // The error code is not looked at here: if the folder could not be made, writing the picture
    // fails and reports it.
    fs::create_directories(fs::path(picturePath).parent_path(), ec);
    // A picture that is missing on disk is written even when it has not changed.
    if (!onlyChanged || l.PictureChanged || !fs::exists(picturePath, ec)) {
      const bool bmp = EndsWith(picturePath, ".bmp") || EndsWith(picturePath, ".BMP");
      if (!WriteThroughTemporary(
              picturePath,
              [&](const std::string& temp, std::string& e) { return bmp ? SaveBmp24(l.Picture, temp, e) : SavePng(l.Picture, temp, e); },
              error))
        return false;
    }
    if (!l.Solution.empty() && (!onlyChanged || l.SolutionChanged)) {
      const std::string solutionPath = JoinPath(folder, SolutionPathOf(l.Props.Picture));
      fs::create_directories(fs::path(solutionPath).parent_path(), ec);
      if (!WriteFileThroughTemporary(solutionPath, l.Solution, error)) return false;
    }
  }
  // Works on a copy, so layout_ itself stays without blocks.
  SourceLayout layout = layout_;
  for (const EditorLevel& l : levels_) {
    layout.Blocks.push_back(l.SourceLines.empty()
                                ? NewLevelBlock(l.Props, layout.LineEnd)
                                : RewriteLevelBlock(l.SourceLines, l.WrittenProps, l.Props, layout.LineEnd));
  }
  blocks = layout.Blocks;
  return WriteFileThroughTemporary(path, SourceText(layout), error);
}

// The change marks are cleared only after everything was written, so a failed save can simply be
// tried again. The undo history stays, and undoing a stroke marks its picture as changed once
// more.
bool EditorPack::Save(const std::string& path, std::string& error) {
  // Relative picture names stay valid only beside the same source folder; saving
  // elsewhere writes every picture there.
  const bool sameFolder = !sourcePath_.empty() && fs::absolute(FolderOf(sourcePath_)).lexically_normal() ==
                                                      fs::absolute(FolderOf(path)).lexically_normal();
  std::vector<std::string> blocks;
  if (!WriteAll(path, sameFolder, blocks, error)) return false;
  sourcePath_ = path;
  for (size_t k = 0; k < levels_.size(); ++k) {
    EditorLevel& l = levels_[k];
    l.PictureChanged = l.SolutionChanged = false;
    l.SourceLines = blocks[k];
    l.WrittenProps = l.Props;
  }
  modified_ = false;
  return true;
}

// Packs a temporary copy of the pack, so the source path, the change marks and the unsaved state
// stay as they are. `problems` can be filled even when the result is true.
bool EditorPack::Export(const std::string& folder, const CompanionPrograms& programs,
                        std::vector<PackProblem>& problems, std::string& error) {
  problems.clear();
  std::string temp;
  if (!MakeTemporaryFolder("vamo-editor-export-", temp, error)) return false;
  const std::string source = JoinPath(temp, "pack.txt");
  ProgramRun run;
  std::vector<std::string> blocks;
  bool ok = WriteAll(source, false, blocks, error) &&
            RunProgram({programs.Levels, "pack", "-o", folder, "--json", "--", source}, {}, run, error);
  RemoveFolder(temp);
  if (!ok) return false;
  problems = ParsePackProblems(run.Output);
  // A program that failed without listing a problem has its raw output shown as one. Level 0 with
  // -1, -1 stands for the whole pack and no point in a picture.
  if (run.Status != 0 && problems.empty()) problems.push_back({0, -1, -1, run.Errors + run.Output});
  // pack writes nothing when the source itself is wrong.
  std::error_code ec;
  if (!fs::exists(JoinPath(folder, "palyak.dat"), ec)) {
    error = "vamo-levels pack wrote no game folder:";
    for (const PackProblem& p : problems) error += "\n" + p.Text;
    return false;
  }
  return AddGameFiles(folder, programs, problems, error);
}

bool EditorPack::AddGameFiles(const std::string& folder, const CompanionPrograms& programs,
                              std::vector<PackProblem>& problems, std::string& error) const {
  std::error_code ec;
  fs::path sounds;
  // The opened game's own sounds come before the shipped ones, so a game folder keeps its music
  // when it is opened and exported again.
  if (!gameFolder_.empty() && IsFolder(fs::path(gameFolder_) / SoundFolder)) {
    sounds = fs::path(gameFolder_) / SoundFolder;
  } else if (!programs.GameData.empty() && IsFolder(fs::path(programs.GameData) / SoundFolder)) {
    sounds = fs::path(programs.GameData) / SoundFolder;
  }
  const fs::path soundsTo = fs::path(folder) / SoundFolder;
  if (sounds.empty()) {
    // Missing sounds are a problem in the list and not a failure, as the levels themselves are
    // complete.
    problems.push_back({0, -1, -1, "no Hang folder of the game was found: the exported game plays without music "
                                   "and sounds (VAMO_GAME_DATA names the game's folder)"});
  } else {
    if (fs::is_symlink(soundsTo, ec)) return error = soundsTo.string() + " is a link; the editor never writes through one", false;
    fs::create_directories(soundsTo, ec);
    // Looks at the result instead of the error code, which also catches a plain file standing
    // under that name.
    if (!IsFolder(soundsTo)) return error = soundsTo.string() + ": cannot make the folder", false;
    for (const auto& entry : fs::directory_iterator(sounds, ec)) {
      if (IsPlainFile(entry.path()) && !CopyPlainFile(entry.path(), soundsTo / entry.path().filename(), error))
        return false;
    }
  }
  for (const char* name : {SettingsFile, ScreenFile}) {
    const fs::path to = fs::path(folder) / name;
    // Asks about the entry itself, so even a link that leads nowhere counts as present and is left
    // alone.
    if (fs::exists(fs::symlink_status(to, ec))) continue;  // the folder's own settings stay
    const fs::path from = gameFolder_.empty() ? fs::path() : fs::path(gameFolder_) / name;
    if (!from.empty() && IsPlainFile(from)) {
      if (!CopyPlainFile(from, to, error)) return false;
    } else if (std::string(name) == SettingsFile && !WriteFileThroughTemporary(to.string(), ShippedSettings, error)) {
      return false;
    }
  }
  return true;
}

// Runs the real export into a temporary folder, so a check finds the same problems an export
// would.
bool EditorPack::Check(const CompanionPrograms& programs, std::vector<PackProblem>& problems, std::string& error) {
  std::string temp;
  if (!MakeTemporaryFolder("vamo-editor-check-", temp, error)) return false;
  const bool ok = Export(JoinPath(temp, "game"), programs, problems, error);
  RemoveFolder(temp);
  return ok;
}

std::vector<PackProblem> ParsePackProblems(const std::string& output) {
  JsonValue report;
  std::string error;
  const JsonValue* list = nullptr;
  // An output that cannot be read becomes one problem for the whole pack, so the caller never
  // takes it for an empty list. The text shows the reader's error, or the output itself when it
  // was good JSON without a list of problems.
  if (!ParseJson(output, report, error) || !(list = report.Member("problems")) || !list->IsArray())
    return {{0, -1, -1, "vamo-levels gave no report the editor can read: " + (error.empty() ? output : error)}};
  std::vector<PackProblem> problems;
  for (const JsonValue& p : list->Elements()) {
    PackProblem problem;
    int64_t level = 0, x = -1, y = -1;
    // A problem the editor cannot place is still listed, for the whole pack.
    if (!p.String("text", problem.Text)) problem.Text = "a problem without words";
    // The upper bound makes the narrowing to 32 bits exact; a level outside it leaves the
    // problem's default.
    if (p.Int("level", 0, INT32_MAX, level)) problem.Level = int32_t(level);
    // A point counts only with both numbers: x 12 without a y sets neither.
    if (p.Int("x", 0, INT32_MAX, x) && p.Int("y", 0, INT32_MAX, y)) {
      problem.X = int32_t(x);
      problem.Y = int32_t(y);
    }
    problems.push_back(problem);
  }
  return problems;
}
