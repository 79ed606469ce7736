// The editor's main window: toolbar, level list with thumbnails, canvas, palette and
// tools, properties with the hint preview, checks and proofs, status bar.
#include <algorithm>
#include <filesystem>
#include <string>

#include "editor/field_palette.h"
#include "editor/gtk/editor_view.h"
#include "editor/hint_preview.h"
#include "editor/level_properties.h"
#include "panel_text.h"
#include "platform/sdl/cp1250_text.h"
#include "platform/sdl/sdl_platform.h"
#include "presentation/sdl/artwork_loader.h"

namespace {
constexpr int32_t ThumbSide = 80;
constexpr const char* NumberKeys[6] = {"stage", "number", "flow", "hold", "total", "goal"};
constexpr const char* NumberLabels[6] = {"Stage", "Level number", "Flow (per pass)", "Hold (ms)", "Particle total",
                                         "Goal"};
enum { ColumnThumb, ColumnText, ColumnId, ColumnCount };

GdkPixbuf* PixbufOf(const Bitmap32& p) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, p.Width, p.Height);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
  for (int32_t y = 0; y < p.Height; ++y) {
    for (int32_t x = 0; x < p.Width; ++x) {
      const uint32_t c = p.At(x, y);
      guchar* d = pixels + y * stride + x * 3;
      d[0] = RedOf(c);
      d[1] = GreenOf(c);
      d[2] = BlueOf(c);
    }
  }
  return pixbuf;
}

std::string RowText(const EditorView& v, size_t k) {
  const EditorLevel& l = v.pack.Level(k);
  return std::to_string(k + 1) + ". " + LevelCode(l) + "\nstage " + std::to_string(l.Props.StageNumber) + ", level " +
         std::to_string(l.Props.LevelNumber) + (l.Solution.empty() ? "\nno solution" : "\nhas a solution") +
         (k < v.levelIds.size() && v.proofNotes.count(v.levelIds[k]) ? "\n" + v.proofNotes.at(v.levelIds[k]) : "");
}

std::string ChooseFile(EditorView& v, GtkFileChooserAction action, const char* title, const char* accept);

bool AskToDiscard(EditorView& v) {
  if (!v.pack.Modified()) return true;
  GtkWidget* dialog = gtk_message_dialog_new(GTK_WINDOW(v.window), GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION,
                                             GTK_BUTTONS_NONE, "The pack has changes that are not saved.");
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "Save them before going on?");
  gtk_dialog_add_buttons(GTK_DIALOG(dialog), "_Cancel", GTK_RESPONSE_CANCEL, "_Discard", GTK_RESPONSE_NO, "_Save",
                         GTK_RESPONSE_YES, nullptr);
  const int answer = gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
  if (answer == GTK_RESPONSE_NO) return true;
  if (answer != GTK_RESPONSE_YES) return false;
  std::string path = v.pack.SourcePath(), error;
  if (path.empty()) path = ChooseFile(v, GTK_FILE_CHOOSER_ACTION_SAVE, "Save the pack source", "_Save");
  if (path.empty()) return false;
  if (!v.pack.Save(path, error)) {
    ShowError(v, error);
    return false;
  }
  return true;
}

std::string ChooseFile(EditorView& v, GtkFileChooserAction action, const char* title, const char* accept) {
  GtkWidget* dialog = gtk_file_chooser_dialog_new(title, GTK_WINDOW(v.window), action, "_Cancel",
                                                  GTK_RESPONSE_CANCEL, accept, GTK_RESPONSE_ACCEPT, nullptr);
  if (action == GTK_FILE_CHOOSER_ACTION_SAVE) {
    gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialog), TRUE);
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), "pack.txt");
  }
  std::string path;
  if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
    char* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
    if (name != nullptr) path = name;
    g_free(name);
  }
  gtk_widget_destroy(dialog);
  return path;
}

void SaveTo(EditorView& v, const std::string& path) {
  std::string error;
  if (!v.pack.Save(path, error)) {
    ShowError(v, error);
    return;
  }
  RefreshTitle(v);
}

void OnSave(GtkWidget*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  std::string path = v.pack.SourcePath();
  if (path.empty()) path = ChooseFile(v, GTK_FILE_CHOOSER_ACTION_SAVE, "Save the pack source", "_Save");
  if (!path.empty()) SaveTo(v, path);
}

void OnSaveAs(GtkWidget*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  const std::string path = ChooseFile(v, GTK_FILE_CHOOSER_ACTION_SAVE, "Save the pack source as", "_Save");
  if (!path.empty()) SaveTo(v, path);
}

void OnOpen(GtkWidget*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  if (!AskToDiscard(v)) return;
  const std::string path = ChooseFile(v, GTK_FILE_CHOOSER_ACTION_OPEN, "Open a pack source", "_Open");
  if (!path.empty()) OpenPath(v, path);
}

void OnOpenFolder(GtkWidget*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  if (!AskToDiscard(v)) return;
  const std::string path = ChooseFile(v, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, "Open a game folder", "_Open");
  if (!path.empty()) OpenPath(v, path);
}

void OnExport(GtkWidget*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  const std::string folder =
      ChooseFile(v, GTK_FILE_CHOOSER_ACTION_CREATE_FOLDER, "Export a game folder", "_Export");
  if (folder.empty()) return;
  std::vector<PackProblem> problems;
  std::string error;
  if (!v.pack.Export(folder, v.programs, problems, error)) return ShowError(v, error);
  std::string text = "Exported " + std::to_string(v.pack.LevelCount()) + " level(s) to " + folder + ".";
  for (const PackProblem& p : problems) text += "\n" + p.Text;
  GtkWidget* dialog = gtk_message_dialog_new(GTK_WINDOW(v.window), GTK_DIALOG_MODAL,
                                             problems.empty() ? GTK_MESSAGE_INFO : GTK_MESSAGE_WARNING,
                                             GTK_BUTTONS_OK, "%s", text.c_str());
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

void AfterListChange(EditorView& v, size_t select) {
  RefreshLevelList(v);
  SelectLevel(v, std::min(select, v.pack.LevelCount() == 0 ? size_t(0) : v.pack.LevelCount() - 1));
  RefreshTitle(v);
}

void OnAdd(GtkWidget*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  const size_t at = v.pack.AddLevel(v.current);
  v.levelIds.insert(v.levelIds.begin() + ptrdiff_t(at), v.nextId++);
  AfterListChange(v, at);
}

void OnDuplicate(GtkWidget*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  if (v.current >= v.pack.LevelCount()) return;
  const size_t at = v.pack.DuplicateLevel(v.current);
  v.levelIds.insert(v.levelIds.begin() + ptrdiff_t(at), v.nextId++);
  AfterListChange(v, at);
}

void OnDelete(GtkWidget*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  if (v.current >= v.pack.LevelCount()) return;
  v.pack.DeleteLevel(v.current);
  v.levelIds.erase(v.levelIds.begin() + ptrdiff_t(v.current));
  AfterListChange(v, v.current);
}

void OnUndo(GtkWidget*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  if (v.current < v.pack.LevelCount() && v.pack.Undo(v.current)) {
    RefreshThumbnail(v, v.current);
    gtk_widget_queue_draw(v.canvas);
  }
  RefreshEditButtons(v);
  RefreshTitle(v);
}

void OnRedo(GtkWidget*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  if (v.current < v.pack.LevelCount() && v.pack.Redo(v.current)) {
    RefreshThumbnail(v, v.current);
    gtk_widget_queue_draw(v.canvas);
  }
  RefreshEditButtons(v);
  RefreshTitle(v);
}

void OnSelectionChanged(GtkTreeSelection* selection, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  if (v.updating) return;
  GtkTreeModel* model;
  GtkTreeIter iter;
  if (!gtk_tree_selection_get_selected(selection, &model, &iter)) return;
  GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
  const size_t index = size_t(gtk_tree_path_get_indices(path)[0]);
  gtk_tree_path_free(path);
  if (index != v.current) SelectLevel(v, index);
}

// A drag in the list has reordered its rows: put the levels in the same order.
void OnDragEnd(GtkWidget*, GdkDragContext*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  std::vector<int32_t> order;
  GtkTreeIter iter;
  for (gboolean ok = gtk_tree_model_get_iter_first(GTK_TREE_MODEL(v.levelStore), &iter); ok;
       ok = gtk_tree_model_iter_next(GTK_TREE_MODEL(v.levelStore), &iter)) {
    gint id = 0;
    gtk_tree_model_get(GTK_TREE_MODEL(v.levelStore), &iter, ColumnId, &id, -1);
    order.push_back(id);
  }
  if (order.size() != v.levelIds.size()) return RefreshLevelList(v);
  const int32_t currentId = v.levelIds[v.current];
  for (size_t to = 0; to < order.size(); ++to) {
    const size_t from = size_t(std::find(v.levelIds.begin(), v.levelIds.end(), order[to]) - v.levelIds.begin());
    if (from == to || from >= v.levelIds.size()) continue;
    v.pack.MoveLevel(from, to);
    const int32_t id = v.levelIds[from];
    v.levelIds.erase(v.levelIds.begin() + ptrdiff_t(from));
    v.levelIds.insert(v.levelIds.begin() + ptrdiff_t(to), id);
  }
  const size_t current = size_t(std::find(v.levelIds.begin(), v.levelIds.end(), currentId) - v.levelIds.begin());
  AfterListChange(v, current);
}

void OnCodeChanged(GtkEditable*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  if (v.updating || v.current >= v.pack.LevelCount()) return;
  std::string error;
  const std::string typed = gtk_entry_get_text(GTK_ENTRY(v.codeEntry));
  if (SetLevelCode(v.pack.Levels(), v.current, typed, error)) {
    v.pack.MarkModified();
    gtk_label_set_markup(GTK_LABEL(v.codeNote), "<span foreground='#2a7a2a'>ok</span>");
    RefreshThumbnail(v, v.current);
    RefreshTitle(v);
  } else {
    gchar* escaped = g_markup_escape_text(error.c_str(), -1);
    gtk_label_set_markup(GTK_LABEL(v.codeNote), (std::string("<span foreground='#b00000'>") + escaped +
                                                 " (suggested: " + SuggestLevelCode(v.pack.Levels()) + ")</span>")
                                                    .c_str());
    g_free(escaped);
  }
}

void OnSuggestCode(GtkWidget*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  gtk_entry_set_text(GTK_ENTRY(v.codeEntry), SuggestLevelCode(v.pack.Levels()).c_str());
}

void SetProperty(EditorView& v, const std::string& key, const std::string& value) {
  if (v.updating || v.current >= v.pack.LevelCount()) return;
  std::string error;
  if (SetLevelProperty(v.pack.Level(v.current), key, value, error)) {
    v.pack.MarkModified();
    RefreshTitle(v);
  }
}

void OnNumberChanged(GtkSpinButton* spin, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  for (size_t i = 0; i < 6; ++i) {
    if (GTK_WIDGET(spin) == v.numberSpins[i])
      SetProperty(v, NumberKeys[i], std::to_string(gtk_spin_button_get_value_as_int(spin)));
  }
  RefreshThumbnail(v, v.current);
}

void OnToolsChanged(GtkEditable*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  if (v.updating || v.current >= v.pack.LevelCount()) return;
  std::string error;
  const std::string text = gtk_entry_get_text(GTK_ENTRY(v.toolsEntry));
  if (SetLevelProperty(v.pack.Level(v.current), "tools", text, error)) {
    v.pack.MarkModified();
    RefreshTitle(v);
    gtk_widget_set_tooltip_text(v.toolsEntry, nullptr);
    gtk_style_context_remove_class(gtk_widget_get_style_context(v.toolsEntry), "error");
  } else {
    gtk_widget_set_tooltip_text(v.toolsEntry, error.c_str());
    gtk_style_context_add_class(gtk_widget_get_style_context(v.toolsEntry), "error");
  }
}

void RefreshHints(EditorView& v) {
  if (v.current >= v.pack.LevelCount()) return;
  const auto& texts = v.pack.Level(v.current).Props.Texts;
  for (size_t i = 0; i < 4; ++i) {
    const PanelLineFit fit = MeasurePanelLine(texts[i]);
    std::string note = std::to_string(fit.Width) + " / " + std::to_string(PanelTextRoom) + " px";
    if (!fit.Error.empty()) note = fit.Error;
    const std::string markup = fit.Fits ? "<small>" + note + "</small>"
                                        : "<small><span foreground='#b00000'>" + note + " too wide</span></small>";
    gtk_label_set_markup(GTK_LABEL(v.textNotes[i]), markup.c_str());
  }
  Bitmap32 preview;
  std::string error;
  if (!RenderHintPreview(texts, preview, error)) return;
  GdkPixbuf* pixbuf = PixbufOf(preview);
  gtk_image_set_from_pixbuf(GTK_IMAGE(v.hintPreview), pixbuf);
  g_object_unref(pixbuf);
}

void OnTextChanged(GtkEditable* editable, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  for (size_t i = 0; i < 4; ++i) {
    if (GTK_WIDGET(editable) == v.textEntries[i])
      SetProperty(v, "text" + std::to_string(i + 1), gtk_entry_get_text(GTK_ENTRY(editable)));
  }
  RefreshHints(v);
}

gboolean OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  return AskToDiscard(v) ? FALSE : TRUE;
}

GtkWidget* Button(GtkWidget* box, const char* label, const char* tip, GCallback callback, EditorView& v) {
  GtkWidget* b = gtk_button_new_with_mnemonic(label);
  gtk_widget_set_tooltip_text(b, tip);
  g_signal_connect(b, "clicked", callback, &v);
  gtk_box_pack_start(GTK_BOX(box), b, FALSE, FALSE, 0);
  return b;
}

void Accelerate(GtkWidget* button, GtkAccelGroup* accel, guint key, GdkModifierType mods = GDK_CONTROL_MASK) {
  gtk_widget_add_accelerator(button, "clicked", accel, key, mods, GTK_ACCEL_VISIBLE);
}

GtkWidget* BuildToolbar(EditorView& v, GtkAccelGroup* accel) {
  GtkWidget* bar = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
  gtk_container_set_border_width(GTK_CONTAINER(bar), 4);
  Accelerate(Button(bar, "_Open…", "Open a pack source (pack.txt)", G_CALLBACK(OnOpen), v), accel, GDK_KEY_o);
  Button(bar, "Open _folder…", "Open a game folder (palyak.dat and its pictures)", G_CALLBACK(OnOpenFolder), v);
  Accelerate(Button(bar, "_Save", "Save the pack source and its pictures", G_CALLBACK(OnSave), v), accel, GDK_KEY_s);
  Button(bar, "Save _as…", "Save the pack source somewhere else", G_CALLBACK(OnSaveAs), v);
  Button(bar, "_Export…", "Build a game folder from the pack (vamo-levels pack)", G_CALLBACK(OnExport), v);
  gtk_box_pack_start(GTK_BOX(bar), gtk_separator_new(GTK_ORIENTATION_VERTICAL), FALSE, FALSE, 4);
  v.undoButton = Button(bar, "_Undo", "Undo the last change to the field", G_CALLBACK(OnUndo), v);
  Accelerate(v.undoButton, accel, GDK_KEY_z);
  v.redoButton = Button(bar, "_Redo", "Redo", G_CALLBACK(OnRedo), v);
  Accelerate(v.redoButton, accel, GDK_KEY_y);
  gtk_box_pack_start(GTK_BOX(bar), gtk_separator_new(GTK_ORIENTATION_VERTICAL), FALSE, FALSE, 4);
  Button(bar, "_Check", "List the problems vamo-levels check finds", G_CALLBACK(+[](GtkWidget*, gpointer d) {
           RunCheck(*static_cast<EditorView*>(d));
         }), v);
  Button(bar, "_Play", "Play this level in the game window; a win becomes its solution",
         G_CALLBACK(+[](GtkWidget*, gpointer d) { RunPlay(*static_cast<EditorView*>(d)); }), v);
  Button(bar, "Pro_ve", "Prove the solution (vamo-levels prove) and search for shortcuts (vamo-levels probe)",
         G_CALLBACK(+[](GtkWidget*, gpointer d) { RunProve(*static_cast<EditorView*>(d)); }), v);
  return bar;
}

GtkWidget* BuildLevelColumn(EditorView& v) {
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 4);
  v.levelStore = gtk_list_store_new(ColumnCount, GDK_TYPE_PIXBUF, G_TYPE_STRING, G_TYPE_INT);
  v.levelList = gtk_tree_view_new_with_model(GTK_TREE_MODEL(v.levelStore));
  gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(v.levelList), FALSE);
  gtk_tree_view_set_reorderable(GTK_TREE_VIEW(v.levelList), TRUE);
  gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(v.levelList), -1, "", gtk_cell_renderer_pixbuf_new(),
                                              "pixbuf", ColumnThumb, nullptr);
  gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(v.levelList), -1, "", gtk_cell_renderer_text_new(),
                                              "text", ColumnText, nullptr);
  g_signal_connect(gtk_tree_view_get_selection(GTK_TREE_VIEW(v.levelList)), "changed",
                   G_CALLBACK(OnSelectionChanged), &v);
  g_signal_connect(v.levelList, "drag-end", G_CALLBACK(OnDragEnd), &v);
  GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroll), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
  gtk_widget_set_size_request(scroll, 210, -1);
  gtk_container_add(GTK_CONTAINER(scroll), v.levelList);
  gtk_box_pack_start(GTK_BOX(box), scroll, TRUE, TRUE, 0);
  GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 2);
  Button(row, "_New level", "Add a level with an empty field after this one", G_CALLBACK(OnAdd), v);
  Button(row, "_Duplicate", "Copy this level", G_CALLBACK(OnDuplicate), v);
  Button(row, "Delete", "Remove this level from the pack", G_CALLBACK(OnDelete), v);
  gtk_box_pack_start(GTK_BOX(box), row, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), gtk_label_new("Drag a level to reorder."), FALSE, FALSE, 0);
  return box;
}

GtkWidget* Swatch(int32_t packed) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 16, 16);
  gdk_pixbuf_fill(pixbuf, (guint32(packed & 255) << 24) | (guint32((packed >> 8) & 255) << 16) |
                              (guint32((packed >> 16) & 255) << 8) | 0xFF);
  GtkWidget* image = gtk_image_new_from_pixbuf(pixbuf);
  g_object_unref(pixbuf);
  return image;
}

GtkWidget* BuildPaintColumn(EditorView& v) {
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 2);
  gtk_box_pack_start(GTK_BOX(box), gtk_label_new("Tools"), FALSE, FALSE, 0);
  static const struct {
    const char* label;
    PaintTool tool;
  } tools[] = {{"Pencil", PaintTool::Pencil},       {"Eraser", PaintTool::Eraser},
               {"Line", PaintTool::Line},           {"Rectangle", PaintTool::Rectangle},
               {"Filled rectangle", PaintTool::FilledRectangle}, {"Filled ellipse", PaintTool::Ellipse},
               {"Flood fill", PaintTool::Fill},     {"Goal cup", PaintTool::Cup},
               {"Ramp", PaintTool::Ramp},           {"Pick colour", PaintTool::Pick},
               {"Water source", PaintTool::Source}};
  GSList* group = nullptr;
  GtkWidget* grid = gtk_grid_new();
  int i = 0;
  for (const auto& t : tools) {
    GtkWidget* radio = gtk_radio_button_new_with_label(group, t.label);
    group = gtk_radio_button_get_group(GTK_RADIO_BUTTON(radio));
    g_object_set_data(G_OBJECT(radio), "tool", GINT_TO_POINTER(int(t.tool)));
    g_signal_connect(radio, "toggled", G_CALLBACK(+[](GtkToggleButton* b, gpointer d) {
                       if (gtk_toggle_button_get_active(b))
                         static_cast<EditorView*>(d)->tool =
                             PaintTool(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(b), "tool")));
                     }),
                     &v);
    gtk_grid_attach(GTK_GRID(grid), radio, i % 2, i / 2, 1, 1);
    ++i;
  }
  gtk_box_pack_start(GTK_BOX(box), grid, FALSE, FALSE, 0);
  GtkWidget* sizeRow = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
  gtk_box_pack_start(GTK_BOX(sizeRow), gtk_label_new("Brush size"), FALSE, FALSE, 0);
  GtkWidget* size = gtk_spin_button_new_with_range(1, 64, 1);
  g_signal_connect(size, "value-changed", G_CALLBACK(+[](GtkSpinButton* s, gpointer d) {
                     static_cast<EditorView*>(d)->brushSize = gtk_spin_button_get_value_as_int(s);
                   }),
                   &v);
  gtk_box_pack_start(GTK_BOX(sizeRow), size, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(sizeRow), gtk_label_new("Zoom"), FALSE, FALSE, 0);
  GtkWidget* zoom = gtk_combo_box_text_new();
  for (const char* z : {"1x", "2x", "3x", "4x"}) gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(zoom), z);
  gtk_combo_box_set_active(GTK_COMBO_BOX(zoom), v.zoom - 1);
  g_signal_connect(zoom, "changed", G_CALLBACK(+[](GtkComboBox* c, gpointer d) {
                     SetZoom(*static_cast<EditorView*>(d), gtk_combo_box_get_active(c) + 1);
                   }),
                   &v);
  gtk_box_pack_start(GTK_BOX(sizeRow), zoom, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), sizeRow, FALSE, FALSE, 4);

  GtkWidget* colourRow = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
  gtk_box_pack_start(GTK_BOX(colourRow), gtk_label_new("Palette — painting with:"), FALSE, FALSE, 0);
  v.colourLabel = gtk_label_new(ColourClassName(v.colour));
  gtk_box_pack_start(GTK_BOX(colourRow), v.colourLabel, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), colourRow, FALSE, FALSE, 0);
  GtkWidget* palette = gtk_grid_new();
  int k = 0;
  for (const PaletteColour& c : FieldPalette()) {
    GtkWidget* b = gtk_button_new_with_label(c.Name);
    gtk_button_set_image(GTK_BUTTON(b), Swatch(c.Packed));
    gtk_button_set_always_show_image(GTK_BUTTON(b), TRUE);
    gtk_widget_set_tooltip_text(b, ColourClassName(c.Packed));
    g_object_set_data(G_OBJECT(b), "colour", GINT_TO_POINTER(c.Packed));
    g_signal_connect(b, "clicked", G_CALLBACK(+[](GtkWidget* w, gpointer d) {
                       auto& view = *static_cast<EditorView*>(d);
                       view.colour = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(w), "colour"));
                       const std::string text = std::string(gtk_button_get_label(GTK_BUTTON(w))) + " (" +
                                                ColourClassName(view.colour) + ")";
                       gtk_label_set_text(GTK_LABEL(view.colourLabel), text.c_str());
                     }),
                     &v);
    gtk_grid_attach(GTK_GRID(palette), b, k % 3, k / 3, 1, 1);
    ++k;
  }
  gtk_box_pack_start(GTK_BOX(box), palette, FALSE, FALSE, 0);
  return box;
}

GtkWidget* BuildProperties(EditorView& v) {
  GtkWidget* grid = gtk_grid_new();
  gtk_grid_set_row_spacing(GTK_GRID(grid), 2);
  gtk_grid_set_column_spacing(GTK_GRID(grid), 6);
  int row = 0;
  const auto label = [&](const char* text) {
    GtkWidget* l = gtk_label_new(text);
    gtk_label_set_xalign(GTK_LABEL(l), 0);
    gtk_grid_attach(GTK_GRID(grid), l, 0, row, 1, 1);
  };
  label("Code");
  v.codeEntry = gtk_entry_new();
  gtk_entry_set_max_length(GTK_ENTRY(v.codeEntry), 12);
  g_signal_connect(v.codeEntry, "changed", G_CALLBACK(OnCodeChanged), &v);
  GtkWidget* codeRow = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 2);
  gtk_box_pack_start(GTK_BOX(codeRow), v.codeEntry, TRUE, TRUE, 0);
  GtkWidget* suggest = gtk_button_new_with_label("Suggest");
  g_signal_connect(suggest, "clicked", G_CALLBACK(OnSuggestCode), &v);
  gtk_box_pack_start(GTK_BOX(codeRow), suggest, FALSE, FALSE, 0);
  gtk_grid_attach(GTK_GRID(grid), codeRow, 1, row++, 1, 1);
  v.codeNote = gtk_label_new("");
  gtk_label_set_line_wrap(GTK_LABEL(v.codeNote), TRUE);
  gtk_label_set_max_width_chars(GTK_LABEL(v.codeNote), 40);
  gtk_grid_attach(GTK_GRID(grid), v.codeNote, 0, row++, 2, 1);
  static const int32_t limits[6][2] = {{0, 999}, {0, 999}, {0, 100}, {0, 600000}, {0, 1000000}, {0, 1000000}};
  for (size_t i = 0; i < 6; ++i) {
    label(NumberLabels[i]);
    v.numberSpins[i] = gtk_spin_button_new_with_range(limits[i][0], limits[i][1], 1);
    g_signal_connect(v.numberSpins[i], "value-changed", G_CALLBACK(OnNumberChanged), &v);
    gtk_grid_attach(GTK_GRID(grid), v.numberSpins[i], 1, row++, 1, 1);
  }
  label("Tools");
  v.toolsEntry = gtk_entry_new();
  gtk_widget_set_tooltip_text(v.toolsEntry, "in inventory order");
  g_signal_connect(v.toolsEntry, "changed", G_CALLBACK(OnToolsChanged), &v);
  gtk_grid_attach(GTK_GRID(grid), v.toolsEntry, 1, row++, 1, 1);
  std::string names;
  for (const ToolName& t : ToolNames) names += std::string(names.empty() ? "" : " ") + t.Name;
  GtkWidget* toolHelp = gtk_label_new(("<small>" + names + "</small>").c_str());
  gtk_label_set_use_markup(GTK_LABEL(toolHelp), TRUE);
  gtk_label_set_line_wrap(GTK_LABEL(toolHelp), TRUE);
  gtk_label_set_max_width_chars(GTK_LABEL(toolHelp), 40);
  gtk_grid_attach(GTK_GRID(grid), toolHelp, 0, row++, 2, 1);
  for (size_t i = 0; i < 4; ++i) {
    label(("Hint line " + std::to_string(i + 1)).c_str());
    v.textEntries[i] = gtk_entry_new();
    g_signal_connect(v.textEntries[i], "changed", G_CALLBACK(OnTextChanged), &v);
    gtk_grid_attach(GTK_GRID(grid), v.textEntries[i], 1, row++, 1, 1);
    v.textNotes[i] = gtk_label_new("");
    gtk_label_set_xalign(GTK_LABEL(v.textNotes[i]), 1);
    gtk_grid_attach(GTK_GRID(grid), v.textNotes[i], 1, row++, 1, 1);
  }
  v.hintPreview = gtk_image_new();
  gtk_grid_attach(GTK_GRID(grid), v.hintPreview, 0, row++, 2, 1);
  return grid;
}

GtkWidget* BuildResults(EditorView& v) {
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 2);
  gtk_container_set_border_width(GTK_CONTAINER(box), 6);
  v.progress = gtk_progress_bar_new();
  gtk_box_pack_start(GTK_BOX(box), v.progress, FALSE, FALSE, 0);
  v.proofLabel = gtk_label_new("Not proven yet.");
  gtk_label_set_xalign(GTK_LABEL(v.proofLabel), 0);
  gtk_label_set_line_wrap(GTK_LABEL(v.proofLabel), TRUE);
  gtk_label_set_selectable(GTK_LABEL(v.proofLabel), TRUE);
  gtk_box_pack_start(GTK_BOX(box), v.proofLabel, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), gtk_label_new("Problems (click one to see it)"), FALSE, FALSE, 0);
  v.checkList = gtk_list_box_new();
  GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_widget_set_size_request(scroll, -1, 80);
  gtk_container_add(GTK_CONTAINER(scroll), v.checkList);
  gtk_box_pack_start(GTK_BOX(box), scroll, TRUE, TRUE, 0);
  return box;
}
}  // namespace

void ShowError(EditorView& view, const std::string& text) {
  GtkWidget* dialog = gtk_message_dialog_new(GTK_WINDOW(view.window), GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                             GTK_BUTTONS_OK, "%s", text.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), "Vamo level editor");
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

void RefreshTitle(EditorView& view) {
  const std::string name =
      view.pack.SourcePath().empty() ? "unsaved pack" : std::filesystem::path(view.pack.SourcePath()).string();
  const std::string title = std::string(view.pack.Modified() ? "*" : "") + name + " — Vamo level editor";
  gtk_window_set_title(GTK_WINDOW(view.window), title.c_str());
}

void RefreshThumbnail(EditorView& view, size_t index) {
  GtkTreeIter iter;
  if (index >= view.pack.LevelCount() ||
      !gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(view.levelStore), &iter, nullptr, gint(index)))
    return;
  GdkPixbuf* full = PixbufOf(view.pack.Level(index).Picture);
  GdkPixbuf* thumb = gdk_pixbuf_scale_simple(full, ThumbSide, ThumbSide, GDK_INTERP_BILINEAR);
  gtk_list_store_set(view.levelStore, &iter, ColumnThumb, thumb, ColumnText, RowText(view, index).c_str(), -1);
  g_object_unref(thumb);
  g_object_unref(full);
}

void RefreshLevelList(EditorView& view) {
  view.updating = true;
  while (view.levelIds.size() < view.pack.LevelCount()) view.levelIds.push_back(view.nextId++);
  view.levelIds.resize(view.pack.LevelCount());
  gtk_list_store_clear(view.levelStore);
  for (size_t k = 0; k < view.pack.LevelCount(); ++k) {
    GtkTreeIter iter;
    gtk_list_store_append(view.levelStore, &iter);
    gtk_list_store_set(view.levelStore, &iter, ColumnId, view.levelIds[k], -1);
    RefreshThumbnail(view, k);
  }
  view.updating = false;
}

void RefreshProperties(EditorView& view) {
  if (view.current >= view.pack.LevelCount()) return;
  view.updating = true;
  const EditorLevel& l = view.pack.Level(view.current);
  gtk_entry_set_text(GTK_ENTRY(view.codeEntry), LevelCode(l).c_str());
  gtk_label_set_text(GTK_LABEL(view.codeNote), "");
  const int32_t values[6] = {l.Props.StageNumber, l.Props.LevelNumber, l.Props.FlowRate,
                             l.Props.HoldTime,    l.Props.ParticleTotal, l.Props.Goal};
  for (size_t i = 0; i < 6; ++i) gtk_spin_button_set_value(GTK_SPIN_BUTTON(view.numberSpins[i]), values[i]);
  std::string tools;
  for (const int32_t t : l.Props.Tools) tools += (tools.empty() ? "" : " ") + ToolNameOf(t);
  gtk_entry_set_text(GTK_ENTRY(view.toolsEntry), tools.c_str());
  for (size_t i = 0; i < 4; ++i)
    gtk_entry_set_text(GTK_ENTRY(view.textEntries[i]), Cp1250ToUtf8(l.Props.Texts[i]).c_str());
  view.updating = false;
  RefreshHints(view);
}

void SelectLevel(EditorView& view, size_t index) {
  view.current = index;
  view.placeX = view.placeY = -1;
  view.dragging = false;
  if (index < view.pack.LevelCount()) {
    view.updating = true;
    GtkTreePath* path = gtk_tree_path_new_from_indices(gint(index), -1);
    gtk_tree_selection_select_path(gtk_tree_view_get_selection(GTK_TREE_VIEW(view.levelList)), path);
    gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(view.levelList), path, nullptr, FALSE, 0, 0);
    gtk_tree_path_free(path);
    view.updating = false;
  }
  RefreshProperties(view);
  RefreshEditButtons(view);
  ShowProof(view);
  gtk_widget_queue_draw(view.canvas);
}

void OpenPath(EditorView& view, const std::string& path) {
  EditorPack pack;
  std::string error;
  std::error_code ec;
  const bool folder = std::filesystem::is_directory(path, ec);
  if (!(folder ? pack.OpenGameFolder(path, view.programs, error) : pack.OpenSource(path, error))) {
    ShowError(view, "Cannot open " + path + ":\n" + error);
    return;
  }
  view.pack = std::move(pack);
  view.levelIds.clear();
  RefreshLevelList(view);
  SelectLevel(view, 0);
  RefreshTitle(view);
}

void BuildEditorWindow(EditorView& v) {
  v.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(v.window), 1480, 1000);
  g_signal_connect(v.window, "delete-event", G_CALLBACK(OnDeleteEvent), &v);
  g_signal_connect(v.window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  GtkAccelGroup* accel = gtk_accel_group_new();
  gtk_window_add_accel_group(GTK_WINDOW(v.window), accel);

  GtkWidget* outer = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_box_pack_start(GTK_BOX(outer), BuildToolbar(v, accel), FALSE, FALSE, 0);
  GtkWidget* middle = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
  gtk_container_set_border_width(GTK_CONTAINER(middle), 4);
  gtk_box_pack_start(GTK_BOX(middle), BuildLevelColumn(v), FALSE, FALSE, 0);
  GtkWidget* canvasScroll = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_container_add(GTK_CONTAINER(canvasScroll), BuildCanvas(v));
  gtk_box_pack_start(GTK_BOX(middle), canvasScroll, TRUE, TRUE, 0);
  // Painting and the level's properties each on their own page, so that both fit
  // beside the field without scrolling.
  GtkWidget* side = gtk_notebook_new();
  const auto page = [&](GtkWidget* content, const char* title) {
    GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroll), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
    gtk_container_set_border_width(GTK_CONTAINER(content), 4);
    gtk_container_add(GTK_CONTAINER(scroll), content);
    gtk_notebook_append_page(GTK_NOTEBOOK(side), scroll, gtk_label_new_with_mnemonic(title));
  };
  page(BuildPaintColumn(v), "Pa_int");
  page(BuildProperties(v), "_Level");
  page(BuildProofPage(v), "P_roof");
  v.sideBook = side;
  gtk_widget_set_size_request(side, 380, -1);
  gtk_box_pack_start(GTK_BOX(middle), side, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(outer), middle, TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(outer), BuildResults(v), FALSE, FALSE, 0);
  v.status = gtk_label_new("");
  gtk_label_set_xalign(GTK_LABEL(v.status), 0);
  gtk_widget_set_margin_start(v.status, 6);
  gtk_box_pack_start(GTK_BOX(outer), v.status, FALSE, FALSE, 2);
  gtk_container_add(GTK_CONTAINER(v.window), outer);
}

int RunEditorWindow(int argc, char** argv, const CompanionPrograms& programs) {
  if (!gtk_init_check(&argc, &argv)) {
    fprintf(stderr, "vamo-editor: cannot open the display\n");
    return 1;
  }
  std::string error;
  if (!InitSdlPlatform(error) || !LoadArtwork(error)) {
    fprintf(stderr, "vamo-editor: %s\n", error.c_str());
    return 1;
  }
  EditorView view;
  view.programs = programs;
  BuildEditorWindow(view);
  if (argc > 1) {
    OpenPath(view, argv[1]);
  }
  if (view.pack.LevelCount() == 0) view.pack.AddLevel(0);
  RefreshLevelList(view);
  SelectLevel(view, 0);
  RefreshTitle(view);
  gtk_widget_show_all(view.window);
  gtk_main();
  FinishWork(view);
  ShutdownSdlPlatform();
  return 0;
}
