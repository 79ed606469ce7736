// The Proof page beside the field: what `vamo-levels prove` and `probe` found for the
// level, each shortcut with a button that replays it, and the game screen at its win.
#include <gtk/gtk.h>

#include "editor/gtk/editor_view.h"
#include "editor/level_properties.h"

namespace {
// Side of the shortcut's game screen on the page (the replay writes 600 x 600).
constexpr int ShotSide = 340;
// A level with several tools can have a hundred wins; the page lists the first ones.
constexpr size_t ShownShortcuts = 20;

// GTK hands out a fresh list of the children, so destroying them during the walk does not disturb
// it. g_list_free then releases the list nodes alone.
void Clear(GtkWidget* container) {
  GList* children = gtk_container_get_children(GTK_CONTAINER(container));
  for (GList* c = children; c != nullptr; c = c->next) gtk_widget_destroy(GTK_WIDGET(c->data));
  g_list_free(children);
}

// The 44-character cap limits the label's natural width, so a long text wraps instead of widening
// the page.
GtkWidget* WrappedLabel(const std::string& text) {
  GtkWidget* label = gtk_label_new(text.c_str());
  gtk_label_set_xalign(GTK_LABEL(label), 0);
  gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
  gtk_label_set_max_width_chars(GTK_LABEL(label), 44);
  return label;
}

// The number kept on the button is a position in the proof's full shortcut list, not the row on
// the page. RunShortcut checks it against the stored result again before using it.
void OnPlayShortcut(GtkButton* button, gpointer data) {
  const size_t index = size_t(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(button), "shortcut")));
  RunShortcut(*static_cast<EditorView*>(data), index);
}

// Two lines per shortcut: with Collected 20, Goal 25 and Frame 512 the second begins "20/25 at
// frame 512". The removed tool is named only when there is one.
std::string ShortcutText(const Shortcut& s) {
  std::string text = s.Family + (s.OneAction ? " (one action)" : "") + ": " + s.Label + "\n" +
                     std::to_string(s.Collected) + "/" + std::to_string(s.Goal) + " at frame " +
                     std::to_string(s.Frame) + ", " + s.AfterFlow + " after the flow starts";
  if (!s.RemovedTool().empty()) text += ", without " + s.RemovedTool();
  return text;
}

// One-action wins first: they are the cheapest and the most worrying.
void ShowShortcuts(EditorView& v, const std::vector<Shortcut>& shortcuts) {
  // Holds indices rather than copies, because Play needs the position in the original list. Pass 0
  // takes the one-action wins and pass 1 the rest, each in list order: flags no, yes, no, yes give
  // 1, 3, 0, 2.
  std::vector<size_t> order;
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < shortcuts.size(); ++i)
      if (shortcuts[i].OneAction == (pass == 0)) order.push_back(i);
  // Cut after the ordering, so a one-action win late in the list still gets its place among the
  // 20.
  if (order.size() > ShownShortcuts) order.resize(ShownShortcuts);
  for (const size_t i : order) {
    GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
    GtkWidget* play = gtk_button_new_with_label("Play");
    gtk_widget_set_tooltip_text(play, "replay this shortcut and show the game screen at its win");
    gtk_widget_set_valign(play, GTK_ALIGN_CENTER);
    g_object_set_data(G_OBJECT(play), "shortcut", GINT_TO_POINTER(int(i)));
    g_signal_connect(play, "clicked", G_CALLBACK(OnPlayShortcut), &v);
    gtk_box_pack_start(GTK_BOX(row), play, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(row), WrappedLabel(ShortcutText(shortcuts[i])), TRUE, TRUE, 0);
    // New GTK widgets start hidden; the rows appear with the gtk_widget_show_all at the end of
    // ShowProof.
    gtk_box_pack_start(GTK_BOX(v.shortcutList), row, FALSE, FALSE, 0);
  }
}
}  // namespace

// Must run before ShowProof and ShowShortcutScreen, which use the widgets stored in the view here
// without testing them. The page starts without a text; ShowProof fills it.
GtkWidget* BuildProofPage(EditorView& v) {
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
  v.proofText = WrappedLabel("");
  gtk_label_set_selectable(GTK_LABEL(v.proofText), TRUE);
  gtk_box_pack_start(GTK_BOX(box), v.proofText, FALSE, FALSE, 0);
  // The replayed shortcut's screen above the list, where it is seen without scrolling.
  v.shortcutCaption = WrappedLabel("");
  gtk_box_pack_start(GTK_BOX(box), v.shortcutCaption, FALSE, FALSE, 0);
  v.shortcutPicture = gtk_image_new();
  gtk_widget_set_halign(v.shortcutPicture, GTK_ALIGN_START);
  gtk_box_pack_start(GTK_BOX(box), v.shortcutPicture, FALSE, FALSE, 0);
  // Shown only once a shortcut was replayed.
  gtk_widget_set_no_show_all(v.shortcutCaption, TRUE);
  // ShowProof ends with gtk_widget_show_all on the whole page, which would bring up the empty
  // caption and picture without these two flags.
  gtk_widget_set_no_show_all(v.shortcutPicture, TRUE);
  v.shortcutList = gtk_box_new(GTK_ORIENTATION_VERTICAL, 4);
  gtk_box_pack_start(GTK_BOX(box), v.shortcutList, FALSE, FALSE, 0);
  v.proofPage = box;
  return box;
}

// Rebuilds the page from v.proof and drops the last replay's caption and picture. It has three
// states: no proof for the selected level, a proof still running, and a finished one. RunProve
// calls it at the start and again when the result is in.
void ShowProof(EditorView& v) {
  Clear(v.shortcutList);
  gtk_label_set_text(GTK_LABEL(v.shortcutCaption), "");
  gtk_image_clear(GTK_IMAGE(v.shortcutPicture));
  gtk_widget_hide(v.shortcutCaption);
  gtk_widget_hide(v.shortcutPicture);
  // The bounds test comes first, since Level must not be asked for a missing index. Matching by id
  // instead of position keeps a proof from showing under another level that took the same place.
  const bool ofThisLevel = v.current < v.pack.LevelCount() && v.proof.levelId == v.pack.Level(v.current).Id;
  std::string headline, text;
  if (!ofThisLevel) {
    headline = "Not proven yet.";
    text = "Prove runs the level's solution with `vamo-levels prove` (two seeds, its input a little "
           "early and late, water to spare, not won without the player) and searches for cheap wins "
           "with `vamo-levels probe`.";
  } else if (!v.proof.finished) {
    headline = text = "Proving " + v.proof.code + "…";
  } else {
    const ProofResult& r = v.proof.result;
    headline = "Level " + v.proof.code + ": " + r.Note() + ".";
    text = r.Text();
    // With 35 shortcuts the text says "The first 20 of 35"; with exactly 20 it takes the shorter
    // sentence, and with none it adds nothing.
    const size_t count = r.Probe.Shortcuts.size();
    if (count > ShownShortcuts)
      text += "\nThe first " + std::to_string(ShownShortcuts) + " of " + std::to_string(count) +
              " shortcuts, one-action wins first (Play replays one):";
    else if (count > 0)
      text += "\nShortcuts, one-action wins first (Play replays one):";
    ShowShortcuts(v, r.Probe.Shortcuts);
  }
  // The headline goes to the label from BuildResults and the full text to the Proof page, so both
  // must have been built.
  gtk_label_set_text(GTK_LABEL(v.proofLabel), headline.c_str());
  gtk_label_set_text(GTK_LABEL(v.proofText), text.c_str());
  gtk_widget_show_all(v.proofPage);
}

// The old picture is taken away before the early returns, so a new caption never stands beside the
// screen of another replay. An empty png means there is a caption and no picture.
void ShowShortcutScreen(EditorView& v, const std::string& caption, const std::string& png) {
  gtk_label_set_text(GTK_LABEL(v.shortcutCaption), caption.c_str());
  gtk_widget_show(v.shortcutCaption);
  // The Play button may be far down the list while the picture sits above it, so the page scrolls
  // back to its top. Outside a scrolled window there is no ancestor and the step is skipped.
  if (GtkWidget* scroll = gtk_widget_get_ancestor(v.proofPage, GTK_TYPE_SCROLLED_WINDOW)) {
    GtkAdjustment* a = gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(scroll));
    gtk_adjustment_set_value(a, gtk_adjustment_get_lower(a));
  }
  gtk_image_clear(GTK_IMAGE(v.shortcutPicture));
  gtk_widget_hide(v.shortcutPicture);
  if (png.empty()) return;
  GError* error = nullptr;
  // Scales to fit a 340 x 340 box and keeps the proportions, so a 600 x 600 screen becomes 340 x
  // 340.
  GdkPixbuf* shot = gdk_pixbuf_new_from_file_at_scale(png.c_str(), ShotSide, ShotSide, TRUE, &error);
  if (shot == nullptr) {
    gtk_label_set_text(GTK_LABEL(v.shortcutCaption),
                       (caption + "\n(no picture: " + (error ? error->message : "unreadable") + ")").c_str());
    // A GError belongs to the caller; it is freed after its message was copied into the caption.
    if (error) g_error_free(error);
    return;
  }
  gtk_image_set_from_pixbuf(GTK_IMAGE(v.shortcutPicture), shot);
  gtk_widget_show(v.shortcutPicture);
  // The image holds its own reference, so ours is given back.
  g_object_unref(shot);
}

// Makes the progress bar shared by play, proof and replay, the headline label that ShowProof
// writes, and the list that ShowProblems fills. They must exist before any of those run.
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
