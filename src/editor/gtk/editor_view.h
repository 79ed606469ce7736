// The editor's GTK window: it shows the pack model and forwards what the author does
// to it. One file per view: editor_window.cpp (the layout), toolbar_view.cpp,
// level_list_view.cpp, canvas_view.cpp (the field), paint_tools_view.cpp,
// properties_view.cpp, proof_view.cpp (the proof's findings and its shortcuts), and
// run_actions.cpp (check, play, prove).
#pragma once

#include <gtk/gtk.h>

#include <array>
#include <atomic>
#include <map>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "editor/child_process.h"
#include "editor/companion_programs.h"
#include "editor/editor_pack.h"
#include "editor/level_proof.h"
#include "editor/proof_setup.h"

// The last proof: its findings, the folder its game and shortcut scripts stay in (for
// Play), and the level as it was proven (a shortcut without a tool replays on it).
struct ShownProof {
  int32_t levelId = 0;
  std::string code;
  std::string work;  // a temporary folder, removed when the next proof starts or at exit
  ProofFolders folders;
  EditorLevel level;
  bool finished = false;
  ProofResult result;
};

enum class PaintTool { Pencil, Eraser, Line, Rectangle, FilledRectangle, Ellipse, Fill, Cup, Ramp, Pick, Source };

struct EditorView {
  EditorPack pack;
  CompanionPrograms programs;
  size_t current = 0;

  GtkWidget* window = nullptr;
  GtkWidget* levelList = nullptr;
  GtkListStore* levelStore = nullptr;
  std::map<int32_t, std::string> proofNotes;  // by level id: the last proof's outcome
  GtkWidget* canvas = nullptr;
  GtkWidget* status = nullptr;
  GtkWidget* colourLabel = nullptr;
  GtkWidget* codeEntry = nullptr;
  GtkWidget* codeNote = nullptr;
  std::array<GtkWidget*, 6> numberSpins{};
  GtkWidget* toolsEntry = nullptr;
  std::array<GtkWidget*, 4> textEntries{};
  std::array<GtkWidget*, 4> textNotes{};
  GtkWidget* hintPreview = nullptr;
  GtkWidget* checkList = nullptr;
  GtkWidget* proofLabel = nullptr;
  GtkWidget* progress = nullptr;
  GtkWidget* sideBook = nullptr;     // the Paint, Level and Proof pages
  GtkWidget* proofPage = nullptr;
  GtkWidget* proofText = nullptr;
  GtkWidget* shortcutList = nullptr;
  GtkWidget* shortcutPicture = nullptr;
  GtkWidget* shortcutCaption = nullptr;
  GtkWidget* undoButton = nullptr;
  GtkWidget* redoButton = nullptr;

  PaintTool tool = PaintTool::Pencil;
  int32_t colour = 0;
  int32_t brushSize = 1;
  int32_t zoom = 2;
  bool dragging = false;
  int32_t startX = 0, startY = 0, lastX = 0, lastY = 0;
  int32_t placeX = -1, placeY = -1;  // a checked problem's place on the canvas
  bool updating = false;             // filling the widgets: their signals change nothing
  bool busy = false;                 // a play or proof runs
  std::thread worker;
  ChildProcess game;             // the game window Play started
  guint gameWatch = 0;           // the timer that looks whether it ended
  std::string playFolder;        // Play's temporary folder, removed after the check or at exit
  std::atomic<bool> cancel{false};   // the window closes: stop what the worker runs
  // The problems list: the pack revision it was made for, whether it lists any, and
  // the timer that checks again once the pack has changed and rests.
  uint64_t problemsRevision = 0;
  bool problemsShown = false;
  uint64_t seenRevision = 0;
  guint recheckTimer = 0;
  ShownProof proof;
};

// editor_window.cpp
void BuildEditorWindow(EditorView& view);
void ShowError(EditorView& view, const std::string& text);
// Runs a dialog above the editor window and whatever it started (the game window).
int RunDialog(EditorView& view, GtkWidget* dialog);
// After every change: the title tells whether the pack has unsaved changes, the undo
// and redo buttons whether there is something to take back.
void RefreshTitle(EditorView& view);
GdkPixbuf* PixbufOf(const Bitmap32& picture);  // a new pixbuf; the caller unrefs it
// A button packed into `box` that calls `callback` with the view.
GtkWidget* Button(GtkWidget* box, const char* label, const char* tip, GCallback callback, EditorView& view);

// toolbar_view.cpp
GtkWidget* BuildToolbar(EditorView& view, GtkAccelGroup* accel);
// Asks to save unsaved changes; false when the author cancels.
bool AskToDiscard(EditorView& view);
void OpenPath(EditorView& view, const std::string& path);

// level_list_view.cpp
GtkWidget* BuildLevelColumn(EditorView& view);
// Shows what an undo or redo changed: the level it concerns, the list when it changed.
void ShowHistoryMove(EditorView& view, const HistoryMove& move);
void RefreshLevelList(EditorView& view);
void RefreshThumbnail(EditorView& view, size_t index);
void SelectLevel(EditorView& view, size_t index);

// properties_view.cpp
GtkWidget* BuildProperties(EditorView& view);
void RefreshProperties(EditorView& view);
// The property key of the field that has the focus ("code", "flow", "text1", ...), or "".
std::string FocusedPropertyKey(EditorView& view);

// paint_tools_view.cpp
GtkWidget* BuildPaintColumn(EditorView& view);

// canvas_view.cpp
GtkWidget* BuildCanvas(EditorView& view);
void SetZoom(EditorView& view, int32_t zoom);
void RefreshEditButtons(EditorView& view);

// run_actions.cpp
void RunCheck(EditorView& view);
// Empties the problems list: it belongs to the pack it was made for.
void ClearProblems(EditorView& view);
// While the list shows problems, a change to the pack (a fix) runs the check again
// once the pack has rested a moment, so the list never speaks of a pack that is gone.
void WatchProblems(EditorView& view);
void RunPlay(EditorView& view);
void RunProve(EditorView& view);
// Replays shortcut `index` of the last proof and shows the game screen at its win.
void RunShortcut(EditorView& view, size_t index);
void FinishWork(EditorView& view);  // at exit: stops and waits for the worker, removes the proof's folder

// proof_view.cpp
GtkWidget* BuildProofPage(EditorView& view);
// Shows the last proof when it is of the selected level, else that none was made.
void ShowProof(EditorView& view);
// The caption of a replayed shortcut and its game screen (a PNG file; "" for none).
void ShowShortcutScreen(EditorView& view, const std::string& caption, const std::string& png);
// The strip below the field: progress, the last outcome and the problems list.
GtkWidget* BuildResults(EditorView& view);
// Exports the pack into a new temporary folder's game/ for a run; "" after an error.
std::string ExportForRun(EditorView& view, std::string& tempFolder);
