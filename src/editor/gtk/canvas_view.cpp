// The field on a GtkDrawingArea: the picture drawn with Cairo at 1x to 4x (nearest
// neighbour), a pixel grid from 3x on, the shape being dragged, and the place of a
// checked problem. Mouse strokes go to the pack model as one undo step each.
#include <algorithm>
#include <cmath>
#include <string>

#include "editor/field_palette.h"
#include "editor/field_tools.h"
#include "editor/gtk/editor_view.h"
#include "world/field.h"

namespace {
// Draws the current level's picture and turns mouse events into edits of it. A press opens a
// stroke in the pack and notes the start pixel, motion extends it, and the release closes it, so
// whatever happens between counts as one undo step. Pencil and eraser paint as the mouse moves,
// while shape tools leave the picture alone until the release and show just an outline meanwhile.
// The handlers share the drag state in EditorView: `dragging`, the start point and the last point,
// in field pixels. OnDraw reads that same state, so handlers change it first and then queue a
// redraw.
constexpr int32_t GridFromZoom = 3;
// The backdrop shows around the field, which has a frame of its own: a dark line and a
// light one, one of which stands out against any field colour.
constexpr int32_t FieldMargin = 6;

bool HasLevel(const EditorView& v) { return v.current < v.pack.LevelCount(); }

// Field pixel under a widget position.
void FieldPoint(const EditorView& v, double wx, double wy, int32_t& x, int32_t& y) {
  // Rounds down, not toward zero: at zoom 2, wx = 5 gives -0.5 and so pixel -1, outside the field,
  // where a plain cast would give pixel 0. The result may lie outside the picture; callers rely on
  // the tools' clipping.
  x = int32_t(std::floor((wx - FieldMargin) / v.zoom));
  y = int32_t(std::floor((wy - FieldMargin) / v.zoom));
}

// The tools that need both corners before they can paint: OnDraw previews them and OnRelease
// applies them. A new shape tool must be added here and in ApplyShape.
bool IsShapeTool(PaintTool t) {
  return t == PaintTool::Line || t == PaintTool::Rectangle || t == PaintTool::FilledRectangle ||
         t == PaintTool::Ellipse || t == PaintTool::Cup || t == PaintTool::Ramp;
}

void ShowStatus(EditorView& v, int32_t x, int32_t y) {
  // Contains must pass before PickColour, whose -1 for a place outside would otherwise be split
  // into colour parts.
  if (!HasLevel(v) || !v.pack.Level(v.current).Picture.Contains(x, y)) {
    gtk_label_set_text(GTK_LABEL(v.status), "");
    return;
  }
  const int32_t c = PickColour(v.pack.Level(v.current).Picture, x, y);
  const std::string text = "x " + std::to_string(x) + ", y " + std::to_string(y) + ":  " + ColourClassName(c) +
                           "  (RGB " + std::to_string(c & 255) + ", " + std::to_string((c >> 8) & 255) + ", " +
                           std::to_string((c >> 16) & 255) + ")";
  gtk_label_set_text(GTK_LABEL(v.status), text.c_str());
}

void ApplyShape(EditorView& v, int32_t x, int32_t y) {
  Bitmap32& p = v.pack.Level(v.current).Picture;
  const int32_t x0 = v.startX, y0 = v.startY;
  switch (v.tool) {
    case PaintTool::Line: PaintLine(p, x0, y0, x, y, v.colour, v.brushSize); break;
    case PaintTool::Rectangle: PaintRectangle(p, x0, y0, x, y, v.colour, v.brushSize, false); break;
    case PaintTool::FilledRectangle: PaintRectangle(p, x0, y0, x, y, v.colour, v.brushSize, true); break;
    case PaintTool::Ellipse: FillEllipse(p, x0, y0, x, y, v.colour); break;
    case PaintTool::Cup:
      // The cup takes a top-left corner and a size, so a drag in any direction is put in order
      // first. Both ends count: from x0 = 10 to x = 4 gives left 4 and width 7.
      PaintGoalCup(p, std::min(x0, x), std::min(y0, y), std::abs(x - x0) + 1, std::abs(y - y0) + 1, v.colour);
      break;
    case PaintTool::Ramp: PaintRamp(p, x0, y0, x, y, v.colour); break;
    default: break;
  }
}

gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  cairo_set_source_rgb(cr, (CanvasBackdrop & 255) / 255.0, ((CanvasBackdrop >> 8) & 255) / 255.0,
                       ((CanvasBackdrop >> 16) & 255) / 255.0);
  cairo_paint(cr);
  if (!HasLevel(v)) return TRUE;
  Bitmap32& p = v.pack.Level(v.current).Picture;
  const double side = double(p.Width) * v.zoom;
  cairo_set_line_width(cr, 1);
  cairo_set_source_rgb(cr, 0, 0, 0);
  // Cairo centres a line on its path, so the half offsets fill whole pixels. With a margin of 6
  // the dark line covers pixel 4 and the light one pixel 5, and the field starts at 6.
  cairo_rectangle(cr, FieldMargin - 1.5, FieldMargin - 1.5, side + 3, side + 3);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, FieldMargin - 0.5, FieldMargin - 0.5, side + 1, side + 1);
  cairo_stroke(cr);
  // From here on field pixel x starts at x * zoom, with no margin to add.
  cairo_translate(cr, FieldMargin, FieldMargin);
  // Bitmap32 keeps 0xAARRGGBB words, which is Cairo's own pixel layout.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(p.Pixels.data()), CAIRO_FORMAT_RGB24, p.Width, p.Height, p.Width * 4);
  cairo_save(cr);
  cairo_scale(cr, v.zoom, v.zoom);
  cairo_set_source_surface(cr, surface, 0, 0);
  // The filter belongs to the source pattern, so it is set after the source. Cairo's default would
  // smooth the enlarged pixels into each other.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, 0, 0, p.Width, p.Height);
  cairo_fill(cr);
  cairo_restore(cr);
  // The surface borrowed the picture's memory without copying it. The restore above has dropped
  // the context's use of it, so nothing keeps pointing at the pixels after this.
  cairo_surface_destroy(surface);

  if (v.zoom >= GridFromZoom) {
    double x1, y1, x2, y2;
    // Only lines crossing the area being redrawn are drawn. The extents are relative to the field,
    // so they can be negative in the margin.
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, 0.35);
    cairo_set_line_width(cr, 1);
    const int32_t first = std::max(0, int32_t(x1) / v.zoom), last = std::min(p.Width, int32_t(x2) / v.zoom + 1);
    for (int32_t x = first; x <= last; ++x) {
      cairo_move_to(cr, x * v.zoom + 0.5, std::max(0.0, y1));
      cairo_line_to(cr, x * v.zoom + 0.5, std::min(y2, double(p.Height * v.zoom)));
    }
    const int32_t top = std::max(0, int32_t(y1) / v.zoom), bottom = std::min(p.Height, int32_t(y2) / v.zoom + 1);
    for (int32_t y = top; y <= bottom; ++y) {
      cairo_move_to(cr, std::max(0.0, x1), y * v.zoom + 0.5);
      cairo_line_to(cr, std::min(x2, double(p.Width * v.zoom)), y * v.zoom + 0.5);
    }
    cairo_stroke(cr);
  }
  if (v.dragging && IsShapeTool(v.tool)) {
    // The shape as it will be painted, outlined.
    const double z = v.zoom;
    cairo_set_source_rgb(cr, 1, 0, 1);
    cairo_set_line_width(cr, 1);
    // Pixel centres: a start at pixel 2 with zoom 4 lies at 10.
    const double ax = (v.startX + 0.5) * z, ay = (v.startY + 0.5) * z, bx = (v.lastX + 0.5) * z,
                 by = (v.lastY + 0.5) * z;
    if (v.tool == PaintTool::Line || v.tool == PaintTool::Ramp) {
      cairo_move_to(cr, ax, ay);
      cairo_line_to(cr, bx, by);
    } else if (v.tool == PaintTool::Ellipse) {
      cairo_save(cr);
      cairo_translate(cr, (ax + bx) / 2, (ay + by) / 2);
      // A unit circle is stretched to the ellipse. The radii stay at least 1 because a scale of
      // zero, as on a drag along one row, would put the Cairo context into an error state.
      cairo_scale(cr, std::max(1.0, std::abs(bx - ax) / 2), std::max(1.0, std::abs(by - ay) / 2));
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      // Restoring keeps the path but drops the scale, so the stroke below has an even width.
      cairo_restore(cr);
    } else {
      cairo_rectangle(cr, std::min(ax, bx), std::min(ay, by), std::abs(bx - ax), std::abs(by - ay));
    }
    cairo_stroke(cr);
  }
  // A negative placeX means there is no problem to mark. The ring grows with the zoom, from radius
  // 10 at 1x to 16 at 4x.
  if (v.placeX >= 0) {
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, (v.placeX + 0.5) * v.zoom, (v.placeY + 0.5) * v.zoom, 8 + 2 * v.zoom, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
  return TRUE;
}

void PaintAt(EditorView& v, int32_t x, int32_t y, bool first) {
  Bitmap32& p = v.pack.Level(v.current).Picture;
  const int32_t colour = v.tool == PaintTool::Eraser ? EmptyColour : v.colour;
  if (first) {
    PaintDot(p, x, y, colour, v.brushSize);
  } else {
    // Motion events can skip pixels in a fast drag, so the new point is joined to the last one by
    // a line.
    PaintLine(p, v.lastX, v.lastY, x, y, colour, v.brushSize);
  }
}

gboolean OnPress(GtkWidget* widget, GdkEventButton* event, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  // GTK also reports double and triple clicks as extra press events; taking those would begin a
  // stroke twice.
  if (event->button != 1 || event->type != GDK_BUTTON_PRESS || !HasLevel(v)) return FALSE;
  gtk_widget_grab_focus(widget);
  int32_t x, y;
  FieldPoint(v, event->x, event->y, x, y);
  v.placeX = -1;
  if (v.tool == PaintTool::Pick) {
    const int32_t c = PickColour(v.pack.Level(v.current).Picture, x, y);
    // A pick outside the picture gives -1 and keeps the present colour.
    if (c >= 0) {
      v.colour = c;
      gtk_label_set_text(GTK_LABEL(v.colourLabel), ColourClassName(c));
    }
    // Picking returns before BeginStroke, so it leaves no undo step.
    return TRUE;
  }
  // Must come before the first pixel changes, as the stroke covers what is painted after it.
  v.pack.BeginStroke(v.current);
  v.dragging = true;
  v.startX = v.lastX = x;
  v.startY = v.lastY = y;
  if (v.tool == PaintTool::Pencil || v.tool == PaintTool::Eraser) PaintAt(v, x, y, true);
  // Fill and the source marker act once, on the press; dragging on changes nothing more, and the
  // release just closes their stroke.
  if (v.tool == PaintTool::Fill) FloodFill(v.pack.Level(v.current).Picture, x, y, v.colour);
  if (v.tool == PaintTool::Source) PlaceSourceMarker(v.pack.Level(v.current).Picture, x, y);
  gtk_widget_queue_draw(widget);
  return TRUE;
}

gboolean OnMotion(GtkWidget* widget, GdkEventMotion* event, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  int32_t x, y;
  FieldPoint(v, event->x, event->y, x, y);
  // Runs before lastX and lastY move on, since PaintAt draws from them to the new point.
  if (v.dragging && (v.tool == PaintTool::Pencil || v.tool == PaintTool::Eraser)) PaintAt(v, x, y, false);
  ShowStatus(v, x, y);
  if (!v.dragging) return FALSE;
  v.lastX = x;
  v.lastY = y;
  gtk_widget_queue_draw(widget);
  return TRUE;
}

gboolean OnRelease(GtkWidget* widget, GdkEventButton* event, gpointer data) {
  auto& v = *static_cast<EditorView*>(data);
  // Also drops the release that follows a pick, which never began a drag.
  if (event->button != 1 || !v.dragging) return FALSE;
  int32_t x, y;
  FieldPoint(v, event->x, event->y, x, y);
  // The shape goes into the picture before EndStroke, or it would fall outside the undo step.
  if (IsShapeTool(v.tool)) ApplyShape(v, x, y);
  v.dragging = false;
  v.pack.EndStroke(v.current);
  RefreshThumbnail(v, v.current);
  RefreshEditButtons(v);
  RefreshTitle(v);
  gtk_widget_queue_draw(widget);
  return TRUE;
}

gboolean OnLeave(GtkWidget*, GdkEvent*, gpointer data) {
  gtk_label_set_text(GTK_LABEL(static_cast<EditorView*>(data)->status), "");
  return FALSE;
}
}  // namespace

GtkWidget* BuildCanvas(EditorView& view) {
  view.canvas = gtk_drawing_area_new();
  gtk_widget_set_can_focus(view.canvas, TRUE);
  // A drawing area does not get these mouse events unless it asks for them.
  gtk_widget_add_events(view.canvas, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                         GDK_LEAVE_NOTIFY_MASK);
  g_signal_connect(view.canvas, "draw", G_CALLBACK(OnDraw), &view);
  g_signal_connect(view.canvas, "button-press-event", G_CALLBACK(OnPress), &view);
  g_signal_connect(view.canvas, "motion-notify-event", G_CALLBACK(OnMotion), &view);
  g_signal_connect(view.canvas, "button-release-event", G_CALLBACK(OnRelease), &view);
  g_signal_connect(view.canvas, "leave-notify-event", G_CALLBACK(OnLeave), &view);
  // Needs view.canvas to be set, so it comes after the widget is made.
  SetZoom(view, view.zoom);
  return view.canvas;
}

void SetZoom(EditorView& view, int32_t zoom) {
  // Zoom stays a whole number from 1 to 4, so a request for 5 gives 4. OnDraw and FieldPoint both
  // divide by it.
  view.zoom = std::clamp(zoom, 1, 4);
  // The requested size tells the surrounding scrolled window how far it can scroll; the margin
  // counts on both sides.
  gtk_widget_set_size_request(view.canvas, FieldSide * view.zoom + 2 * FieldMargin,
                              FieldSide * view.zoom + 2 * FieldMargin);
  gtk_widget_queue_draw(view.canvas);
}

void RefreshEditButtons(EditorView& view) {
  gtk_widget_set_sensitive(view.undoButton, view.pack.CanUndo());
  gtk_widget_set_sensitive(view.redoButton, view.pack.CanRedo());
}
