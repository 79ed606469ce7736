// The editor's main window: it lays out the views (toolbar, level list, canvas, the
// Paint, Level and Proof pages, the results below) and holds what they share.
#include <cstdio>
#include <filesystem>
#include <string>

#include "editor/gtk/editor_view.h"
#include "platform/sdl/sdl_platform.h"
#include "presentation/sdl/artwork_loader.h"

namespace {
// Builds the main window from the views' widgets and runs the editor from start to exit.
// RunEditorWindow sets up GTK, then SDL and the artwork, builds the window around one EditorView,
// makes sure there is a level to show and enters the main loop. Closing the window asks about
// unsaved changes first; its destruction ends the loop, after which background work is stopped and
// SDL shut down. The dialog, button, title and pixbuf helpers are shared with the other views.
gboolean OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  // TRUE tells GTK the event is handled and keeps the window open; FALSE lets it destroy the
  // window, which quits the main loop.
  return AskToDiscard(v) ? FALSE : TRUE;
}
}  // namespace

GdkPixbuf* PixbufOf(const Bitmap32& p) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, p.Width, p.Height);
  // Rows may be padded, so the stride can exceed width * 3. With a stride of 16 for 5 pixels,
  // pixel (2, 1) starts at byte 1 * 16 + 2 * 3 = 22.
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

// An underscore in `label` marks the Alt key shortcut. The signal keeps the view's address, so the
// view must outlive the button.
GtkWidget* Button(GtkWidget* box, const char* label, const char* tip, GCallback callback, EditorView& v) {
  GtkWidget* b = gtk_button_new_with_mnemonic(label);
  gtk_widget_set_tooltip_text(b, tip);
  g_signal_connect(b, "clicked", callback, &v);
  gtk_box_pack_start(GTK_BOX(box), b, FALSE, FALSE, 0);
  return b;
}

void ShowError(EditorView& view, const std::string& text) {
  // The text goes through "%s" because the argument is a printf format: a percent sign in a file
  // name must not be read as one.
  GtkWidget* dialog = gtk_message_dialog_new(GTK_WINDOW(view.window), GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                             GTK_BUTTONS_OK, "%s", text.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), "Vamo level editor");
  RunDialog(view, dialog);
  // gtk_dialog_run leaves the dialog alive, so whoever called RunDialog destroys it.
  gtk_widget_destroy(dialog);
}

int RunDialog(EditorView& view, GtkWidget* dialog) {
  // The game window Play started is another program's, often on top: the dialog is
  // the editor's own (transient, centred on it) and is raised above both, kept above
  // while the game runs.
  gtk_window_set_transient_for(GTK_WINDOW(dialog), GTK_WINDOW(view.window));
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER_ON_PARENT);
  // gameWatch is nonzero while the timer watches a running game.
  gtk_window_set_keep_above(GTK_WINDOW(dialog), view.gameWatch != 0);
  // Raised and focused once it is on the screen (before that the request is lost).
  g_signal_connect(dialog, "map-event", G_CALLBACK(+[](GtkWidget* w, GdkEvent*, gpointer) -> gboolean {
                     gtk_window_present(GTK_WINDOW(w));
                     return FALSE;
                   }),
                   nullptr);
  // Blocks the caller in a nested main loop until the author answers; timers and redraws still run
  // meanwhile.
  return gtk_dialog_run(GTK_DIALOG(dialog));
}

void RefreshTitle(EditorView& view) {
  const std::string name =
      view.pack.SourcePath().empty() ? "unsaved pack" : std::filesystem::path(view.pack.SourcePath()).string();
  const std::string title = std::string(view.pack.Modified() ? "*" : "") + name + " — Vamo level editor";
  gtk_window_set_title(GTK_WINDOW(view.window), title.c_str());
  RefreshEditButtons(view);
}

void BuildEditorWindow(EditorView& v) {
  v.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(v.window), 1480, 1000);
  g_signal_connect(v.window, "delete-event", G_CALLBACK(OnDeleteEvent), &v);
  // Without this gtk_main would keep running after the window is gone.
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
  // The canvas alone takes the spare width; the level list and the side pages keep their own.
  gtk_box_pack_start(GTK_BOX(middle), canvasScroll, TRUE, TRUE, 0);
  // Painting and the level's properties each on their own page, so that both fit
  // beside the field without scrolling.
  GtkWidget* side = gtk_notebook_new();
  const auto page = [&](GtkWidget* content, const char* title) {
    GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
    // Pages never scroll sideways, so a page's content sets the least width; they scroll down when
    // the window is low.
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
  // The canvas handlers write to this label though they are connected earlier; mouse events cannot
  // reach the canvas until the window is shown.
  v.status = gtk_label_new("");
  gtk_label_set_xalign(GTK_LABEL(v.status), 0);
  gtk_widget_set_margin_start(v.status, 6);
  gtk_box_pack_start(GTK_BOX(outer), v.status, FALSE, FALSE, 2);
  gtk_container_add(GTK_CONTAINER(v.window), outer);
  WatchProblems(v);
}

int RunEditorWindow(int argc, char** argv, const CompanionPrograms& programs) {
  // GTK removes the options it knows from argv, so argv[1] below is what remains for the editor.
  // Failure is returned, not fatal, which leaves room for the message.
  if (!gtk_init_check(&argc, &argv)) {
    fprintf(stderr, "vamo-editor: cannot open the display\n");
    return 1;
  }
  std::string error;
  // The artwork is loaded only once SDL is set up; either failure leaves its reason in `error`.
  if (!InitSdlPlatform(error) || !LoadArtwork(error)) {
    fprintf(stderr, "vamo-editor: %s\n", error.c_str());
    return 1;
  }
  // Lives on this stack frame until after FinishWork, since the signal handlers hold its address.
  EditorView view;
  view.programs = programs;
  BuildEditorWindow(view);
  if (argc > 1) {
    OpenPath(view, argv[1]);
  }
  // Covers a start without a path and an open that left the pack empty, so that SelectLevel below
  // has a level 0.
  if (view.pack.LevelCount() == 0) view.pack.AddLevel(0);
  RefreshLevelList(view);
  SelectLevel(view, 0);
  RefreshTitle(view);
  gtk_widget_show_all(view.window);
  gtk_main();
  // Must run before `view` goes out of scope: destroying a std::thread that is still joinable ends
  // the program.
  FinishWork(view);
  ShutdownSdlPlatform();
  return 0;
}
