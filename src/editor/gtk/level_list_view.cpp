// The level list: a thumbnail and a few words for each level in play order, the
// buttons that add, copy and delete levels, and drags that reorder them. The order
// and the ids that follow a level through a drag are the pack model's.
#include <algorithm>
#include <string>
#include <vector>

#include "editor/gtk/editor_view.h"
#include "editor/level_properties.h"

namespace {
constexpr int32_t ThumbSide = 80;
// Column numbers in levelStore, so they must keep the order of the types given to
// gtk_list_store_new: pixbuf, string, int. ColumnId has no renderer; it is there for OnDragEnd,
// which reads the new order from it.
enum { ColumnThumb, ColumnText, ColumnId, ColumnCount };

// For k = 0 the text starts "1. " and the code, then the stage and level numbers and whether a
// solution is stored. The proof note is looked up by the level's id, not by k, so it stays with
// its level when the list is reordered.
std::string RowText(const EditorView& v, size_t k) {
  const EditorLevel& l = v.pack.Level(k);
  return std::to_string(k + 1) + ". " + LevelCode(l) + "\nstage " + std::to_string(l.Props.StageNumber) + ", level " +
         std::to_string(l.Props.LevelNumber) + (l.Solution.empty() ? "\nno solution" : "\nhas a solution") +
         (v.proofNotes.count(l.Id) ? "\n" + v.proofNotes.at(l.Id) : "");
}

// A full pack takes no more levels; say so rather than let the button do nothing.
bool RefusedAsFull(EditorView& v) {
  // True means the message was shown and the caller must return before it touches the pack.
  if (!v.pack.Full()) return false;
  ShowError(v, "The pack has " + std::to_string(MaxLevelCount) + " levels, the most the game reads; no level is added.");
  return true;
}

// The rows are rebuilt before the selection is set, since SelectLevel picks a row by its path. The
// index is held to the last level: after deleting index 4 of five, min(4, 3) selects 3. An empty
// pack gets 0, because count - 1 would wrap around in size_t.
void AfterListChange(EditorView& v, size_t select) {
  RefreshLevelList(v);
  SelectLevel(v, std::min(select, v.pack.LevelCount() == 0 ? size_t(0) : v.pack.LevelCount() - 1));
  RefreshTitle(v);
}

void OnAdd(GtkWidget*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  if (RefusedAsFull(v)) return;
  // AddLevel answers with the new level's index, and that one becomes the selection.
  const size_t at = v.pack.AddLevel(v.current);
  AfterListChange(v, at);
}

void OnDuplicate(GtkWidget*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  // The range test comes first, so an empty pack returns quietly and Level() is not asked for an
  // index past the end.
  if (v.current >= v.pack.LevelCount() || RefusedAsFull(v)) return;
  const size_t at = v.pack.DuplicateLevel(v.current);
  AfterListChange(v, at);
}

void OnDelete(GtkWidget*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  if (v.current >= v.pack.LevelCount()) return;
  // A level's picture and solution go with it: ask, though Undo brings it back.
  const std::string code = LevelCode(v.pack.Level(v.current));
  GtkWidget* dialog = gtk_message_dialog_new(GTK_WINDOW(v.window), GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION,
                                             GTK_BUTTONS_NONE, "Delete level %zu (%s)?", v.current + 1, code.c_str());
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog),
                                           "Its picture and solution leave the pack at the next save; Undo brings it back.");
  gtk_dialog_add_buttons(GTK_DIALOG(dialog), "_Cancel", GTK_RESPONSE_CANCEL, "_Delete", GTK_RESPONSE_YES, nullptr);
  const int answer = RunDialog(v, dialog);
  gtk_widget_destroy(dialog);
  // Closing the dialog by other means than the Delete button also counts as no.
  if (answer != GTK_RESPONSE_YES) return;
  v.pack.DeleteLevel(v.current);
  // The index stays put, so the level that followed the deleted one is now selected;
  // AfterListChange steps back by one if it was the last.
  AfterListChange(v, v.current);
}

void OnSelectionChanged(GtkTreeSelection* selection, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  // The signal also fires when RefreshLevelList or SelectLevel changes the rows or the selection;
  // the flag keeps those from coming back here as clicks.
  if (v.updating) return;
  GtkTreeModel* model;
  GtkTreeIter iter;
  if (!gtk_tree_selection_get_selected(selection, &model, &iter)) return;
  GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
  // The index array belongs to the path, so it is read before the path is freed. The list is flat,
  // so the first index is the level's position.
  const size_t index = size_t(gtk_tree_path_get_indices(path)[0]);
  gtk_tree_path_free(path);
  // Selecting the same level again would clear the marked place and end a canvas drag, so it is
  // skipped.
  if (index != v.current) SelectLevel(v, index);
}

// A drag in the list has reordered its rows: put the levels in the same order.
void OnDragEnd(GtkWidget*, GdkDragContext*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  std::vector<int32_t> order;
  GtkTreeIter iter;
  // Reads the ids from top to bottom: with rows 7, 8, 9 and the last one dragged to the top, order
  // becomes 9, 7, 8.
  for (gboolean ok = gtk_tree_model_get_iter_first(GTK_TREE_MODEL(v.levelStore), &iter); ok;
       ok = gtk_tree_model_iter_next(GTK_TREE_MODEL(v.levelStore), &iter)) {
    gint id = 0;
    gtk_tree_model_get(GTK_TREE_MODEL(v.levelStore), &iter, ColumnId, &id, -1);
    order.push_back(id);
  }
  if (v.current >= v.pack.LevelCount()) return RefreshLevelList(v);
  // Remembered before Reorder, because the same level may have another index afterwards; the
  // selection follows the id.
  const int32_t currentId = v.pack.Level(v.current).Id;
  // If the model refuses the order, the rows are rebuilt from the pack, so the list shows the
  // order that is really stored.
  if (!v.pack.Reorder(order)) return RefreshLevelList(v);
  AfterListChange(v, v.pack.IndexOfId(currentId));
}
}  // namespace

GtkWidget* BuildLevelColumn(EditorView& v) {
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 4);
  v.levelStore = gtk_list_store_new(ColumnCount, GDK_TYPE_PIXBUF, G_TYPE_STRING, G_TYPE_INT);
  v.levelList = gtk_tree_view_new_with_model(GTK_TREE_MODEL(v.levelStore));
  gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(v.levelList), FALSE);
  // GTK moves the rows in the store by itself during a drag; the pack learns of it only in
  // OnDragEnd.
  gtk_tree_view_set_reorderable(GTK_TREE_VIEW(v.levelList), TRUE);
  gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(v.levelList), -1, "", gtk_cell_renderer_pixbuf_new(),
                                              "pixbuf", ColumnThumb, nullptr);
  gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(v.levelList), -1, "", gtk_cell_renderer_text_new(),
                                              "text", ColumnText, nullptr);
  // The signals keep the address of v, so the view must outlive these widgets.
  g_signal_connect(gtk_tree_view_get_selection(GTK_TREE_VIEW(v.levelList)), "changed",
                   G_CALLBACK(OnSelectionChanged), &v);
  g_signal_connect(v.levelList, "drag-end", G_CALLBACK(OnDragEnd), &v);
  GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
  // No sideways scrolling: the column grows to fit its widest row, which is why the row texts are
  // broken into short lines.
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroll), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
  gtk_widget_set_size_request(scroll, 210, -1);
  gtk_container_add(GTK_CONTAINER(scroll), v.levelList);
  gtk_box_pack_start(GTK_BOX(box), scroll, TRUE, TRUE, 0);
  GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 2);
  Button(row, "_New level", "Add a level with an empty field after this one", G_CALLBACK(OnAdd), v);
  Button(row, "_Duplicate", "Copy this level", G_CALLBACK(OnDuplicate), v);
  Button(row, "Dele_te", "Remove this level from the pack (asks first)", G_CALLBACK(OnDelete), v);
  gtk_box_pack_start(GTK_BOX(box), row, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), gtk_label_new("Drag a level to reorder."), FALSE, FALSE, 0);
  return box;
}

// Brings the window in line with an undo or redo step the pack has already taken. When nothing was
// done, only the title is refreshed.
void ShowHistoryMove(EditorView& view, const HistoryMove& move) {
  if (move.Done) {
    const size_t count = view.pack.LevelCount();
    size_t k = view.pack.IndexOfId(move.LevelId);
    // The level of the step may no longer be in the pack, as after undoing an add. Then the
    // selection stays near where it was: current 4 with four levels left gives min(4, 3) = 3.
    if (k >= count) k = count == 0 ? 0 : std::min(view.current, count - 1);
    if (move.ListChanged) RefreshLevelList(view);
    // A rebuilt list has lost its selection, so SelectLevel has to run even when k is still
    // current. Otherwise the lighter refresh below is enough, and it keeps the marked place.
    if (move.ListChanged || k != view.current) {
      SelectLevel(view, k);
    } else {
      RefreshThumbnail(view, k);
      RefreshProperties(view);
      gtk_widget_queue_draw(view.canvas);
    }
  }
  RefreshTitle(view);
}

// Redraws one row, its words as well as its picture, so it also serves after a change of code,
// numbers, solution or proof note. The row must already be in the store; without it nothing
// happens.
void RefreshThumbnail(EditorView& view, size_t index) {
  GtkTreeIter iter;
  if (index >= view.pack.LevelCount() ||
      !gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(view.levelStore), &iter, nullptr, gint(index)))
    return;
  GdkPixbuf* full = PixbufOf(view.pack.Level(index).Picture);
  GdkPixbuf* thumb = gdk_pixbuf_scale_simple(full, ThumbSide, ThumbSide, GDK_INTERP_BILINEAR);
  gtk_list_store_set(view.levelStore, &iter, ColumnThumb, thumb, ColumnText, RowText(view, index).c_str(), -1);
  // The store holds its own reference to the thumbnail, so both pixbufs made here are released.
  g_object_unref(thumb);
  g_object_unref(full);
}

void RefreshLevelList(EditorView& view) {
  // Clearing and filling the store may change the selection; with the flag set, OnSelectionChanged
  // ignores that. The old selection is lost, and AfterListChange and ShowHistoryMove set it again
  // through SelectLevel.
  view.updating = true;
  gtk_list_store_clear(view.levelStore);
  for (size_t k = 0; k < view.pack.LevelCount(); ++k) {
    GtkTreeIter iter;
    gtk_list_store_append(view.levelStore, &iter);
    // The row must exist before RefreshThumbnail looks it up by position; the id is written here
    // because RefreshThumbnail leaves that column alone.
    gtk_list_store_set(view.levelStore, &iter, ColumnId, view.pack.Level(k).Id, -1);
    RefreshThumbnail(view, k);
  }
  view.updating = false;
}

// The one place that makes a level current. An index past the end is allowed, as 0 is for an empty
// pack: current is set, but no row is selected.
void SelectLevel(EditorView& view, size_t index) {
  view.current = index;
  view.placeX = view.placeY = -1;
  view.dragging = false;
  if (index < view.pack.LevelCount()) {
    // The flag is a plain bool, not a count, so it is cleared here whatever it was before. Don't
    // call this from code that still relies on it being set.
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
