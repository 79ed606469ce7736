// Check, Play and Prove: the pack is exported to a temporary game folder and the
// game's own programs run on it. Play and Prove run in the background; what they find
// comes back to the window through the GTK main loop.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/child_process.h"
#include "editor/gtk/editor_view.h"
#include "editor/level_proof.h"
#include "editor/level_properties.h"
#include "editor/proof_setup.h"
#include "editor/safe_write.h"
#include "levelpack/level_files.h"
#include "platform/regular_file.h"

namespace fs = std::filesystem;

namespace {
// Levels in the problem list are counted from 1, and 0 means the whole pack, so 0 leaves the
// selection alone.
void OnProblemActivated(GtkListBox*, GtkListBoxRow* row, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  const int level = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(row), "level"));
  if (level >= 1 && size_t(level) <= v.pack.LevelCount()) SelectLevel(v, size_t(level - 1));
  // Set after SelectLevel, which resets both to -1. A stored 0 turns back into -1, no place; a
  // stored 1 is column or row 0.
  v.placeX = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(row), "x")) - 1;
  v.placeY = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(row), "y")) - 1;
  gtk_widget_queue_draw(v.canvas);
}

void ShowProblems(EditorView& v, const std::vector<PackProblem>& problems) {
  ClearProblems(v);
  // Marks the list as up to date with this revision, so the timer in WatchProblems does not check
  // again until something changes.
  v.problemsRevision = v.seenRevision = v.pack.Revision();
  // Has to follow ClearProblems, which sets it to false. The "No problems found." row does not
  // count, so a pack without problems is not checked again by the timer.
  v.problemsShown = !problems.empty();
  std::vector<PackProblem> shown = problems;
  if (shown.empty()) shown.push_back({0, -1, -1, "No problems found."});
  for (const PackProblem& p : shown) {
    GtkWidget* label = gtk_label_new(p.Text.c_str());
    gtk_label_set_xalign(GTK_LABEL(label), 0);
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    GtkWidget* row = gtk_list_box_row_new();
    gtk_container_add(GTK_CONTAINER(row), label);
    // Stored one up so that "no place" (-1) is 0.
    g_object_set_data(G_OBJECT(row), "level", GINT_TO_POINTER(p.Level));
    g_object_set_data(G_OBJECT(row), "x", GINT_TO_POINTER(p.X + 1));
    g_object_set_data(G_OBJECT(row), "y", GINT_TO_POINTER(p.Y + 1));
    gtk_list_box_insert(GTK_LIST_BOX(v.checkList), row, -1);
  }
  // The list box outlives its rows, so the handler is connected once; connecting on every call
  // would run it several times for one click.
  static bool connected = false;
  if (!connected) {
    g_signal_connect(v.checkList, "row-activated", G_CALLBACK(OnProblemActivated), &v);
    connected = true;
  }
  // New GTK widgets start hidden.
  gtk_widget_show_all(v.checkList);
}

// Work handed from a background thread to the main loop.
template <typename Fn>
void OnMainLoop(Fn fn) {
  // The worker may be gone by the time the task runs, so the function is moved to the heap and
  // must own what it captures. The unique_ptr in the callback frees it after its single run.
  auto* task = new Fn(std::move(fn));
  g_idle_add(
      [](gpointer data) -> gboolean {
        std::unique_ptr<Fn> t(static_cast<Fn*>(data));
        (*t)();
        return G_SOURCE_REMOVE;
      },
      task);
}

// Must come first in every action that uses the worker thread. It does not set busy, so a caller
// can still give up after it without undoing anything.
bool StartWork(EditorView& v) {
  if (v.busy) {
    ShowError(v, "A play or a proof is still running; wait for it to end.");
    return false;
  }
  // busy is cleared by a task on the main loop, but the finished thread stays joinable. It must be
  // joined here, because assigning to a joinable std::thread ends the program.
  if (v.worker.joinable()) v.worker.join();
  if (v.current >= v.pack.LevelCount()) return false;
  return true;
}

// Gives the level count when no level has the code, so callers compare the result with the count
// before using it.
size_t LevelWithCode(EditorView& v, const std::string& code) {
  for (size_t k = 0; k < v.pack.LevelCount(); ++k) {
    if (LevelCode(v.pack.Level(k)) == code) return k;
  }
  return v.pack.LevelCount();
}

// What a play needs from start to end. RunPlay creates it, the timer carries it as a raw pointer
// through WatchGame to OnGameEnded, and the last task on the main loop takes it back and deletes
// it.
struct PlayRun {
  EditorView* view;
  std::string game, record, code;
  int32_t level;
};

// The game window ended: its recorded run is checked in the background.
void OnGameEnded(PlayRun* run) {
  EditorView& v = *run->view;
  gtk_progress_bar_set_text(GTK_PROGRESS_BAR(v.progress), "checking the recorded run…");
  // The replay can take a while, so it runs off the main loop. The thread touches no widgets;
  // everything for the window goes through OnMainLoop.
  v.worker = std::thread([run] {
    // The recording replays in the untouched export (the game rewrote its settings).
    const ReplayOutcome outcome = RunReplayProgram(run->view->programs, run->game, run->level, run->record, 0, 0, true);
    std::string script, error;
    // At most 16 MiB (16 << 20 = 16777216 bytes) are read.
    const bool read = ReadRegularFile(run->record, uint64_t{16} << 20, script, error);
    OnMainLoop([run, outcome, script, read] {
      std::unique_ptr<PlayRun> owned(run);
      EditorView& view = *run->view;
      view.busy = false;
      gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(view.progress), 1);
      gtk_progress_bar_set_text(GTK_PROGRESS_BAR(view.progress), "");
      // The level may have moved in the list during the play, so it is looked up by its code and
      // not by its old index.
      const size_t k = LevelWithCode(view, run->code);
      std::string text;
      if (outcome.Won && read && k < view.pack.LevelCount()) {
        view.pack.SetSolution(k, script);
        RefreshThumbnail(view, k);
        RefreshTitle(view);
        text = "You won in " + std::to_string(outcome.Frames) + " frames: the run is now the level's solution.";
      } else if (outcome.Ran) {
        text = "Not won (" + std::to_string(outcome.Collected) + " of " + std::to_string(outcome.Goal) +
               "): the solution is unchanged.";
      } else {
        text = "The recorded run could not be checked: " + outcome.Error;
      }
      gtk_label_set_text(GTK_LABEL(view.proofLabel), text.c_str());
      // The export, the played copy and the recording all lie in this folder, so it goes only
      // after the replay has ended.
      RemoveFolder(view.playFolder);
      view.playFolder.clear();
    });
  });
}

// Looks a few times a second whether the game window has ended.
gboolean WatchGame(gpointer data) {
  auto* run = static_cast<PlayRun*>(data);
  int status = 0;
  if (!run->view->game.Ended(status)) return G_SOURCE_CONTINUE;
  // Returning G_SOURCE_REMOVE ends the timer, so its id is cleared first; FinishWork would
  // otherwise remove a source that no longer exists.
  run->view->gameWatch = 0;
  OnGameEnded(run);
  return G_SOURCE_REMOVE;
}
}  // namespace

// Repeats a check that had found problems once the edits pause. With revision 7 checked and 8 now
// current, the first tick only notes 8, and the next one runs the check if it is still 8. That is
// about 0.8 to 1.6 seconds after the last change.
void WatchProblems(EditorView& v) {
  constexpr guint TickMs = 800;
  v.recheckTimer = g_timeout_add(
      TickMs,
      [](gpointer data) -> gboolean {
        auto& view = *static_cast<EditorView*>(data);
        const uint64_t now = view.pack.Revision();
        // Also waits while a run is going on or the mouse is dragging; the revision still differs
        // afterwards, so the check is only put off.
        if (!view.problemsShown || view.busy || view.dragging || now == view.problemsRevision) return G_SOURCE_CONTINUE;
        // Changed since the last tick: the author is still at it.
        if (now != view.seenRevision) {
          view.seenRevision = now;
          return G_SOURCE_CONTINUE;
        }
        view.problemsRevision = now;  // once per revision, even when the check fails
        RunCheck(view);
        return G_SOURCE_CONTINUE;
      },
      &v);
}

void ClearProblems(EditorView& v) {
  v.problemsShown = false;
  // The returned list is a copy, so rows can be destroyed while walking it. Only the list itself
  // is freed, not the widgets in it.
  GList* children = gtk_container_get_children(GTK_CONTAINER(v.checkList));
  for (GList* c = children; c != nullptr; c = c->next) gtk_widget_destroy(GTK_WIDGET(c->data));
  g_list_free(children);
}

// Returns the exported game folder, or an empty string after showing the error. On success the
// caller owns tempFolder and has to remove it; when the export fails it is removed here.
std::string ExportForRun(EditorView& view, std::string& tempFolder) {
  std::string error;
  if (!MakeTemporaryFolder("vamo-editor-run-", tempFolder, error)) {
    ShowError(view, error);
    return "";
  }
  const std::string game = JoinPath(tempFolder, "game");
  std::vector<PackProblem> problems;
  if (!view.pack.Export(game, view.programs, problems, error)) {
    ShowError(view, error);
    RemoveFolder(tempFolder);
    return "";
  }
  ShowProblems(view, problems);
  return game;
}

void RunCheck(EditorView& v) {
  std::vector<PackProblem> problems;
  std::string error;
  // If the check itself fails, the error is shown and the old problem list stays.
  if (!v.pack.Check(v.programs, problems, error)) return ShowError(v, error);
  ShowProblems(v, problems);
}

void RunPlay(EditorView& v) {
  if (!StartWork(v)) return;
  // The game counts levels from 1, so index 0 is passed as level 1. The code is kept too, to find
  // the level again after the play.
  auto run = std::make_unique<PlayRun>(PlayRun{&v, "", "", LevelCode(v.pack.Level(v.current)), int32_t(v.current + 1)});
  std::string temp;
  run->game = ExportForRun(v, temp);
  if (run->game.empty()) return;
  const std::string play = JoinPath(temp, "play");
  std::error_code ec;
  // The game plays in a copy because it writes into its folder; the export beside it stays as it
  // was for the replay.
  fs::copy(run->game, play, fs::copy_options::recursive, ec);
  run->record = JoinPath(temp, "run.txt");
  std::string error = ec.message();
  // A failed copy skips Start, and error still holds the copy's message, so one branch reports
  // both failures.
  if (ec || !v.game.Start({v.programs.Game, "--game-dir", play, "--level", std::to_string(run->level), "--record",
                           run->record},
                          false, error)) {
    ShowError(v, "Cannot start the game (" + v.programs.Game + "): " + error);
    RemoveFolder(temp);
    return;
  }
  v.playFolder = temp;
  v.busy = true;
  gtk_progress_bar_set_show_text(GTK_PROGRESS_BAR(v.progress), TRUE);
  gtk_progress_bar_set_text(GTK_PROGRESS_BAR(v.progress), "playing in the game window…");
  gtk_progress_bar_pulse(GTK_PROGRESS_BAR(v.progress));
  // From here the timer holds the run, looking every 250 ms. It is released only now, so the early
  // returns above still free it.
  v.gameWatch = g_timeout_add(250, WatchGame, run.release());
}

void RunProve(EditorView& v) {
  if (!StartWork(v)) return;
  const EditorLevel& l = v.pack.Level(v.current);
  std::string work, error;
  if (!MakeTemporaryFolder("vamo-editor-prove-", work, error)) return ShowError(v, error);
  ProofFolders folders;
  std::vector<PackProblem> problems;
  const bool prepared = PrepareProof(v.pack, v.current, v.programs, work, folders, problems, error);
  // Shown before the result is tested, because the problems may be the reason the preparation
  // failed.
  ShowProblems(v, problems);
  if (!prepared) {
    RemoveFolder(work);
    return ShowError(v, error);
  }
  // The last proof's folder goes: its shortcuts can no longer be played.
  RemoveFolder(v.proof.work);
  v.proof = ShownProof();
  // The id finds the level again after it has moved or been renamed, while the code is what the
  // level is called in the exported pack.
  v.proof.levelId = v.pack.Level(v.current).Id;
  v.proof.code = LevelCode(l);
  v.proof.work = work;
  v.proof.folders = folders;
  // Copies, so that RunShortcut can later export the level as it was proved, whatever has been
  // edited since.
  v.proof.level.Props = l.Props;
  v.proof.level.Picture = l.Picture;
  v.busy = true;
  gtk_progress_bar_set_show_text(GTK_PROGRESS_BAR(v.progress), TRUE);
  gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(v.progress), 0);
  gtk_progress_bar_set_text(GTK_PROGRESS_BAR(v.progress), "proving: the solution under two seeds…");
  gtk_notebook_set_current_page(GTK_NOTEBOOK(v.sideBook), gtk_notebook_page_num(GTK_NOTEBOOK(v.sideBook), v.proofPage));
  ShowProof(v);
  EditorView* view = &v;
  const std::string code = v.proof.code;
  // Captures copies of the folders and the code, because v.proof belongs to the main loop and may
  // change while the thread runs.
  v.worker = std::thread([view, folders, code, work] {
    const ProofResult result = ProveLevel(
        view->programs, folders.Game, code, folders.Solution, folders.Wins,
        [view](double fraction) {
          // Called on the worker thread, so the progress bar is updated through a task. Below 10
          // percent the text names the solution, from there on the search: 0.25 shows "25 %".
          OnMainLoop([view, fraction] {
            const int percent = int(fraction * 100);
            const std::string text = percent < 10 ? "proving: the solution under two seeds…"
                                                  : "proving: the shortcut search, " + std::to_string(percent) + " %";
            gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(view->progress), fraction);
            gtk_progress_bar_set_text(GTK_PROGRESS_BAR(view->progress), text.c_str());
          });
        },
        &view->cancel);
    OnMainLoop([view, result, work] {
      view->busy = false;
      // Each proof has its own temporary folder, so the path tells whether the shown proof is
      // still this one. busy is cleared before this test, or the editor would stay blocked.
      if (view->proof.work != work) return;  // a newer proof took its place
      view->proof.result = result;
      view->proof.finished = true;
      // The level may have been deleted during the proof; then no note is stored, but the result
      // is still shown.
      const size_t k = view->pack.IndexOfId(view->proof.levelId);
      if (k < view->pack.LevelCount()) {
        // Two short lines keep the level list narrow.
        view->proofNotes[view->proof.levelId] =
            result.Verdict() + (result.Probe.Shortcuts.empty() ? "" : "\n" + result.ShortcutCount());
        RefreshThumbnail(*view, k);
      }
      gtk_progress_bar_set_text(GTK_PROGRESS_BAR(view->progress), result.Proven() ? "proven" : "not proven");
      ShowProof(*view);
    });
  });
}

void RunShortcut(EditorView& v, size_t index) {
  if (!StartWork(v)) return;
  // Shortcuts exist only in a finished proof, and the index must still be inside its list.
  if (!v.proof.finished || index >= v.proof.result.Probe.Shortcuts.size()) return;
  const Shortcut shortcut = v.proof.result.Probe.Shortcuts[index];
  v.busy = true;
  gtk_progress_bar_set_show_text(GTK_PROGRESS_BAR(v.progress), TRUE);
  gtk_progress_bar_set_text(GTK_PROGRESS_BAR(v.progress), ("replaying " + shortcut.Label + "…").c_str());
  gtk_progress_bar_pulse(GTK_PROGRESS_BAR(v.progress));
  EditorView* view = &v;
  const ShownProof& p = v.proof;
  // The file names are ours (the index), never the label the probe printed.
  const std::string screen = JoinPath(p.work, "shortcut-" + std::to_string(index + 1) + ".png");
  // All the thread needs is copied from the proof, including the level for a possible export, so
  // it reads nothing the main loop may replace.
  v.worker = std::thread([view, shortcut, screen, work = p.work, game = p.folders.Game, code = p.code,
                          level = p.level] {
    std::string folder = game, error;
    const std::string tool = shortcut.RemovedTool();
    std::error_code ec;
    if (!tool.empty()) {
      // A tool name is lower-case letters; anything else is not one of the probe's.
      const bool name = std::all_of(tool.begin(), tool.end(), [](char c) { return c >= 'a' && c <= 'z'; });
      // A shortcut found with a tool taken away must be replayed in a pack without that tool. Its
      // folder is exported on first use and used again later; an empty folder name marks a
      // failure.
      folder = JoinPath(work, "without-" + tool);
      if (!name) {
        error = "unknown tool '" + tool + "'";
        folder.clear();
      } else if (!fs::exists(folder, ec) && !ExportWithoutTool(level, tool, view->programs, folder, error)) {
        folder.clear();
      }
    }
    ReplayOutcome outcome;
    if (folder.empty()) {
      outcome.Error = error;
    } else {
      // Removes the picture of an earlier replay, so an old screen cannot appear as the result of
      // this one.
      fs::remove(screen, ec);
      outcome = ReplayShortcut(view->programs, folder, code, shortcut, screen);
    }
    OnMainLoop([view, shortcut, screen, outcome, tool, work] {
      view->busy = false;
      gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(view->progress), 1);
      gtk_progress_bar_set_text(GTK_PROGRESS_BAR(view->progress), "");
      if (view->proof.work != work) return;
      std::string caption = shortcut.Label + (tool.empty() ? "" : " (played without " + tool + ")") + ": ";
      if (outcome.Won)
        caption += "won at frame " + std::to_string(outcome.Frames) + ", " + std::to_string(outcome.Collected) + "/" +
                   std::to_string(outcome.Goal) + ". The game screen at the win:";
      else if (outcome.Ran)
        caption += "not won on replay (" + std::to_string(outcome.Collected) + " of " + std::to_string(outcome.Goal) +
                   " at frame " + std::to_string(outcome.Frames) + "). The game screen then:";
      else
        caption += "could not be replayed: " + outcome.Error;
      // A picture is passed on only if the replay ran; otherwise the caption stands alone with the
      // error.
      ShowShortcutScreen(*view, caption, outcome.Ran ? screen : "");
    });
  });
}

// Runs in a fixed order: the timers first, so that no callback starts new work, then the game and
// the worker, and the folders last, because a running worker still uses them.
void FinishWork(EditorView& view) {
  // Nothing the editor started outlives it: the game window, the level tools and
  // every folder they ran in.
  if (view.gameWatch != 0) g_source_remove(view.gameWatch);
  view.gameWatch = 0;
  if (view.recheckTimer != 0) g_source_remove(view.recheckTimer);
  view.recheckTimer = 0;
  view.game.Stop();
  // The proof was given the address of this flag, so it is set before the join, which waits until
  // the thread has ended.
  view.cancel = true;
  if (view.worker.joinable()) view.worker.join();
  RemoveFolder(view.proof.work);
  view.proof.work.clear();
  RemoveFolder(view.playFolder);
  view.playFolder.clear();
}
