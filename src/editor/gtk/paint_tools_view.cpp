// The Paint page: the drawing tools, the brush size, the zoom and the palette of the
// field's colour classes.
#include <string>

#include "editor/field_palette.h"
#include "editor/gtk/editor_view.h"

namespace {
// Turns the packed order, red lowest, into the 0xRRGGBBAA that gdk_pixbuf_fill expects: 33023
// (255, 128, 0) becomes 0xFF8000FF. The image widget holds its own reference, so the pixbuf is
// released here.
GtkWidget* Swatch(int32_t packed) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 16, 16);
  gdk_pixbuf_fill(pixbuf, (guint32(packed & 255) << 24) | (guint32((packed >> 8) & 255) << 16) |
                              (guint32((packed >> 16) & 255) << 8) | 0xFF);
  GtkWidget* image = gtk_image_new_from_pixbuf(pixbuf);
  g_object_unref(pixbuf);
  return image;
}
}  // namespace

// The widgets write straight into the view's tool, brushSize and colour, which the canvas reads at
// the next mouse event; no redraw is needed for them. Zoom goes through SetZoom because it resizes
// the canvas.
GtkWidget* BuildPaintColumn(EditorView& v) {
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 2);
  gtk_box_pack_start(GTK_BOX(box), gtk_label_new("Tools"), FALSE, FALSE, 0);
  // The order sets only the place in the grid, since each button carries its tool's value. The
  // first entry is special: GTK starts with the first button of a group active, and Pencil is also
  // the view's initial tool.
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
    // Adding a button changes the head of the group's list, so it is fetched again before the next
    // button joins.
    group = gtk_radio_button_get_group(GTK_RADIO_BUTTON(radio));
    g_object_set_data(G_OBJECT(radio), "tool", GINT_TO_POINTER(int(t.tool)));
    // A change of tool sends this signal twice, for the button going off and the one going on;
    // only the active one may set the tool. The plus sign turns the lambda into a plain function
    // pointer, which G_CALLBACK can cast.
    g_signal_connect(radio, "toggled", G_CALLBACK(+[](GtkToggleButton* b, gpointer d) {
                       if (gtk_toggle_button_get_active(b))
                         static_cast<EditorView*>(d)->tool =
                             PaintTool(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(b), "tool")));
                     }),
                     &v);
    // Two columns, filled row by row: entry 5 goes to column 1, row 2.
    gtk_grid_attach(GTK_GRID(grid), radio, i % 2, i / 2, 1, 1);
    ++i;
  }
  gtk_box_pack_start(GTK_BOX(box), grid, FALSE, FALSE, 0);
  GtkWidget* sizeRow = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
  gtk_box_pack_start(GTK_BOX(sizeRow), gtk_label_new("Brush size"), FALSE, FALSE, 0);
  // The upper end equals MaxBrushSize in field_tools.h, so the two belong together. The spin
  // button starts at 1, as does the view's brushSize.
  GtkWidget* size = gtk_spin_button_new_with_range(1, 64, 1);
  g_signal_connect(size, "value-changed", G_CALLBACK(+[](GtkSpinButton* s, gpointer d) {
                     static_cast<EditorView*>(d)->brushSize = gtk_spin_button_get_value_as_int(s);
                   }),
                   &v);
  gtk_box_pack_start(GTK_BOX(sizeRow), size, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(sizeRow), gtk_label_new("Zoom"), FALSE, FALSE, 0);
  GtkWidget* zoom = gtk_combo_box_text_new();
  for (const char* z : {"1x", "2x", "3x", "4x"}) gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(zoom), z);
  // Entry 0 is 1x, so the index is the zoom less one. It is set before the signal is connected, so
  // building the page does not call SetZoom.
  gtk_combo_box_set_active(GTK_COMBO_BOX(zoom), v.zoom - 1);
  g_signal_connect(zoom, "changed", G_CALLBACK(+[](GtkComboBox* c, gpointer d) {
                     // With no active entry the index is -1, which gives 0 and is raised to 1 by
                     // SetZoom.
                     SetZoom(*static_cast<EditorView*>(d), gtk_combo_box_get_active(c) + 1);
                   }),
                   &v);
  gtk_box_pack_start(GTK_BOX(sizeRow), zoom, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), sizeRow, FALSE, FALSE, 4);

  GtkWidget* colourRow = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
  gtk_box_pack_start(GTK_BOX(colourRow), gtk_label_new("Palette — painting with:"), FALSE, FALSE, 0);
  // Kept in the view because the canvas changes it too, when a colour is picked from the picture.
  v.colourLabel = gtk_label_new(ColourClassName(v.colour));
  gtk_box_pack_start(GTK_BOX(colourRow), v.colourLabel, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), colourRow, FALSE, FALSE, 0);
  GtkWidget* palette = gtk_grid_new();
  int k = 0;
  for (const PaletteColour& c : FieldPalette()) {
    GtkWidget* b = gtk_button_new_with_label(c.Name);
    gtk_button_set_image(GTK_BUTTON(b), Swatch(c.Packed));
    // GTK may hide images on buttons that also have a label; this keeps the swatch visible.
    gtk_button_set_always_show_image(GTK_BUTTON(b), TRUE);
    gtk_widget_set_tooltip_text(b, ColourClassName(c.Packed));
    // The colour travels inside the pointer value itself, so there is nothing to free. A packed 0
    // is stored as a null pointer and reads back as 0.
    g_object_set_data(G_OBJECT(b), "colour", GINT_TO_POINTER(c.Packed));
    g_signal_connect(b, "clicked", G_CALLBACK(+[](GtkWidget* w, gpointer d) {
                       auto& view = *static_cast<EditorView*>(d);
                       view.colour = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(w), "colour"));
                       const std::string text = std::string(gtk_button_get_label(GTK_BUTTON(w))) + " (" +
                                                ColourClassName(view.colour) + ")";
                       gtk_label_set_text(GTK_LABEL(view.colourLabel), text.c_str());
                     }),
                     &v);
    // Three columns, filled row by row: entry 7 goes to column 1, row 2.
    gtk_grid_attach(GTK_GRID(palette), b, k % 3, k / 3, 1, 1);
    ++k;
  }
  gtk_box_pack_start(GTK_BOX(box), palette, FALSE, FALSE, 0);
  return box;
}
