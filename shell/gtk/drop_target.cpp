// File drags on a web view, taken before the engine sees them. Our handlers
// are connected to the view itself, so they run ahead of the engine's class
// handlers; answering a boolean signal with TRUE, or stopping a void one,
// keeps the engine from ever running for that drag.
//
// GTK tells of a drag in pieces: motions, a leave, a drop, and the data when
// asked for it. The files are asked for on the first motion, so that the
// enter event can name them, and again on the drop. GTK sends a leave just
// before every drop, so a leave is only believed once the loop has gone idle
// without a drop following it.
#include "shell/gtk/drop_target.hpp"

#include <string>
#include <utility>
#include <vector>

namespace shell::gtk {
namespace {

GdkAtom uri_list() { return gdk_atom_intern_static_string("text/uri-list"); }

bool offers_files(GdkDragContext* context) {
  for (GList* target = gdk_drag_context_list_targets(context); target != nullptr; target = target->next) {
    if (GDK_POINTER_TO_ATOM(target->data) == uri_list()) return true;
  }
  return false;
}

// Only local files become paths; other addresses in the list are passed over.
std::vector<std::string> local_paths(GtkSelectionData* data) {
  std::vector<std::string> paths;
  gchar** uris = gtk_selection_data_get_uris(data);
  if (uris == nullptr) return paths;
  for (gchar** uri = uris; *uri != nullptr; ++uri) {
    if (gchar* path = g_filename_from_uri(*uri, nullptr, nullptr); path != nullptr) {
      paths.emplace_back(path);
      g_free(path);
    }
  }
  g_strfreev(uris);
  return paths;
}

class DropTarget {
 public:
  DropTarget(GtkWidget* view, DragHandler handler) : view_(view), handler_(std::move(handler)) {
    g_signal_connect(view, "drag-motion", G_CALLBACK(on_motion), this);
    g_signal_connect(view, "drag-leave", G_CALLBACK(on_leave), this);
    g_signal_connect(view, "drag-drop", G_CALLBACK(on_drop), this);
    g_signal_connect(view, "drag-data-received", G_CALLBACK(on_data), this);
  }
  DropTarget(const DropTarget&) = delete;
  DropTarget& operator=(const DropTarget&) = delete;
  ~DropTarget() {
    cancel_leave();
    forget_drag();
  }

 private:
  static gboolean on_motion(GtkWidget* /*view*/, GdkDragContext* context, gint x, gint y, guint time, gpointer self) {
    return static_cast<DropTarget*>(self)->motion(context, x, y, time);
  }
  static void on_leave(GtkWidget* view, GdkDragContext* context, guint /*time*/, gpointer self) {
    if (!static_cast<DropTarget*>(self)->leave(context)) return;
    g_signal_stop_emission_by_name(view, "drag-leave");
  }
  static gboolean on_drop(GtkWidget* /*view*/, GdkDragContext* context, gint x, gint y, guint time, gpointer self) {
    return static_cast<DropTarget*>(self)->drop(context, x, y, time);
  }
  static void on_data(GtkWidget* view, GdkDragContext* context, gint /*x*/, gint /*y*/, GtkSelectionData* data,
                      guint /*info*/, guint /*time*/, gpointer self) {
    if (!static_cast<DropTarget*>(self)->received(context, data)) return;
    g_signal_stop_emission_by_name(view, "drag-data-received");
  }
  static gboolean on_left(gpointer self) {
    static_cast<DropTarget*>(self)->left();
    return G_SOURCE_REMOVE;
  }

  // Each answers whether the drag is ours, and so hidden from the engine.
  bool motion(GdkDragContext* context, int x, int y, guint time) {
    if (!follow(context)) return false;
    cancel_leave();
    place(x, y);
    gdk_drag_status(context, GDK_ACTION_COPY, time);
    if (entered_) {
      tell(DragEvent{.kind = DragEvent::Kind::over, .paths = {}, .x = x_, .y = y_});
    } else if (!awaitingData_) {
      ask_for_files(time);
    }
    return true;
  }

  bool leave(GdkDragContext* context) {
    if (context != drag_) return false;
    if (leaveSource_ == 0) leaveSource_ = g_idle_add(on_left, this);
    return true;
  }

  bool drop(GdkDragContext* context, int x, int y, guint time) {
    if (!follow(context)) return false;
    cancel_leave();
    place(x, y);
    dropping_ = true;
    dropTime_ = time;
    if (!awaitingData_) ask_for_files(time);
    return true;
  }

  bool received(GdkDragContext* context, GtkSelectionData* data) {
    if (context != drag_) return false;
    if (!awaitingData_) return true;
    awaitingData_ = false;
    auto paths = local_paths(data);
    if (!entered_) {
      entered_ = true;
      tell(DragEvent{.kind = DragEvent::Kind::enter, .paths = paths, .x = x_, .y = y_});
    }
    if (dropping_) {
      // The drag ends here: finishing first lets the source know at once,
      // whatever the handler then takes its time over.
      gtk_drag_finish(context, TRUE, FALSE, dropTime_);
      forget_drag();
      tell(DragEvent{.kind = DragEvent::Kind::drop, .paths = std::move(paths), .x = x_, .y = y_});
    }
    return true;
  }

  void left() {
    leaveSource_ = 0;
    const bool told = entered_;
    forget_drag();
    if (told) tell(DragEvent{.kind = DragEvent::Kind::leave, .paths = {}, .x = 0.0, .y = 0.0});
  }

  // Starts following `context` if it carries files and is not followed yet.
  bool follow(GdkDragContext* context) {
    if (context == drag_) return true;
    if (!offers_files(context)) return false;
    cancel_leave();
    forget_drag();
    drag_ = GDK_DRAG_CONTEXT(g_object_ref(context));
    return true;
  }

  void forget_drag() {
    if (drag_ != nullptr) g_object_unref(drag_);
    drag_ = nullptr;
    entered_ = awaitingData_ = dropping_ = false;
  }

  void cancel_leave() {
    if (leaveSource_ != 0) g_source_remove(leaveSource_);
    leaveSource_ = 0;
  }

  void ask_for_files(guint time) {
    awaitingData_ = true;
    gtk_drag_get_data(view_, drag_, uri_list(), time);
  }

  // GTK gives logical pixels; the events speak of physical ones.
  void place(int x, int y) {
    const int scale = gtk_widget_get_scale_factor(view_);
    x_ = static_cast<double>(x) * scale;
    y_ = static_cast<double>(y) * scale;
  }

  void tell(const DragEvent& event) const { handler_(event); }

  GtkWidget* view_;
  DragHandler handler_;
  GdkDragContext* drag_ = nullptr;
  bool entered_ = false;
  bool awaitingData_ = false;
  bool dropping_ = false;
  guint dropTime_ = 0;
  double x_ = 0.0;
  double y_ = 0.0;
  guint leaveSource_ = 0;
};

}  // namespace

void attach_drop_target(WebKitWebView* view, DragHandler handler) {
  auto* target = new DropTarget(GTK_WIDGET(view), std::move(handler));
  g_object_set_data_full(G_OBJECT(view), "shell-drop-target", target,
                         [](gpointer data) { delete static_cast<DropTarget*>(data); });
}

}  // namespace shell::gtk
