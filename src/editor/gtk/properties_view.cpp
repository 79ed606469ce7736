// The Level page: the code, the numbers (one spin button per row of the model's
// property table), the tools and the four panel lines with their measured widths and
// a preview of the hint panel. Every change goes to the pack model, which checks it.
#include <iterator>
#include <string>

#include "editor/gtk/editor_view.h"
#include "editor/hint_preview.h"
#include "editor/level_properties.h"
#include "levelpack/panel_text.h"
#include "platform/sdl/cp1250_text.h"

namespace {
// Runs on every keystroke, and also when OnSuggestCode fills the entry. RefreshProperties and
// OnCodeLeft set updating while they write the field, so their text is not taken for typing.
void OnCodeChanged(GtkEditable*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  if (v.updating || v.current >= v.pack.LevelCount()) return;
  std::string error;
  const std::string typed = gtk_entry_get_text(GTK_ENTRY(v.codeEntry));
  // A code takes the stored one's place only once it is valid; until then it is red.
  GtkStyleContext* style = gtk_widget_get_style_context(v.codeEntry);
  if (v.pack.SetProperty(v.current, "code", typed, error, true)) {
    gtk_style_context_remove_class(style, GTK_STYLE_CLASS_ERROR);
    gtk_label_set_markup(GTK_LABEL(v.codeNote), "<span foreground='#2a7a2a'>ok</span>");
    // The row's text in the level list contains the code.
    RefreshThumbnail(v, v.current);
    RefreshTitle(v);
  } else {
    gtk_style_context_add_class(style, GTK_STYLE_CLASS_ERROR);
    // The label reads its text as markup, so a character such as < in the message must be escaped
    // first. The escaped copy is ours to free.
    gchar* escaped = g_markup_escape_text(error.c_str(), -1);
    gtk_label_set_markup(GTK_LABEL(v.codeNote), (std::string("<span foreground='#b00000'>") + escaped +
                                                 " (suggested: " + SuggestLevelCode(v.pack.Levels()) + ")</span>")
                                                    .c_str());
    g_free(escaped);
  }
}

// Leaving the code field: a code that was never valid goes, and the stored one is back.
gboolean OnCodeLeft(GtkWidget*, GdkEvent*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  // Comes before the range test, so typing ends even when no level is current.
  v.pack.EndTyping();
  gtk_style_context_remove_class(gtk_widget_get_style_context(v.codeEntry), GTK_STYLE_CLASS_ERROR);
  if (v.current >= v.pack.LevelCount()) return FALSE;
  const std::string stored = LevelCode(v.pack.Level(v.current));
  // If the entry already shows the stored code, nothing is written and the "ok" note stays.
  if (stored != gtk_entry_get_text(GTK_ENTRY(v.codeEntry))) {
    // Without the flag, putting the text back would run OnCodeChanged and count as a new edit.
    v.updating = true;
    gtk_entry_set_text(GTK_ENTRY(v.codeEntry), stored.c_str());
    v.updating = false;
    gtk_label_set_text(GTK_LABEL(v.codeNote), "");
  }
  // FALSE lets GTK's own focus handling go on, which the entry needs to end its focused state.
  return FALSE;
}

void OnSuggestCode(GtkWidget*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  // Only the entry is filled here; its "changed" signal leads to OnCodeChanged, which checks and
  // stores the code like a typed one.
  gtk_entry_set_text(GTK_ENTRY(v.codeEntry), SuggestLevelCode(v.pack.Levels()).c_str());
}

// Shared by the number and text fields. While RefreshProperties fills the page it returns at once,
// so showing a level does not write to the pack.
void SetProperty(EditorView& v, const std::string& key, const std::string& value) {
  if (v.updating || v.current >= v.pack.LevelCount()) return;
  std::string error;
  if (v.pack.SetProperty(v.current, key, value, error, true)) RefreshTitle(v);
}

// Leaving a field ends its typing: the next change there is an undo step of its own.
gboolean OnFieldLeft(GtkWidget*, GdkEvent*, gpointer data) {
  static_cast<EditorView*>(data)->pack.EndTyping();
  return FALSE;
}

void OnNumberChanged(GtkSpinButton* spin, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  // One handler serves all the spin buttons. numberSpins[i] is made from NumberProperties[i], so
  // the position of the widget that sent the signal gives the key.
  for (size_t i = 0; i < std::size(NumberProperties); ++i) {
    if (GTK_WIDGET(spin) == v.numberSpins[i])
      SetProperty(v, NumberProperties[i].Key, std::to_string(gtk_spin_button_get_value_as_int(spin)));
  }
  // The stage and level numbers are part of the row's text.
  RefreshThumbnail(v, v.current);
}

void OnToolsChanged(GtkEditable*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  if (v.updating || v.current >= v.pack.LevelCount()) return;
  std::string error;
  const std::string text = gtk_entry_get_text(GTK_ENTRY(v.toolsEntry));
  // The text is checked as it is typed, as the code is, but a refusal is explained in the tooltip
  // instead of a note.
  if (v.pack.SetProperty(v.current, "tools", text, error, true)) {
    RefreshTitle(v);
    // Takes away the message of an earlier refusal.
    gtk_widget_set_tooltip_text(v.toolsEntry, nullptr);
    gtk_style_context_remove_class(gtk_widget_get_style_context(v.toolsEntry), "error");
  } else {
    gtk_widget_set_tooltip_text(v.toolsEntry, error.c_str());
    gtk_style_context_add_class(gtk_widget_get_style_context(v.toolsEntry), "error");
  }
}

// Measures and draws the lines as the pack holds them, not as the entries show them, so it must
// run after the change has been stored.
void RefreshHints(EditorView& v) {
  if (v.current >= v.pack.LevelCount()) return;
  const auto& texts = v.pack.Level(v.current).Props.Texts;
  for (size_t i = 0; i < 4; ++i) {
    const PanelLineFit fit = MeasurePanelLine(texts[i]);
    std::string note = std::to_string(fit.Width) + " / " + std::to_string(PanelTextRoom) + " px";
    if (!fit.Error.empty()) note = fit.Error;
    // Fits alone decides the colour; the note is the width against the room, or the measuring
    // error in its place.
    const std::string markup = fit.Fits ? "<small>" + note + "</small>"
                                        : "<small><span foreground='#b00000'>" + note + " too wide</span></small>";
    gtk_label_set_markup(GTK_LABEL(v.textNotes[i]), markup.c_str());
  }
  Bitmap32 preview;
  std::string error;
  // On failure the function returns before the image is touched, so the last picture stays.
  if (!RenderHintPreview(texts, preview, error)) return;
  GdkPixbuf* pixbuf = PixbufOf(preview);
  gtk_image_set_from_pixbuf(GTK_IMAGE(v.hintPreview), pixbuf);
  // The image widget keeps its own reference.
  g_object_unref(pixbuf);
}

void OnTextChanged(GtkEditable* editable, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  // The entries are counted from 0 and the keys from 1: the first entry writes "text1", the last
  // "text4".
  for (size_t i = 0; i < 4; ++i) {
    if (GTK_WIDGET(editable) == v.textEntries[i])
      SetProperty(v, "text" + std::to_string(i + 1), gtk_entry_get_text(GTK_ENTRY(editable)));
  }
  RefreshHints(v);
}
}  // namespace

// Creates the widgets and connects their signals but leaves the fields empty; RefreshProperties
// fills them for the current level. The handlers keep the address of v, so it must outlive the
// grid.
GtkWidget* BuildProperties(EditorView& v) {
  GtkWidget* grid = gtk_grid_new();
  gtk_grid_set_row_spacing(GTK_GRID(grid), 2);
  gtk_grid_set_column_spacing(GTK_GRID(grid), 6);
  int row = 0;
  // Puts a label in the left column without moving on to the next row. The field attached after it
  // does row++, so label() has to be called first for the two to share a row.
  const auto label = [&](const char* text) {
    GtkWidget* l = gtk_label_new(text);
    gtk_label_set_xalign(GTK_LABEL(l), 0);
    gtk_grid_attach(GTK_GRID(grid), l, 0, row, 1, 1);
  };
  label("Code");
  v.codeEntry = gtk_entry_new();
  gtk_entry_set_max_length(GTK_ENTRY(v.codeEntry), 12);
  g_signal_connect(v.codeEntry, "changed", G_CALLBACK(OnCodeChanged), &v);
  g_signal_connect(v.codeEntry, "focus-out-event", G_CALLBACK(OnCodeLeft), &v);
  GtkWidget* codeRow = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 2);
  gtk_box_pack_start(GTK_BOX(codeRow), v.codeEntry, TRUE, TRUE, 0);
  GtkWidget* suggest = gtk_button_new_with_label("Suggest");
  g_signal_connect(suggest, "clicked", G_CALLBACK(OnSuggestCode), &v);
  gtk_box_pack_start(GTK_BOX(codeRow), suggest, FALSE, FALSE, 0);
  gtk_grid_attach(GTK_GRID(grid), codeRow, 1, row++, 1, 1);
  v.codeNote = gtk_label_new("");
  // Wrapping and a width limit keep a long error message from widening the whole page.
  gtk_label_set_line_wrap(GTK_LABEL(v.codeNote), TRUE);
  gtk_label_set_max_width_chars(GTK_LABEL(v.codeNote), 40);
  gtk_grid_attach(GTK_GRID(grid), v.codeNote, 0, row++, 2, 1);
  for (size_t i = 0; i < std::size(NumberProperties); ++i) {
    label(NumberProperties[i].Label);
    // The limits come from the property table, so the widget itself holds the number in range. The
    // signals are connected only afterwards, so setting up the button sends nothing to the pack.
    v.numberSpins[i] = gtk_spin_button_new_with_range(NumberProperties[i].Min, NumberProperties[i].Max, 1);
    g_signal_connect(v.numberSpins[i], "value-changed", G_CALLBACK(OnNumberChanged), &v);
    g_signal_connect(v.numberSpins[i], "focus-out-event", G_CALLBACK(OnFieldLeft), &v);
    gtk_grid_attach(GTK_GRID(grid), v.numberSpins[i], 1, row++, 1, 1);
  }
  label("Tools");
  v.toolsEntry = gtk_entry_new();
  gtk_widget_set_tooltip_text(v.toolsEntry, "in inventory order");
  g_signal_connect(v.toolsEntry, "changed", G_CALLBACK(OnToolsChanged), &v);
  g_signal_connect(v.toolsEntry, "focus-out-event", G_CALLBACK(OnFieldLeft), &v);
  gtk_grid_attach(GTK_GRID(grid), v.toolsEntry, 1, row++, 1, 1);
  std::string names;
  // Joins the names with single spaces, the same form in which RefreshProperties writes a level's
  // tools into the entry.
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
    g_signal_connect(v.textEntries[i], "focus-out-event", G_CALLBACK(OnFieldLeft), &v);
    gtk_grid_attach(GTK_GRID(grid), v.textEntries[i], 1, row++, 1, 1);
    v.textNotes[i] = gtk_label_new("");
    gtk_label_set_xalign(GTK_LABEL(v.textNotes[i]), 1);
    // The note has no label of its own; it goes under its entry in the same column.
    gtk_grid_attach(GTK_GRID(grid), v.textNotes[i], 1, row++, 1, 1);
  }
  v.hintPreview = gtk_image_new();
  gtk_grid_attach(GTK_GRID(grid), v.hintPreview, 0, row++, 2, 1);
  return grid;
}

// Answers with the same keys that SetProperty takes, so the caller learns which property is being
// edited. The answer is empty when no widget has the focus or the focus is outside these fields.
std::string FocusedPropertyKey(EditorView& view) {
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(view.window));
  if (focus == nullptr) return "";
  if (focus == view.codeEntry) return "code";
  if (focus == view.toolsEntry) return "tools";
  for (size_t i = 0; i < std::size(NumberProperties); ++i)
    if (focus == view.numberSpins[i]) return NumberProperties[i].Key;
  for (size_t i = 0; i < view.textEntries.size(); ++i)
    if (focus == view.textEntries[i]) return "text" + std::to_string(i + 1);
  return "";
}

// Copies the current level into the fields. The updating flag is held for the whole fill: each
// write may send "changed", and a handler that took it for an edit would change the level while
// its values are still being read.
void RefreshProperties(EditorView& view) {
  if (view.current >= view.pack.LevelCount()) return;
  view.updating = true;
  const EditorLevel& l = view.pack.Level(view.current);
  gtk_entry_set_text(GTK_ENTRY(view.codeEntry), LevelCode(l).c_str());
  // OnCodeChanged does not act during the fill, so the red mark and the note of the previous level
  // are cleared here.
  gtk_style_context_remove_class(gtk_widget_get_style_context(view.codeEntry), GTK_STYLE_CLASS_ERROR);
  gtk_label_set_text(GTK_LABEL(view.codeNote), "");
  for (size_t i = 0; i < std::size(NumberProperties); ++i)
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(view.numberSpins[i]), l.Props.*NumberProperties[i].Member);
  std::string tools;
  // The tools are stored as numbers and shown as names, in stored order with single spaces between
  // them.
  for (const int32_t t : l.Props.Tools) tools += (tools.empty() ? "" : " ") + ToolNameOf(t);
  gtk_entry_set_text(GTK_ENTRY(view.toolsEntry), tools.c_str());
  for (size_t i = 0; i < 4; ++i)
    gtk_entry_set_text(GTK_ENTRY(view.textEntries[i]), Cp1250ToUtf8(l.Props.Texts[i]).c_str());
  view.updating = false;
  // Called directly, because an entry whose text did not change sends no signal and the notes
  // would still belong to the last level.
  RefreshHints(view);
}
