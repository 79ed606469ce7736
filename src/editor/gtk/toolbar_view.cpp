// The toolbar: open, save and export the pack, undo and redo, and start
// a check, a play or a proof.
#include <filesystem>
#include <string>
#include <vector>

#include "editor/gtk/editor_view.h"

namespace {
// Returns an empty string when the user cancels, closes the dialog or no file name can be had, and
// the callers take that as "do nothing". Only the save action gets the overwrite question and a
// proposed name.
std::string ChooseFile(EditorView& v, GtkFileChooserAction action, const char* title, const char* accept) {
  GtkWidget* dialog = gtk_file_chooser_dialog_new(title, GTK_WINDOW(v.window), action, "_Cancel",
                                                  GTK_RESPONSE_CANCEL, accept, GTK_RESPONSE_ACCEPT, nullptr);
  if (action == GTK_FILE_CHOOSER_ACTION_SAVE) {
    gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialog), TRUE);
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), "pack.txt");
  }
  std::string path;
  if (RunDialog(v, dialog) == GTK_RESPONSE_ACCEPT) {
    // GTK hands over a newly allocated string, so it is copied and then freed. It is null when the
    // choice has no local path, and a std::string must not be built from null; g_free accepts
    // null.
    char* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
    if (name != nullptr) path = name;
    g_free(name);
  }
  gtk_widget_destroy(dialog);
  return path;
}

// The title is refreshed only after a successful save; a failure shows the pack's message and
// leaves the title as it was.
void SaveTo(EditorView& v, const std::string& path) {
  std::string error;
  if (!v.pack.Save(path, error)) {
    ShowError(v, error);
    return;
  }
  RefreshTitle(v);
}

// The chooser appears only while the pack has no source path. Cancelling it saves nothing.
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

// The unsaved changes are settled before the chooser opens, because OpenPath replaces the pack
// without asking.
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

// Problems found on the way do not make the export fail: they are listed under the success
// message, and the dialog then becomes a warning. Only a false result from Export counts as
// failure.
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
  // The text goes in as an argument of "%s", so a percent sign in the folder name or in a problem
  // is not read as a format.
  GtkWidget* dialog = gtk_message_dialog_new(GTK_WINDOW(v.window), GTK_DIALOG_MODAL,
                                             problems.empty() ? GTK_MESSAGE_INFO : GTK_MESSAGE_WARNING,
                                             GTK_BUTTONS_OK, "%s", text.c_str());
  RunDialog(v, dialog);
  gtk_widget_destroy(dialog);
}

// Undo and redo take the pack's last change. In a property field (Ctrl+Z while
// typing) they take only that field's last change, never a stroke on the field.
void StepHistory(EditorView& v, bool undo) {
  // An empty key means that no property field has the focus, which selects the pack-wide history;
  // otherwise the step is limited to that key on the current level.
  const std::string key = FocusedPropertyKey(v);
  const HistoryMove move = key.empty() ? (undo ? v.pack.Undo() : v.pack.Redo())
                                       : (undo ? v.pack.UndoProperty(v.current, key)
                                               : v.pack.RedoProperty(v.current, key));
  ShowHistoryMove(v, move);
}

void OnUndo(GtkWidget*, gpointer data) { StepHistory(*static_cast<EditorView*>(data), true); }
void OnRedo(GtkWidget*, gpointer data) { StepHistory(*static_cast<EditorView*>(data), false); }

// The key emits the button's own "clicked" signal, so it runs the same handler as the mouse. The
// keys work once the accelerator group is attached to a window.
void Accelerate(GtkWidget* button, GtkAccelGroup* accel, guint key, GdkModifierType mods = GDK_CONTROL_MASK) {
  gtk_widget_add_accelerator(button, "clicked", accel, key, mods, GTK_ACCEL_VISIBLE);
}
}  // namespace

// The handlers receive the view as their untyped data pointer and cast it back, so the view must
// outlive the toolbar.
GtkWidget* BuildToolbar(EditorView& v, GtkAccelGroup* accel) {
  GtkWidget* bar = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
  gtk_container_set_border_width(GTK_CONTAINER(bar), 4);
  Accelerate(Button(bar, "_Open…", "Open a pack source (pack.txt)", G_CALLBACK(OnOpen), v), accel, GDK_KEY_o);
  Button(bar, "Open _folder…", "Open a game folder (palyak.dat and its pictures)", G_CALLBACK(OnOpenFolder), v);
  Accelerate(Button(bar, "_Save", "Save the pack source and its pictures", G_CALLBACK(OnSave), v), accel, GDK_KEY_s);
  Button(bar, "Save _as…", "Save the pack source somewhere else", G_CALLBACK(OnSaveAs), v);
  Button(bar, "_Export…", "Build a game folder from the pack (vamo-levels pack)", G_CALLBACK(OnExport), v);
  gtk_box_pack_start(GTK_BOX(bar), gtk_separator_new(GTK_ORIENTATION_VERTICAL), FALSE, FALSE, 4);
  // The undo and redo buttons are kept in the view, unlike the others, so code holding the view
  // can reach them later.
  v.undoButton = Button(bar, "_Undo", "Undo the last change to the pack (in a property field: to that field)", G_CALLBACK(OnUndo), v);
  Accelerate(v.undoButton, accel, GDK_KEY_z);
  v.redoButton = Button(bar, "_Redo", "Redo", G_CALLBACK(OnRedo), v);
  Accelerate(v.redoButton, accel, GDK_KEY_y);
  gtk_box_pack_start(GTK_BOX(bar), gtk_separator_new(GTK_ORIENTATION_VERTICAL), FALSE, FALSE, 4);
  // The plus turns the lambda, which captures nothing, into a plain function pointer that
  // G_CALLBACK can cast.
  Button(bar, "_Check", "List the problems vamo-levels check finds", G_CALLBACK(+[](GtkWidget*, gpointer d) {
           RunCheck(*static_cast<EditorView*>(d));
         }), v);
  Button(bar, "_Play", "Play this level in the game window; a win becomes its solution",
         G_CALLBACK(+[](GtkWidget*, gpointer d) { RunPlay(*static_cast<EditorView*>(d)); }), v);
  Button(bar, "Pro_ve", "Prove the solution (vamo-levels prove) and search for shortcuts (vamo-levels probe)",
         G_CALLBACK(+[](GtkWidget*, gpointer d) { RunProve(*static_cast<EditorView*>(d)); }), v);
  return bar;
}

// True means the caller may replace the pack: nothing was modified, the user chose to discard, or
// the save succeeded.
bool AskToDiscard(EditorView& v) {
  if (!v.pack.Modified()) return true;
  GtkWidget* dialog = gtk_message_dialog_new(GTK_WINDOW(v.window), GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION,
                                             GTK_BUTTONS_NONE, "The pack has changes that are not saved.");
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "Save them before going on?");
  gtk_dialog_add_buttons(GTK_DIALOG(dialog), "_Cancel", GTK_RESPONSE_CANCEL, "_Discard", GTK_RESPONSE_NO, "_Save",
                         GTK_RESPONSE_YES, nullptr);
  const int answer = RunDialog(v, dialog);
  gtk_widget_destroy(dialog);
  if (answer == GTK_RESPONSE_NO) return true;
  // Closing the dialog gives neither answer and so counts as Cancel.
  if (answer != GTK_RESPONSE_YES) return false;
  std::string path = v.pack.SourcePath(), error;
  if (path.empty()) path = ChooseFile(v, GTK_FILE_CHOOSER_ACTION_SAVE, "Save the pack source", "_Save");
  // Cancelling the file chooser also cancels the action that asked, so the changes are kept.
  if (path.empty()) return false;
  if (!v.pack.Save(path, error)) {
    ShowError(v, error);
    return false;
  }
  return true;
}

// The new pack is loaded into a local object and moved into the view only on success, so a failed
// open leaves the current pack in place.
void OpenPath(EditorView& view, const std::string& path) {
  EditorPack pack;
  std::string error;
  std::error_code ec;
  // With an error code the test does not throw. A path that does not exist gives false and goes to
  // OpenSource, whose message is then shown.
  const bool folder = std::filesystem::is_directory(path, ec);
  if (!(folder ? pack.OpenGameFolder(path, view.programs, error) : pack.OpenSource(path, error))) {
    ShowError(view, "Cannot open " + path + ":\n" + error);
    return;
  }
  // The calls below work on the view, so they must come after it holds the new pack.
  view.pack = std::move(pack);
  ClearProblems(view);
  RefreshLevelList(view);
  SelectLevel(view, 0);
  RefreshTitle(view);
}
