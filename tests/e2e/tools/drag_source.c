/* A drag source for the drop tests: a small window whose whole area, dragged
 * with button 1, offers one file as "text/uri-list", as a file manager does.
 * Usage: drag_source FILE. When a drag starts it prints "begin", and when it
 * ends "drop accepted" or "drop refused", on standard output, so a test knows
 * that the drag really started and what the target said. */
#include <gtk/gtk.h>
#include <stdio.h>

static gboolean refused = FALSE;

static void on_data_get(GtkWidget* widget, GdkDragContext* context, GtkSelectionData* data, guint info, guint time,
                        gpointer uri) {
  (void)widget, (void)context, (void)info, (void)time;
  gchar* uris[] = {uri, NULL};
  gtk_selection_data_set_uris(data, uris);
}

static gboolean on_failed(GtkWidget* widget, GdkDragContext* context, GtkDragResult result, gpointer unused) {
  (void)widget, (void)context, (void)result, (void)unused;
  refused = TRUE;
  return FALSE;
}

static void on_begin(GtkWidget* widget, GdkDragContext* context, gpointer unused) {
  (void)widget, (void)context, (void)unused;
  printf("begin\n");
  fflush(stdout);
}

static void on_end(GtkWidget* widget, GdkDragContext* context, gpointer unused) {
  (void)widget, (void)context, (void)unused;
  printf("drop %s\n", refused ? "refused" : "accepted");
  fflush(stdout);
  refused = FALSE;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  gchar* uri = g_filename_to_uri(argv[1], NULL, NULL);
  if (uri == NULL) {
    fprintf(stderr, "not an absolute path: %s\n", argv[1]);
    return 2;
  }
  /* No arguments for GTK: the one argument is ours. */
  if (!gtk_init_check(NULL, NULL)) {
    fprintf(stderr, "cannot open display\n");
    return 1;
  }
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "drag source");
  gtk_window_set_default_size(GTK_WINDOW(window), 240, 160);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);

  GtkWidget* area = gtk_event_box_new();
  gtk_container_add(GTK_CONTAINER(area), gtk_label_new(argv[1]));
  const GtkTargetEntry files = {"text/uri-list", 0, 0};
  gtk_drag_source_set(area, GDK_BUTTON1_MASK, &files, 1, GDK_ACTION_COPY);
  g_signal_connect(area, "drag-data-get", G_CALLBACK(on_data_get), uri);
  g_signal_connect(area, "drag-begin", G_CALLBACK(on_begin), NULL);
  g_signal_connect(area, "drag-failed", G_CALLBACK(on_failed), NULL);
  g_signal_connect(area, "drag-end", G_CALLBACK(on_end), NULL);
  gtk_container_add(GTK_CONTAINER(window), area);

  gtk_widget_show_all(window);
  gtk_main();
  g_free(uri);
  return 0;
}
