// The editor's GTK window: it shows the pack model and forwards what the author does
// to it. Split over editor_window.cpp (layout, level list, properties, files),
// canvas_view.cpp (the field) and run_actions.cpp (check, play, prove).
#pragma once

#include <gtk/gtk.h>

#include <array>
#include <map>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "editor/companion_programs.h"
#include "editor/editor_pack.h"

enum class PaintTool { Pencil, Eraser, Line, Rectangle, FilledRectangle, Ellipse, Fill, Cup, Ramp, Pick, Source };

struct EditorView {
  EditorPack pack;
  CompanionPrograms programs;
  size_t current = 0;

  GtkWidget* window = nullptr;
  GtkWidget* levelList = nullptr;
  GtkListStore* levelStore = nullptr;
  std::vector<int32_t> levelIds;  // one per level, to follow drags in the list
  int32_t nextId = 1;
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
};

// editor_window.cpp
void BuildEditorWindow(EditorView& view);
void ShowError(EditorView& view, const std::string& text);
void RefreshLevelList(EditorView& view);
void RefreshThumbnail(EditorView& view, size_t index);
void SelectLevel(EditorView& view, size_t index);
void RefreshProperties(EditorView& view);
void RefreshTitle(EditorView& view);
void OpenPath(EditorView& view, const std::string& path);

// canvas_view.cpp
GtkWidget* BuildCanvas(EditorView& view);
void SetZoom(EditorView& view, int32_t zoom);
void RefreshEditButtons(EditorView& view);

// run_actions.cpp
void RunCheck(EditorView& view);
void RunPlay(EditorView& view);
void RunProve(EditorView& view);
// Exports the pack into a new temporary folder's game/ for a run; "" after an error.
std::string ExportForRun(EditorView& view, std::string& tempFolder);
